// The in-stage advertisement balloon as the board sees it: a component on the match
// controller's object (MatchManager.RewardBox) that a play start redraws and bonus time
// closes. The balloon itself (RewardBox) belongs to the reward offers of the world map's layer.
#pragma once
#include "platform/core/Component.h"

class RewardBalloon : public engine::Component {
public:
    // Draws the balloon's chance and delay for a new play and hides it.
    virtual void ReStart() = 0;
    // Hides the balloon, stops its shine and resets its timer.
    virtual void Close() = 0;
};
