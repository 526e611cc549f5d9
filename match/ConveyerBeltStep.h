// The conveyer step, once per kept move after the board has settled: every belt segment's
// piece is captured first, then each moves one segment along its belt (ConveyerBeltPanel);
// the step hands on to the chameleon step when every move has ended. A stage without belts
// passes it within the same call.
//
// Decision of this build: a captured piece that no segment took (a belt whose data does not
// pair up: a Start without an End, a segment with nothing on its in-side) goes back onto its
// own cell when the step ends, so no piece is left off the board.
#pragma once
#include "match/BaseStep.h"

class Board;

class ConveyerBeltStep : public BaseStep {
public:
    // Segment moves still running.
    int MoveCnt = 0;

    void Step_Init() override { MoveCnt = 0; }
    void Step_Play() override;
    void Step_Process() override;

private:
    // Puts an untaken captured piece back on its cell.
    static void KeepUntaken(Board* cell);
};
