#include "effects/LineEffect.h"

#include "effects/EffectManager.h"
#include "effects/PooledEffect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

LineEffect* EffectManager::GetLineEffect() {
    return TakePooledEffect<LineEffect>(*this, PF_LineEffect, "PF_LineEffect");
}

void LineEffect::Play(const char* name, engine::Vector3 pos, float depth, ColorType color, int index, float time) {
    transform()->SetPosition({pos.x, pos.y, depth});
    if (EffectManager* service = EffectManager::Instance) service->Record(name, pos, color, index);
    const float at = engine::Time::time() + time;
    if (at > m_ReturnAt) m_ReturnAt = at;
    if (!m_Returning) StartCoroutine(Co_ReturnToPool());
}

engine::Co LineEffect::Co_ReturnToPool() {
    m_Returning = true;
    for (float left = m_ReturnAt - engine::Time::time(); left > 0.0f; left = m_ReturnAt - engine::Time::time()) {
        co_await engine::WaitForSeconds(left);
    }
    m_Returning = false;
    m_ReturnAt = 0.0f;
    transform()->localScale = engine::Vector3::one();
    ReturnPooledEffect(gameObject());
}

void LineEffect::OnDisable() {
    // Back in the pool: the return timer has ended with the object, and a tween of its
    // previous play must not move the next one.
    m_Returning = false;
    m_ReturnAt = 0.0f;
    engine::Tween::Kill(*transform());
}

void LineEffect::LineXEffect(engine::Vector3 pos, ColorType color) {
    Play("LineXEffect", pos, LineDepth, color, 0, LineTime);
}

void LineEffect::LineYEffect(engine::Vector3 pos, ColorType color) {
    Play("LineYEffect", pos, LineDepth, color, 0, LineTime);
}

void LineEffect::LineCEffect(engine::Vector3 pos, ColorType color, bool bonus) {
    Play("LineCEffect", pos, LineDepth, color, bonus ? 1 : 0, LineTime);
}

void LineEffect::CombineBrust_Sprite1(engine::Vector3 pos, ColorType color, bool cross) {
    Play("CombineBrust_Sprite1", pos, BigDepth, color, cross ? 1 : 0, BigTime);
}

void LineEffect::LineShotBigEffect(engine::Vector3 pos, ColorType color, LineType type) {
    Play("LineShotBigEffect", pos, BigDepth, color, static_cast<int>(type), BigTime);
}
