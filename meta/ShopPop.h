// The shop popup (popup index 2): what the timer service writes into it.
//
// Stand-in until the popup stack and the shop exist: `instance` is the shop's component on
// popup_list[2]; the free-coin label is a plain record and the button's ready look hides it.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "storage/TimerLabels.h"

class ShopPop : public engine::Component, public TimerLabels {
public:
    // The shop popup's component, set when it is created, cleared when it goes.
    static constexpr engine::InstanceRef<ShopPop> instance{};

    struct Label {
        std::string text;
        bool shown = true;
    };

    // The free-coin timer label.
    void freecointimedisplay(const std::string& time) override { freecointime.text = time; }
    // The free-coin button's ready state: its timer label hidden.
    void freecoindisplay() override { freecointime.shown = false; }

    Label freecointime;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
