// Pool-return components of effect and HUD objects: each hands its object back to the
// object pool on its own schedule.
// - BaseRestore: SetRestoreTime(t) cancels the pending returns and returns after t seconds.
// - EffectRestore: returns RestoreTime seconds after each time it is enabled.
// - AnimatorRestore: each time it is enabled, restarts the animator's current state from its
//   beginning and returns after that state's length.
// A return still pending when the object goes back to the pool by another way (the stage
// start's sweep) is dropped, so it never ends the object's next use.
#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BaseRestore : public engine::Component {
public:
    void SetRestoreTime(float time);
    void Restore();

protected:
    void OnDisable() override;
};

class EffectRestore : public BaseRestore {
public:
    float RestoreTime = 1.0f;

protected:
    void OnEnable() override;
};

class AnimatorRestore : public BaseRestore {
public:
    engine::Ref<engine::Animator> m_Animator;
    engine::AnimatorStateInfo m_AnimStateInfo;

protected:
    void Awake() override;
    void OnEnable() override;
};
