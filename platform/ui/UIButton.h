// UIButton: a pressable widget. Its click area is the object's BoxCollider2D (sized to the
// widget by the layout pass); a press, a release and a click (release over the button)
// run the handler lists onPress, onRelease and onClick, each handler receiving the button's
// object when it asks for the sender (EventDelegate.h).
//
//   auto* b = go->AddComponent<engine::UIButton>();
//   engine::EventDelegate::Add(b->onClick, engine::EventDelegate(hud, "ButtonClick", true));
//   b->SetIsEnabled(false);   // ignores touches and shows the disabled colour
//   b->SetClickArea(false);   // touches pass through it to what lies beneath
//
// Rules:
// - The look follows the state on tweenTarget (the widget on the button's object when not
//   set): pressed darkens its colour, disabled greys it; release and re-enabling bring the
//   colour back that the widget had before.
// - Only the left mouse button (or a touch) presses it.
// - A disabled button runs no handlers; disabling it inside one of its own click handlers
//   leaves the rest of that click's handlers running and the button disabled afterwards.
// - UIButton::current is the button whose handlers are running (null otherwise).
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventDelegate.h"

namespace engine {

class UIWidget;

class UIButton : public Component {
public:
    std::vector<EventDelegate> onClick;
    std::vector<EventDelegate> onPress;
    std::vector<EventDelegate> onRelease;
    Ref<UIWidget> tweenTarget;
    // Multiplied into the colour while pressed; the disabled look's grey.
    Color pressedTint = Color(0.82f, 0.82f, 0.82f, 1.0f);
    Color disabledColor = Color(0.55f, 0.55f, 0.55f, 1.0f);

    static inline UIButton* current = nullptr;

    bool isEnabled() const { return m_Enabled; }
    void SetIsEnabled(bool enabled);
    bool isPressed() const { return m_Pressed; }
    // The click area (the object's BoxCollider2D) on or off.
    bool clickArea() const;
    void SetClickArea(bool on);

    // Runs the click handlers as a touch would (the scenario runner, keyboard shortcuts).
    void Click();

protected:
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnDisable() override;

private:
    UIWidget* Target() const;
    void Run(const std::vector<EventDelegate>& list);
    void ShowNormal();

    bool m_Enabled = true;
    bool m_Pressed = false;
    bool m_HaveNormal = false;
    Color m_Normal = Color::white();
};

}  // namespace engine
