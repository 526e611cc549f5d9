// The base of every popup's component (the goal, pause, result, shop, notice popups...):
// the popup stack runs Init once the popup has opened and BackButtonClick when the device's
// back key is pressed while the popup is on top. A popup never closes itself directly: its
// buttons start a close animation (Parent_Pop, Child_Pop, Banner_Pop), whose end pops the
// stack.
//
// A new popup is a layout file (data/UI) whose root carries its component (registered by
// name with engine::UIComponents, so the layout can name it), entered for its index in
// data/Config/Popups.json; Popup_Manager builds the root at start-up.
#pragma once
#include "platform/core/Component.h"

class BackClickPop : public engine::Component {
public:
    // Fills the popup when it has opened (after its opening delay).
    virtual void Init() {}
    // The device's back key while this popup is on top.
    virtual void BackButtonClick() = 0;
};
