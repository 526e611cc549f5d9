#include "effects/EffectManager.h"

#include "platform/core/Log.h"
#include "platform/core/Recorder.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void EffectManager::Awake() { Instance = this; }

void EffectManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void EffectManager::Record(const char* name, engine::Vector3 pos, ColorType color, int index) {
    engine::Recorder<Request>::Add({name, pos, color, index, engine::Time::frameCount()});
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
