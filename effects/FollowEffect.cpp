/*
 * Init only stores the target and offset; the effect first moves at the next Update.
 */
#include "effects/FollowEffect.h"

#include "platform/core/Transform.h"

void FollowEffect::Init(engine::GameObject* target, engine::Vector3 offset) {
    m_Target = target;
    m_Offset = offset;
}

void FollowEffect::Update() {
    if (!m_Target) return;
    const engine::Vector3 at = m_Target->transform()->position();
    // The limit tests the target's own Y, before the offset is added.
    if (at.y < 20.0f) transform()->SetPosition(at + m_Offset);
}
