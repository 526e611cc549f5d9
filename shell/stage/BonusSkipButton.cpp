/*
 * Slides the button in with a swing whenever it is enabled, then lets it pulse until it is
 * disabled. Both ends kill the running tweens and restore position and scale, because the pulse
 * has no end of its own.
 */
#include "shell/stage/BonusSkipButton.h"

#include "platform/core/Methods.h"
#include "platform/core/Transform.h"
#include "platform/layout/UIComponents.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"

void BonusSkipButton::Register() {
    engine::UIComponents::Register<BonusSkipButton>("BonusSkipButton");
    engine::Methods::Register("SkipButtonScale", &BonusSkipButton::SkipButtonScale);
}

void BonusSkipButton::OnEnable() {
    engine::Transform& t = *transform();
    engine::Tween::Kill(t);
    t.localPosition = HiddenPos;
    t.localScale = engine::Vector3::one();
    // Each key starts with time and progress: at 0.2 of the slide the button is 5% past ShownPos,
    // at 0.34 back at 85%, and the swings shrink until it rests at 1.
    const engine::AnimationCurve overshoot{{0.0f, 0.0f, 1.0f, 1.0f},   {0.2f, 1.05f, 1.0f, 1.0f},
                                           {0.34f, 0.85f, 1.0f, 1.0f}, {0.48f, 1.03f, 1.0f, 1.0f},
                                           {0.67f, 0.92f, 1.0f, 1.0f}, {0.82f, 1.01f, 1.0f, 1.0f},
                                           {0.91f, 0.98f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    engine::Ref<BonusSkipButton> self(this);
    engine::Tween::DOLocalMove(t, ShownPos, SlideSeconds).SetEase(overshoot).OnComplete([self] {
        // Sent by name, so it needs the registration in Register.
        if (self) self->gameObject()->SendMessage("SkipButtonScale");
    });
}

void BonusSkipButton::SkipButtonScale() {
    engine::Tween::DOScale(*transform(), engine::Vector3(0.95f, 0.95f, 1.0f), SlideSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void BonusSkipButton::OnDisable() {
    engine::Transform& t = *transform();
    engine::Tween::Kill(t);
    t.localPosition = HiddenPos;
    t.localScale = engine::Vector3::one();
}
