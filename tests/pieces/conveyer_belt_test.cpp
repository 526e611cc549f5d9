// Conveyer belts: the segment record and its text, the segment's drawing by its sides, one
// segment per move with the wrap from the End to the Start, the step holding until every
// piece has arrived, and segments whose data is damaged or unpaired.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/ConveyerBeltStep.h"
#include "match/move_fixture.h"
#include "pieces/ConveyerBeltPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Belts.h"

using namespace matchtest;

namespace {

using Dir = ConveyerBeltDir;
using Type = ConveyerBeltType;

CellSpec OnBelt(ColorType color, Type type, Dir in, Dir out, int index = 0) {
    return Piece(ItemType::Normal, color, {BeltLayer(type, in, out, index)});
}

class BeltTest : public MoveTest {
protected:
    void PlayBelt(const std::vector<std::string>& rows, const Legend& legend) {
        Play(rows, false, legend);
        scene->match->ConveyerBeltAddSetting();
    }
    // The conveyer step as a settled move reaches it; true once it has handed on.
    void RunBeltStep() {
        BaseStep::isItemStep = true;
        scene->match->SetStep(StepType::ConveyerBelt);
    }
    bool BeltStepDone() { return backend->RunUntil([&] { return scene->match->m_StepType != StepType::ConveyerBelt; }, 5.0f); }
    static std::string SpriteOf(const engine::SpriteRenderer* r) { return r != nullptr && r->sprite != nullptr ? r->sprite->name : ""; }
};

}  // namespace

