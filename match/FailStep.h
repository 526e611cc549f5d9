// The stage is failed: the controller's GameFail phase opens the popup chosen by the goal
// keeper's fail reason (continue offer or game over).
#pragma once
#include "match/BaseStep.h"

class FailStep : public BaseStep {
public:
    void Step_Init() override {}
    void Step_Play() override;
    void Step_Process() override {}
    // Kept empty: the fail popups set themselves up.
    void FailPopupSetting() {}
};
