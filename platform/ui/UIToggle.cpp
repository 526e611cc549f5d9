/*
 * Holds an on/off value, mirrors it in a sprite's alpha and keeps groups exclusive through a
 * shared list of enabled toggles.
 */
#include "platform/ui/UIToggle.h"

#include "platform/render/EnabledList.h"
#include "platform/ui/UIWidget.h"

namespace engine {

namespace {
EnabledList<UIToggle>& Enabled() {
    static auto* list = new EnabledList<UIToggle>();
    return *list;
}
}  // namespace

void UIToggle::Show() const {
    if (UIWidget* w = activeSprite.get()) w->SetAlpha(m_Value ? 1.0f : 0.0f);
}

void UIToggle::Set(bool value, bool notify) {
    if (value == m_Value) return;
    if (value && group > 0) {
        for (UIToggle* other : Enabled().InCreationOrder()) {
            // The others switch off, and run their handlers, before this toggle's value changes.
            // Passing false skips the group loop, so the recursion ends there.
            if (other != this && other->group == group && other->m_Value) other->Set(false, notify);
        }
    }
    m_Value = value;
    Show();
    if (!notify) return;
    // Saved and restored because a handler may set another toggle, which changes current in turn.
    UIToggle* previous = current;
    current = this;
    EventDelegate::Execute(onChange, gameObject());
    current = previous;
}

UIToggle* UIToggle::GetActiveToggle(int group) {
    for (UIToggle* t : Enabled().InCreationOrder()) {
        if (t->group == group && t->m_Value) return t;
    }
    return nullptr;
}

void UIToggle::OnEnable() {
    Enabled().Add(this);
    Show();
}

// A disabled toggle keeps its value, but its group no longer switches it off and GetActiveToggle
// does not find it.
void UIToggle::OnDisable() { Enabled().Remove(this); }

void UIToggle::OnPointerClick(const PointerEvent& e) {
    if (e.button != PointerButton::Left) return;
    if (group > 0 && m_Value && !optionCanBeNone) return;
    Set(!m_Value);
}

}  // namespace engine
