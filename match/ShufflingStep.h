// The reshuffle step: made current by Wait when no swap is possible. It switches the match
// phase to Shuffling, whose sequence recolours the plain pieces and then goes back to play
// (Playing, so Matching) or, after too many tries, fails the stage.
#pragma once
#include "match/BaseStep.h"

class ShufflingStep : public BaseStep {
public:
    void Step_Init() override {}
    void Step_Play() override;
    void Step_Process() override {}
};
