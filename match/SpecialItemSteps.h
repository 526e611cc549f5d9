// The steps between a settled board and the Mission decision, in their order: TimeBomb,
// IceCream, ConveyerBelt, Chameleon, MagicColor, BearJump, BearSpawn. They let the stage
// pieces and obstacles act once per kept move: with the move gate closed (nothing was moved
// since the last decision) TimeBomb hands straight on to Mission.
//
// The pieces' and obstacles' own work in these steps comes with those pieces; until then
// each step hands on to the next one at once, inside its Step_Play, so a settled board runs
// the whole chain to the Mission decision within one call. The obstacles' steps (IceCream,
// ConveyerBelt, MagicColor) have files of their own.
#pragma once
#include <vector>

#include "match/BaseStep.h"
#include "match/ConveyerBeltStep.h"
#include "match/IceCreamStep.h"
#include "match/MagicColorStep.h"
#include "platform/core/Ref.h"

class Board;
class Item;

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
    void Step_Init() override {}
    void Step_Play() override;
    void Step_Process() override {}
};

class BearJumpStep : public BaseStep {
public:
    std::vector<engine::Ref<Item>> Bears;
    int JumpCnt = 0;
    Board* board = nullptr;
    Board* top_board = nullptr;
    void Step_Init() override {}
    void Step_Play() override;
    void Step_Process() override {}
};

class BearSpawnStep : public BaseStep {
public:
    std::vector<int> List_PanelIndex;
    int SpwanCnt = 0;
    int Bear_Interval = 0;
    void Step_Init() override {}
    void Step_Play() override;
    void Step_Process() override {}
};
