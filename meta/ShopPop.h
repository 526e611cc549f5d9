// The shop popup (popup index 2): what the timer service writes into it.
//
// Stand-in until the popup stack and the shop exist: `instance` plays the part of the
// shop's component on popup_list[2]; the free-coin label is a plain record and the button's
// ready look is counted.
#pragma once
#include <string>

class ShopPop {
public:
    // The shop popup's component, set when it is created, cleared when it goes.
    static inline ShopPop* instance = nullptr;

    struct Label {
        std::string text;
        bool shown = true;
    };

    void Awake() { instance = this; }
    void OnDestroy() {
        if (instance == this) instance = nullptr;
    }

    // The free-coin timer label.
    void freecointimedisplay(const std::string& time) { freecointime.text = time; }
    // The free-coin button's ready state: its timer label hidden.
    void freecoindisplay() {
        ++freecoindisplayCount;
        freecointime.shown = false;
    }

    Label freecointime;
    int freecoindisplayCount = 0;
};
