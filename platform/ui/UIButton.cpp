/*
 * Turns pointer events into handler runs and recolours the target widget to match the button's
 * state. Press and disable both save the widget's own colour in m_Normal before painting over it,
 * with m_HaveNormal marking that a saved colour is waiting. Release, re-enabling and component
 * shutdown during a press put it back through one shared step.
 */
#include "platform/ui/UIButton.h"

#include "platform/core/GameObject.h"
#include "platform/input/Collider2D.h"
#include "platform/ui/UIWidget.h"

namespace engine {

UIWidget* UIButton::Target() const {
    if (tweenTarget) return tweenTarget.get();
    return GetComponent<UIWidget>();
}

void UIButton::ShowNormal() {
    if (UIWidget* w = Target(); w != nullptr && m_HaveNormal) w->SetColor(m_Normal);
    m_HaveNormal = false;
}

void UIButton::SetIsEnabled(bool enabled) {
    if (enabled == m_Enabled) return;
    m_Enabled = enabled;
    UIWidget* w = Target();
    if (!enabled) {
        if (w != nullptr) {
            // Disabling in mid-press finds the colour already saved; saving again would store the
            // darkened one and bring that back later.
            if (!m_HaveNormal) m_Normal = w->color();
            m_HaveNormal = true;
            w->SetColor(Color(disabledColor.r, disabledColor.g, disabledColor.b, m_Normal.a));
        }
        // Keeps OnDisable from restoring the normal colour over the disabled look.
        m_Pressed = false;
    } else {
        ShowNormal();
    }
}

bool UIButton::clickArea() const {
    const auto* box = GetComponent<BoxCollider2D>();
    return box != nullptr && box->enabled();
}

void UIButton::SetClickArea(bool on) {
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(on);
}

void UIButton::Run(const std::vector<EventDelegate>& list) {
    // Handlers may click another button, so the outer one is put back afterwards.
    UIButton* previous = current;
    current = this;
    EventDelegate::Execute(list, gameObject());
    current = previous;
}

void UIButton::Click() {
    if (m_Enabled && isActiveAndEnabled()) Run(onClick);
}

void UIButton::OnPointerDown(const PointerEvent& e) {
    if (!m_Enabled || e.button != PointerButton::Left) return;
    m_Pressed = true;
    if (UIWidget* w = Target()) {
        if (!m_HaveNormal) m_Normal = w->color();
        m_HaveNormal = true;
        // Tints from the saved colour, so repeated presses don't darken further: red 0.5 at tint
        // 0.82 gives 0.41. Alpha stays.
        w->SetColor(Color(m_Normal.r * pressedTint.r, m_Normal.g * pressedTint.g, m_Normal.b * pressedTint.b, m_Normal.a));
    }
    Run(onPress);
}

void UIButton::OnPointerUp(const PointerEvent& e) {
    if (!m_Enabled || e.button != PointerButton::Left) return;
    m_Pressed = false;
    ShowNormal();
    Run(onRelease);
}

void UIButton::OnPointerClick(const PointerEvent& e) {
    if (e.button == PointerButton::Left) Click();
}

void UIButton::OnDisable() {
    if (m_Pressed) {
        m_Pressed = false;
        ShowNormal();
    }
}

}  // namespace engine
