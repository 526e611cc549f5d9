/*
 * Keeps a single start-up marker, on an object that survives scene loads.
 */
#include "shell/StartupMarker.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

StartupMarker* StartupMarker::Create(int startStage) {
    Destroy();
    engine::GameObject* go = engine::GameObject::Create(ObjectName);
    engine::DontDestroyOnLoad(go);
    StartupMarker* marker = go->AddComponent<StartupMarker>();
    marker->startStage = startStage;
    return marker;
}

void StartupMarker::Destroy() {
    if (StartupMarker* marker = instance) {
        // Cleared at once, so that later readers find no marker, whenever the object itself goes.
        instance = nullptr;
        engine::GameObject::Destroy(marker->gameObject());
    }
}