TEST(ConveyerBeltInfo, ReadsAnyLayoutAndRefusesWhatIsNoSegment) {
    const auto info = ConveyerBeltInfo::Parse(R"({"WaropIndex": 12, "Dir_Out": "Top",
                                                  "Type": "End", "Dir_In": "Left"})");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Type, Type::End);
    EXPECT_EQ(info->Dir_In, Dir::Left);
    EXPECT_EQ(info->Dir_Out, Dir::Top);
    EXPECT_EQ(info->WaropIndex, 12);
    EXPECT_FALSE(info->IsStraight());
    // What the editor writes reads back the same.
    EXPECT_EQ(ConveyerBeltInfo::Parse(info->ToJson()), info);
    EXPECT_NE(info->ToJson().find("\t\"Type\": \"End\""), std::string::npos);
    for (const char* bad : {"", "not json", "[1, 2]", R"({"Type": "Start", "Dir_In": "Left", "Dir_Out": "Right"})",
                            R"({"Type": "Sideways", "Dir_In": "Left", "Dir_Out": "Right", "WaropIndex": 0})",
                            R"({"Type": "Mid", "Dir_In": "Left", "Dir_Out": "Left", "WaropIndex": 0})",
                            R"({"Type": "Mid", "Dir_In": 7, "Dir_Out": "Left", "WaropIndex": 0})"}) {
        std::string error;
        EXPECT_FALSE(ConveyerBeltInfo::Parse(bad, &error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(BeltTest, ASegmentIsDrawnByItsSides) {
    struct Case {
        Dir in;
        Dir out;
        const char* sprite;
        float turn;
    };
    const std::vector<Case> cases = {
        {Dir::Left, Dir::Right, "conveyer_belt", 0.0f},
        {Dir::Bottom, Dir::Top, "conveyer_belt", -270.0f},
        {Dir::Top, Dir::Left, "conveyer_corner", -90.0f},           // the side after Left is Top
        {Dir::Top, Dir::Right, "conveyer_corner_mirrored", -90.0f},  // the other way round
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sprite + std::to_string(static_cast<int>(k.in)));
        PlayBelt({"s"}, {{'s', OnBelt(ColorType::RED, Type::Mid, k.in, k.out)}});
        ConveyerBeltPanel* belt = Cell(0, 0)->GetConveyerBeltPanel();
        ASSERT_NE(belt, nullptr);
        EXPECT_EQ(SpriteOf(belt->m_SpriteRender), k.sprite);
        EXPECT_FLOAT_EQ(belt->m_SpriteRender->transform()->localEulerAngles.z, k.turn);
        EXPECT_FALSE(belt->m_SpriteRender->flipY);
        // A Mid segment has no open end.
        EXPECT_FALSE(belt->m_Mask->activeSelf());
    }
}

TEST_F(BeltTest, EveryPieceMovesOneSegmentAndTheLastComesBackOntoTheStart) {
    PlayBelt({"abc", "RGY"}, {{'a', OnBelt(ColorType::RED, Type::Start, Dir::Left, Dir::Right)},
                              {'b', OnBelt(ColorType::YELLOW, Type::Mid, Dir::Left, Dir::Right)},
                              {'c', OnBelt(ColorType::BLUE, Type::End, Dir::Left, Dir::Right)}});
    ConveyerBeltPanel* start = Cell(0, 0)->GetConveyerBeltPanel();
    ASSERT_EQ(start->EndBoard.get(), Cell(2, 0));
    EXPECT_TRUE(start->m_Mask->activeSelf());
    Item* a = PieceAt(0, 0);
    Item* b = PieceAt(1, 0);
    Item* c = PieceAt(2, 0);
    RunBeltStep();
    // Every piece is captured before anything moves; the arrows show while they move.
    EXPECT_EQ(Cell(2, 0)->CoveyerItem.get(), c);
    EXPECT_TRUE(start->m_Active_1_1->gameObject()->activeSelf());
    ASSERT_TRUE(BeltStepDone());
    EXPECT_EQ(PieceAt(1, 0), a);
    EXPECT_EQ(PieceAt(2, 0), b);
    ASSERT_NE(PieceAt(0, 0), nullptr);
    EXPECT_NE(PieceAt(0, 0), c);
    EXPECT_EQ(PieceAt(0, 0)->m_Color, ColorType::BLUE);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_FALSE(start->m_Active_1_1->gameObject()->activeSelf());
    ExpectPiecesInPlace();
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(Cell(x, 0)->m_MatchingCheck);
    // The pieces off the belt stayed where they were.
    EXPECT_EQ(Row(1, 3), "RGY");
}

TEST_F(BeltTest, ALoopCarriesItsPiecesRound) {
    // A 2 by 2 loop: top row to the right, down, bottom row to the left, up.
    PlayBelt({"ab", "dc"}, {{'a', OnBelt(ColorType::RED, Type::Start, Dir::Bottom, Dir::Right, 0)},
                            {'b', OnBelt(ColorType::YELLOW, Type::Mid, Dir::Left, Dir::Bottom)},
                            {'c', OnBelt(ColorType::GREEN, Type::Mid, Dir::Top, Dir::Left)},
                            {'d', OnBelt(ColorType::BLUE, Type::End, Dir::Right, Dir::Top, 0)}});
    for (int move = 0; move < 4; ++move) {
        RunBeltStep();
        ASSERT_TRUE(BeltStepDone());
    }
    // Four moves bring every colour back to where it started.
    EXPECT_EQ(Row(0, 2), "RY");
    EXPECT_EQ(Row(1, 2), "BG");
    ExpectPiecesInPlace();
}

TEST_F(BeltTest, TheStepHandsOnOnlyWhenThePieceComingOntoTheEndHasArrived) {
    // The End's cell is empty when the step begins: nothing comes onto the Start.
    PlayBelt({"ab."}, {{'a', OnBelt(ColorType::RED, Type::Start, Dir::Left, Dir::Right)},
                       {'b', {ItemType::None, ColorType::None, {BeltLayer(Type::End, Dir::Left, Dir::Right, 0)}, true}}});
    Item* a = PieceAt(0, 0);
    RunBeltStep();
    auto& step = static_cast<ConveyerBeltStep&>(*scene->match->m_DicStep[StepType::ConveyerBelt]);
    EXPECT_EQ(step.MoveCnt, 1);  // the Start completed at once, the End waits for a
    backend->Step(2);
    EXPECT_EQ(scene->match->m_StepType, StepType::ConveyerBelt);
    ASSERT_TRUE(BeltStepDone());
    EXPECT_EQ(PieceAt(1, 0), a);
    EXPECT_LT((a->transform()->position() - Cell(1, 0)->GetBoardPos()).magnitude(), 1e-4f);
    EXPECT_EQ(PieceAt(0, 0), nullptr);
}

TEST_F(BeltTest, DamagedOrUnpairedSegmentsAreLeftOutOrCarryNothing) {
    engine::Log::Capture cap;
    PlayBelt({"xsm"}, {{'x', Piece(ItemType::Normal, ColorType::RED, {{PanelType::ConveyerBelt, 1, 0, "{\"Type\": 3"}})},
                       {'s', OnBelt(ColorType::YELLOW, Type::Start, Dir::Left, Dir::Right, 40)},
                       {'m', OnBelt(ColorType::BLUE, Type::Mid, Dir::Bottom, Dir::Top)}});
    EXPECT_TRUE(cap.Contains("the belt segment on (0, 0) is left out", engine::LogLevel::Error));
    EXPECT_FALSE(Cell(0, 0)->m_IsConveyerBeltBoard);
    EXPECT_EQ(Board::m_ListConveyerBeltPanel.size(), 2u);
    EXPECT_TRUE(cap.Contains("(number 40) has no End", engine::LogLevel::Error));
    EXPECT_TRUE(cap.Contains("the belt segment on (2, 0) has no segment on its in-side", engine::LogLevel::Error));
    Item* start = PieceAt(1, 0);
    Item* mid = PieceAt(2, 0);
    RunBeltStep();
    ASSERT_TRUE(BeltStepDone());
    // Nothing reaches the Start without an End and nothing takes its piece, nor the Mid's:
    // the pieces no segment took stay on their cells rather than hang off the board.
    EXPECT_EQ(PieceAt(1, 0), start);
    EXPECT_EQ(PieceAt(2, 0), mid);
    ExpectPiecesInPlace();
    EXPECT_EQ(PieceAt(0, 0)->m_Color, ColorType::RED);
}

TEST_F(BeltTest, AStageWithoutBeltsPassesTheStepWithinTheCall) {
    Play({"RGB"}, false);
    RunBeltStep();
    EXPECT_NE(scene->match->m_StepType, StepType::ConveyerBelt);
}
