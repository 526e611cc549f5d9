#include "effects/EffectManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

void EffectManager::Awake() { Instance = this; }

void EffectManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

int EffectManager::Count(const std::string& name) const {
    return static_cast<int>(
        std::count_if(List_Effect.begin(), List_Effect.end(), [&](const Request& r) { return r.name == name; }));
}

void EffectManager::BombEffect(engine::Vector3 pos, ColorType color) {
    // Only the six colours tint the blast; None plays white, anything else is a caller's fault.
    if (color != ColorType::None && (static_cast<int>(color) < 1 || static_cast<int>(color) > 6)) {
        engine::Log::Error("EffectManager.BombEffect: no blast colour for colour " +
                           std::to_string(static_cast<int>(color)));
        color = ColorType::None;
    }
    Record("BombEffect", pos, color);
}

void EffectManager::ButterflyEffect(engine::GameObject* parent, ColorType color) {
    Record("ButterflyEffect", parent != nullptr ? parent->transform()->position() : engine::Vector3::zero(), color);
}

void EffectManager::OwlEffect(engine::GameObject* parent, Item* target, float time) {
    Record("OwlEffect", parent != nullptr ? parent->transform()->position() : engine::Vector3::zero());
}

void EffectManager::SignEffect(engine::SpriteRenderer* renderer, float brightness, float time) {
    Record("SignEffect", engine::Vector3::zero());
}
