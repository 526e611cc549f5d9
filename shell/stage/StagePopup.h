// The base of the stage's own popups (the goal popup 6 and the pause popup 17) and the small
// seam that shows them from the popup stack: when the index on top of Popup_Manager's stack
// is a popup whose root carries a StagePopup, its root is shown and Init runs once
// (StagePopup::ShowTop, called every frame by the HUD); Close hides the root and takes the
// index off the stack. The popup stack's own display and close animations take this over
// when they exist; the popups' Init and BackButtonClick stay as they are.
#pragma once
#include "platform/core/Component.h"

class StagePopup : public engine::Component {
public:
    // The popup index this popup is registered at.
    int popupIndex = -1;

    // Run when the popup is shown.
    virtual void Init() {}
    // The device's back key while the popup is on top.
    virtual void BackButtonClick() {}

    // Shows the popup on top of the stack when it is one of these and not yet shown.
    static void ShowTop();
    // Hides the popup and takes it off the stack; the same popup can be opened again.
    void Close();
    bool shown() const { return m_Shown; }

private:
    bool m_Shown = false;
};

// Shows the stage's popups when they come on top of the stack (on the popup stack's object).
class StagePopupHost : public engine::Component {
protected:
    void LateUpdate() override { StagePopup::ShowTop(); }
};
