// The world map's heads-up display: what the timer service writes into it.
//
// Stand-in until the world map screen exists: the labels and the mission icon are plain
// records of their text and visibility, and the free-coin button's ready look hides the
// timer label.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "storage/TimerLabels.h"

class WorldMapUI : public engine::Component, public TimerLabels {
public:
    // Set when the HUD is created, cleared when it goes.
    static constexpr engine::InstanceRef<WorldMapUI> instance{};

    struct Label {
        std::string text;
        bool shown = true;
    };
    struct Icon {
        bool activeSelf = true;
        void SetActive(bool active) { activeSelf = active; }
    };

    // The special-mission timer label; no text empties it.
    void missiontimedisplay(const std::string& time) override { missiontime.text = time; }
    // The free-coin timer label.
    void freecointimedisplay(const std::string& time) override { freecointime.text = time; }
    // The free-coin button's ready state: its timer label hidden.
    void freecoindisplay() override { freecointime.shown = false; }
    void SetMissionIconActive(bool active) override { missionicon.SetActive(active); }

    Label missiontime;
    Label freecointime;
    Icon missionicon;  // the special-mission button

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
