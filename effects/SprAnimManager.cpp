/*
 * Play moves the object, rewinds its animation and starts it; from then on Update watches the
 * animation's enabled flag every frame and calls Restore once it is off.
 */
#include "effects/SprAnimManager.h"

#include "effects/PooledEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/fx/EffectTemplates.h"
#include "platform/ui/SpriteAnimation.h"

void SprAnimManager::RegisterTemplateType() {
    static const bool registered = engine::EffectTemplates::RegisterComponent(
        "SprAnimManager", [](engine::GameObject* go, const nlohmann::json&, engine::TemplateReader&) -> engine::Component* {
            return go->AddComponent<SprAnimManager>();
        });
    (void)registered;
}

void SprAnimManager::Awake() {
    if (!spranim) spranim = GetComponent<engine::SpriteAnimation>();
}

void SprAnimManager::Play(engine::Vector3 pos) {
    transform()->SetPosition(pos);
    if (!spranim) return;
    // A pooled object may come back with its animation at the last frame, so it is rewound before
    // playing.
    spranim->ResetToBeginning();
    spranim->Play();
}

void SprAnimManager::Update() {
    // An object without an animation is handed back here too, which covers the early return in
    // Play.
    if (!spranim || !spranim->enabled()) Restore();
}

void SprAnimManager::Restore() { ReturnPooledEffect(gameObject()); }
