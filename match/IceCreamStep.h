// The ice-cream step, once per kept move after the board has settled: on a move that hit no
// ice cream, the ice cream grows. Each move counts toward the stage's growth intervals (one
// counter while ice-cream blocks exist, one while creators do); when either is due, one new
// block grows onto a plain piece next to a block or a creator (the piece goes without burst,
// score or goal), with the defence of the block it grew from (1 from a creator), and the
// ice-cream goal rises by that defence. A move that hit ice cream restarts both counters.
//
// Decision of this build: a source whose defence is below 1 (stage data or a mystery
// outcome gone wrong) grows a block of defence 1, logged, so a grown block can always be
// broken.
#pragma once
#include <vector>

#include "match/BaseStep.h"

class Board;

class IceCreamStep : public BaseStep {
public:
    int IceCream_Interval = 0;
    int IceCreamCreator_Interval = 0;

    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override {}

    // The cell can take a new block: a plain piece that can burst now, every layer
    // destroyable, no conveyer segment.
    static bool isCopyPossible(const Board* board);
    // The neighbours of board that can take a block, in the order top, bottom, left, right.
    static std::vector<Board*> GetCopyPossibleNeighbor(const Board* board);

private:
    // Grows one block; false when no cell can take one.
    bool Grow();
};
