// The conveyer step, once per kept move after the board has settled: every belt segment's
// piece is captured first, then each moves one segment along its belt (ConveyerBeltPanel);
// the step hands on to the chameleon step when every move has ended. A stage without belts
// passes it within the same call.
#pragma once
#include "match/BaseStep.h"

class ConveyerBeltStep : public BaseStep {
public:
    // Segment moves still running.
    int MoveCnt = 0;

    void Step_Init() override { MoveCnt = 0; }
    void Step_Play() override;
    void Step_Process() override;
};
