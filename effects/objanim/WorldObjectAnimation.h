// Small looping motions that bring the world map's decorations to life: a hop with a squash
// (Jump with Spring), a dip and bounce with a burst (Dounce), a flip (Reverse), a see-saw
// (Rocking), a replay of widget tweens (MyTweenerActor) and a shared tween effect played on
// an object (EffectActpr). They share one base so that one driver (AnimationManager) can
// make some loop for good and give idle ones a single run now and then.
//
// Every motion is a timed sequence of waits and fire-and-forget tweens of the object's local
// transform with the default easing; a run starts with Actor() when its start condition
// holds and repeats while IsLoop is set (read at the end of each cycle).
#pragma once
#include "platform/core/Component.h"

class WorldObjectAnimation : public engine::Component {
public:
    // When true, SetLoop is ignored (the driver sets it on the members it did not choose).
    bool IsCantLoop = false;
    bool IsLoop = false;

    void SetLoop(bool isLoop) {
        if (!IsCantLoop) IsLoop = isLoop;
    }
    bool Active() const { return enabled(); }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    virtual bool IsPlay() const { return m_IsPlay; }
    // Starts one run when allowed.
    virtual void Actor() = 0;

protected:
    WorldObjectAnimation() = default;
    WorldObjectAnimation(const WorldObjectAnimation&) = default;

    // Set-up on the first frame (members that have one), then a loop starts.
    virtual void SetUp() {}
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    bool m_IsPlay = false;
    bool m_SetUpDone = false;
};
