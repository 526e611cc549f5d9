// The stage is cleared: from play it hands over to bonus time, which turns the remaining
// moves into bonus pieces; reached again during bonus time it does nothing.
#pragma once
#include "match/BaseStep.h"

class ClearStep : public BaseStep {
public:
    void Step_Init() override {}
    void Step_Play() override;
    void Step_Process() override {}
};
