// Taking a pooled effect object of the effect service: a clone of the template (built on
// first use when the scene sets none, kept inactive under the service's object), parented
// under the board object (MatchManager::GameField, else the service's object).
#pragma once
#include "effects/EffectManager.h"
#include "match/MatchManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "shell/stage/ObjectPool.h"

template <class T>
T* TakePooledEffect(EffectManager& service, engine::Ref<engine::GameObject>& templ, const char* name) {
    if (!templ) {
        engine::GameObject* go = engine::GameObject::Create(name, service.gameObject());
        go->SetActive(false);
        go->AddComponent<T>();
        templ = go;
    }
    engine::GameObject* field = MatchManager::Instance != nullptr ? MatchManager::Instance->GameField.get() : nullptr;
    engine::Transform* parent = field != nullptr ? field->transform() : service.transform();
    if (ObjectPool* pool = ObjectPool::Instance) return pool->GetObject<T>(templ.get(), parent);
    return engine::GameObject::Instantiate(templ.get(), parent->gameObject(), true)->template GetComponent<T>();
}

// Hands an effect object back to the pool (deactivates it when there is none).
inline void ReturnPooledEffect(engine::GameObject* go) {
    if (ObjectPool* pool = ObjectPool::Instance) {
        pool->Restore(go);
    } else {
        go->SetActive(false);
    }
}
