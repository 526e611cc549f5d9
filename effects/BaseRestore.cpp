#include "effects/BaseRestore.h"

#include "effects/PooledEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"

namespace {
const bool kRestoreMethods = engine::Methods::Register("Restore", &BaseRestore::Restore) &&
                             engine::Methods::Register("SetRestoreTime", &BaseRestore::SetRestoreTime);
}  // namespace

void BaseRestore::SetRestoreTime(float time) {
    CancelInvoke();
    Invoke("Restore", time);
}

void BaseRestore::Restore() { ReturnPooledEffect(gameObject()); }

void BaseRestore::OnDisable() {
    // Switched off itself (back in the pool): what was pending belonged to the use that ended.
    // Hidden with a parent only, it keeps its schedule.
    if (!gameObject()->activeSelf()) CancelInvoke();
}

void EffectRestore::OnEnable() { Invoke("Restore", RestoreTime); }

void AnimatorRestore::Awake() {
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
}

void AnimatorRestore::OnEnable() {
    if (!m_Animator) return;
    m_AnimStateInfo = m_Animator->GetCurrentAnimatorStateInfo(0);
    m_Animator->Play(m_AnimStateInfo.shortName, 0, 0.0f);
    Invoke("Restore", m_AnimStateInfo.length);
}
