/*
 * Awake stores the object's local placement and collects the tweens on it; OnDisable and Play then
 * work through that list, so a tween added after Awake is not included.
 */
#include "effects/UITweenerResetter.h"

#include "platform/core/GameObject.h"

namespace {
const bool kResetterMethods = engine::Methods::Register("Play", &UITweenerResetter::Play);
}  // namespace

void UITweenerResetter::Awake() {
    if (usingDefault) {
        defaultPosition = transform()->localPosition;
        defaultScale = transform()->localScale;
        defaultRotation = transform()->localEulerAngles;
    }
    for (engine::UITweener* t : GetComponents<engine::UITweener>()) Tweeners.emplace_back(t);
}

void UITweenerResetter::OnDisable() {
    for (auto& t : Tweeners) {
        if (t) t->ResetToBeginning();
    }
    if (usingDefault) {
        // Written after the tweens are rewound, so the stored placement wins over anything the
        // rewinding did to the transform.
        transform()->localPosition = defaultPosition;
        transform()->localScale = defaultScale;
        transform()->localEulerAngles = defaultRotation;
    }
}

void UITweenerResetter::Play(bool withReset) {
    for (auto& t : Tweeners) {
        // A tween that no longer exists reads as null and is passed over.
        if (!t) continue;
        if (withReset) t->ResetToBeginning();
        t->PlayForward();
    }
}
