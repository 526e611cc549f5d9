// The advertisement gift box as the stage screen sees it: the component of popup 43 that the
// HUD resets for each stage (Init), shows on the first idle wait of a play after the first
// (AppearADRewardBox) and forwards taps to (OnClickBox). The box itself (UI_ADPresent)
// belongs to the reward offers of the world map's layer.
#pragma once
#include "shell/stage/BackClickPop.h"

class AdGiftBox : public BackClickPop {
public:
    static constexpr int Index = 43;

    virtual void AppearADRewardBox() = 0;
    virtual void OnClickBox() = 0;
};
