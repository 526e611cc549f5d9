/*
 * Each OnUpdate applies the shaped value from UITweener::Sample to the object; the vector tweens
 * do not clamp it, so a curve value of 1.1 between 0 and 100 gives 110.
 */
#include "platform/ui/UITweens.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

namespace engine {

void TweenPosition::OnUpdate(float value, bool) {
    const Vector3 p = Vector3::LerpUnclamped(from, to, value);
    if (worldSpace) {
        transform()->SetPosition(p);
    } else {
        transform()->localPosition = p;
    }
}

void TweenScale::OnUpdate(float value, bool) { transform()->localScale = Vector3::LerpUnclamped(from, to, value); }

void TweenRotation::OnUpdate(float value, bool) {
    transform()->localEulerAngles = Vector3::LerpUnclamped(from, to, value);
}

void TweenAlpha::OnUpdate(float value, bool) {
    // The panel's alpha is written directly, so this clamp is what keeps an overshooting curve
    // within 0..1 there.
    const float a = Mathf::Clamp01(from + (to - from) * value);
    if (UIWidget* w = GetComponent<UIWidget>()) {
        w->SetAlpha(a);
    } else if (UIPanel* p = GetComponent<UIPanel>()) {
        p->alpha = a;
    }
}

}  // namespace engine
