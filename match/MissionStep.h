// The decision after a settled board: closes the move gate, then goes back to Matching when
// a special-item step left cells to check, to Clear when every goal is met, to Wait while
// moves are left and no time bomb has gone off, and otherwise fails the stage after the goal
// keeper's fail animation. The last move meeting the last goal clears the stage even when it
// also used the last move or let a time bomb expire.
#pragma once
#include "match/BaseStep.h"

class MissionStep : public BaseStep {
public:
    void Step_Init() override {}
    void Step_Play() override;
    void Step_Process() override {}
};
