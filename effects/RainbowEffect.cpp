#include "effects/RainbowEffect.h"

#include <cmath>

#include "effects/EffectManager.h"
#include "effects/PooledEffect.h"
#include "platform/core/Transform.h"

RainbowEffect* EffectManager::GetLightningEffect() {
    return TakePooledEffect<RainbowEffect>(*this, PF_LightningEffect, "PF_LightningEffect");
}

void RainbowEffect::SetInfo(engine::GameObject* start, engine::GameObject* end, float distance, float time, float z) {
    m_Start = start;
    m_End = end;
    m_Distance = distance;
    const engine::Vector3 at = end != nullptr ? end->transform()->position() : transform()->position();
    transform()->SetPosition({at.x, at.y, z});
    if (EffectManager* service = EffectManager::Instance) {
        service->Record("SetInfo", at, ColorType::None, static_cast<int>(std::lround(distance * 100.0f)));
    }
    StopAllCoroutines();
    StartCoroutine(Co_ReturnToPool(time));
}

engine::Co RainbowEffect::Co_ReturnToPool(float time) {
    co_await engine::WaitForSeconds(time);
    ReturnPooledEffect(gameObject());
}

void RainbowEffect::OnDisable() {
    m_Start = nullptr;
    m_End = nullptr;
}
