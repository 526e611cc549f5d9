// A screen that shows the timer service's countdowns, as the timer service (TimeManager)
// writes into it: the world map's heads-up display and the shop popup, in the layer above,
// implement it and the game plugs the two look-ups into TimeManager at start-up.
#pragma once
#include <string>

class TimerLabels {
public:
    virtual ~TimerLabels() = default;

    // The special-mission timer label; no text empties it (the world map only).
    virtual void missiontimedisplay(const std::string& time) {}
    // The free-coin timer label.
    virtual void freecointimedisplay(const std::string& time) = 0;
    // The free-coin button's ready state.
    virtual void freecoindisplay() = 0;
    // Shows or hides the special-mission icon (the world map only).
    virtual void SetMissionIconActive(bool active) {}
};
