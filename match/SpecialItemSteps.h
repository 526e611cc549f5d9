// The steps between a settled board and the Mission decision, in their order: TimeBomb,
// IceCream, ConveyerBelt, Chameleon, MagicColor, BearJump, BearSpawn. They let the stage
// pieces and obstacles act once per kept move: with the move gate closed (nothing was moved
// since the last decision) TimeBomb hands straight on to Mission.
//
// A step with nothing to do hands on to the next one at once, inside its Step_Play, so a
// settled board runs the whole chain to the Mission decision within one call. A step that
// animates counts what it started and hands on from Step_Process once all have reported; a
// step with pieces but nothing it could start hands on at its next Step_Process.
//
// The time-bomb, chameleon and bear steps live in their own sources (TimeBombStep.cpp,
// ChameleonStep.cpp, BearJumpStep.cpp, BearSpawnStep.cpp); the obstacles' steps (IceCream,
// ConveyerBelt, MagicColor) have files of their own, included below.
#pragma once
#include <functional>
#include <vector>

#include "match/BaseStep.h"
#include "match/ConveyerBeltStep.h"
#include "match/IceCreamStep.h"
#include "match/MagicColorStep.h"
#include "platform/core/Ref.h"

class Board;
class Item;

// An expired time bomb (count 0 or less) marks the stage as lost by that bomb; the Mission
// step turns it into a fail. The counting down itself happens in the bombs on every move.
class TimeBombStep : public BaseStep {
public:
    Board* board = nullptr;
    void Step_Init() override {}
    void Step_Play() override;
    void Step_Process() override {}
};

class ChameleonStep : public BaseStep {
public:
    Board* board = nullptr;
    int AnimCnt = 0;
    void Step_Init() override { AnimCnt = 0; }
    void Step_Play() override;
    void Step_Process() override;
    // The colour change of the chameleon on board; Complete when it has its new colour.
    void ChameleonAbility(Board* board, std::function<void()> Complete);
};

// Every jelly bear climbs one cell toward the cell it takes its pieces from (against the
// fall) by trading places with the piece there; a bear at the start of its line (or on a
// warp exit) turns into a plain piece of its colour, uncounted. Once the bear goal is met,
// every bear left turns into a plain piece.
class BearJumpStep : public BaseStep {
public:
    std::vector<engine::Ref<Item>> Bears;
    int JumpCnt = 0;
    Board* board = nullptr;
    Board* top_board = nullptr;
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;
    // The bear on board trades places with the piece on top; Complete after the jump (1 s).
    void JellyBearJump(Board* board, Board* top, std::function<void()> Complete);
};

// Every Bear_Interval moves, while fewer than Bear_MaxExist bears are alive and the bear
// goal is open, a new bear appears on a randomly drawn bear-start cell.
class BearSpawnStep : public BaseStep {
public:
    std::vector<int> List_PanelIndex;
    int SpwanCnt = 0;
    int Bear_Interval = 0;
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;
    // The appearance of the new bear on board; Complete when it has grown.
    void JellyBearSpawn(Board* board, std::function<void()> Complete);
};
