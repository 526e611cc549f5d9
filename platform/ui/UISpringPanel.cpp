/*
 * Eases an object toward a target by a share of the remaining distance each frame, then switches
 * itself off once close enough.
 */
#include "platform/ui/UISpringPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UIScrollView.h"

namespace engine {

void UISpringPanel::Begin(const Vector3& to) {
    target = to;
    SetEnabled(true);
}

UISpringPanel* UISpringPanel::Begin(GameObject* go, const Vector3& to, float strength) {
    if (go == nullptr) return nullptr;
    auto* s = go->GetComponent<UISpringPanel>();
    if (s == nullptr) s = go->AddComponent<UISpringPanel>();
    s->strength = strength;
    s->Begin(to);
    return s;
}

void UISpringPanel::Update() {
    const float dt = Time::unscaledDeltaTime();
    Transform* t = transform();
    const Vector3 before = t->localPosition;
    // The share follows elapsed time, not frame count: strength 10 over 0.1 s covers 1 - e^-1,
    // about 63%. Negative strength counts as 0.
    Vector3 after = Vector3::LerpUnclamped(before, target, 1.0f - std::exp(-std::max(strength, 0.0f) * dt));
    bool arrived = false;
    // Easing alone only creeps closer, so within 0.1 units it snaps.
    if ((after - target).sqrMagnitude() < 0.01f) {
        after = target;
        arrived = true;
    }
    if (auto* view = GetComponent<UIScrollView>()) {
        view->MoveRelative(after - before);
    } else {
        t->localPosition = after;
    }
    if (!arrived) return;
    // Disabled before the event, so a handler calling Begin leaves the spring running.
    SetEnabled(false);
    onFinished.Invoke();
}

}  // namespace engine
