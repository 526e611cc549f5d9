// The world map's heads-up display: what the timer service writes into it.
//
// Stand-in until the world map screen exists: the labels and the mission icon are plain
// records of their text and visibility, and the free-coin button's ready look is counted.
#pragma once
#include <string>

class WorldMapUI {
public:
    // Set when the HUD is created, cleared when it goes.
    static inline WorldMapUI* instance = nullptr;

    struct Label {
        std::string text;
        bool shown = true;
    };
    struct Icon {
        bool activeSelf = true;
        void SetActive(bool active) { activeSelf = active; }
    };

    void Awake() { instance = this; }
    void OnDestroy() {
        if (instance == this) instance = nullptr;
    }

    // The special-mission timer label; no text empties it.
    void missiontimedisplay(const std::string& time) { missiontime.text = time; }
    // The free-coin timer label.
    void freecointimedisplay(const std::string& time) { freecointime.text = time; }
    // The free-coin button's ready state: its timer label hidden.
    void freecoindisplay() {
        ++freecoindisplayCount;
        freecointime.shown = false;
    }

    Label missiontime;
    Label freecointime;
    Icon missionicon;            // the special-mission button
    int freecoindisplayCount = 0;
};
