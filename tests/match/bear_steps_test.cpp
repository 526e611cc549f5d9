// The bear steps: bears climb one cell against the fall after a move (never into another
// bear), leave uncounted as plain pieces at the head of their line or once the bear goal is
// met, and new bears appear on bear-start cells every Bear_Interval moves while fewer than
// Bear_MaxExist are alive, on a start cell that holds an ordinary piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/move_fixture.h"
#include "pieces/JellyBearItem.h"
#include "pieces/TimeBombItem.h"

using namespace matchtest;

namespace {

class BearStepTest : public MoveTest {
protected:
    static Legend Bears() {
        return {{'j', Piece(ItemType::JellyBear, ColorType::RED)},
                {'S', Piece(ItemType::Normal, ColorType::GREEN, {Layer(PanelType::JellyBearStart)})},
                {'s', Piece(ItemType::Line_X, ColorType::GREEN, {Layer(PanelType::JellyBearStart)})},
                {'J', Piece(ItemType::JellyBear, ColorType::RED, {Layer(PanelType::JellyBearStart)})},
                {'T', Piece(ItemType::TimeBomb, ColorType::BLUE, {Layer(PanelType::JellyBearStart)})}};
    }
    // Pairs of three colours, shifted row by row: nothing matches, yet moves remain (a board
    // without moves would reshuffle in Wait).
    static std::vector<std::string> Calm(int height = 6) {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < 9; ++x) row += "YBP"[(x / 2 + y) % 3];
            rows.push_back(row);
        }
        return rows;
    }
    void Play(std::vector<std::string> rows, int bearGoal = -1, int maxBears = 0, int interval = 0) {
        Stage s = PlayStage(rows, Bears());
        // New bears take colours the picture does not use, so they never match on arrival.
        s.appearColor.fill(false);
        for (ColorType c : {ColorType::RED, ColorType::GREEN, ColorType::ORANGE}) s.appearColor[static_cast<std::size_t>(c) - 1] = true;
        s.Bear_MaxExist = maxBears;
        s.Bear_Interval = interval;
        if (bearGoal >= 0) {
            s.isBearMission = true;
            s.missionInfo.push_back({MissionType::Bear, MissionKind::Bear, bearGoal});
        }
        MoveTest::Play(s, false);
    }
    // The special-item steps after a kept move, until the move is decided.
    bool AfterAMove() {
        BaseStep::isItemStep = true;
        scene->match->SetStep(StepType::TimeBomb);
        return Settle();
    }
    int BearCredits() const {
        int n = 0;
        for (const auto& r : recorded::GoalReports()) n += r.kind == MissionKind::Bear ? 1 : 0;
        return n;
    }
    int Sounds(const std::string& clip) const {
        int n = 0;
        for (const std::string& c : recorded::EffectClips()) n += c == clip ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(BearStepTest, ABearClimbsOneCellAgainstTheFallPerMove) {
    std::vector<std::string> rows = Calm();
    rows[4][0] = 'j';
    Play(rows);
    Item* bear = PieceAt(0, 4);
    Item* above = PieceAt(0, 3);
    ASSERT_TRUE(AfterAMove());
    EXPECT_EQ(PieceAt(0, 3), bear);
    EXPECT_EQ(PieceAt(0, 4), above);
    EXPECT_EQ(bear->m_Board.get(), Cell(0, 3));
    EXPECT_EQ(above->m_Board.get(), Cell(0, 4));
    EXPECT_EQ(Sounds("bear_jump"), 1);
    ExpectPiecesInPlace();
    // The next move takes it one more; a settle without a move does not.
    scene->match->SetStep(StepType::TimeBomb);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PieceAt(0, 3), bear);
    ASSERT_TRUE(AfterAMove());
    EXPECT_EQ(PieceAt(0, 2), bear);
}

TEST_F(BearStepTest, BearsInAColumnNeverJumpIntoEachOther) {
    // Free above: both climb one cell, the upper one first.
    std::vector<std::string> rows = Calm();
    rows[3][2] = 'j';
    rows[4][2] = 'j';
    Play(rows);
    Item* upper = PieceAt(2, 3);
    Item* lower = PieceAt(2, 4);
    ASSERT_TRUE(AfterAMove());
    EXPECT_EQ(PieceAt(2, 2), upper);
    EXPECT_EQ(PieceAt(2, 3), lower);
    // Under a block: the upper one cannot move, and the lower one, under a bear, stays.
    TearDown();
    SetUp();
    rows = Calm();
    rows[2][2] = 'X';
    rows[3][2] = 'j';
    rows[4][2] = 'j';
    Play(rows);
    upper = PieceAt(2, 3);
    lower = PieceAt(2, 4);
    ASSERT_TRUE(AfterAMove());
    EXPECT_EQ(PieceAt(2, 3), upper);
    EXPECT_EQ(PieceAt(2, 4), lower);
}

TEST_F(BearStepTest, ABearAtTheHeadOfItsLineLeavesAsAnUncountedPlainPiece) {
    std::vector<std::string> rows = Calm();
    rows[0][6] = 'j';
    Play(rows, 5);
    ASSERT_TRUE(AfterAMove());
    ASSERT_NE(PieceAt(6, 0), nullptr);
    EXPECT_EQ(PieceAt(6, 0)->m_ItemType, ItemType::Normal);
    EXPECT_EQ(PieceAt(6, 0)->m_Color, ColorType::RED);
    EXPECT_EQ(BearCredits(), 0);
    EXPECT_EQ(Sounds("bear_goal"), 1);
    EXPECT_EQ(JellyBearItem::m_Count, 0);
}

TEST_F(BearStepTest, OnceTheBearGoalIsMetEveryBearLeavesAndNoneAppears) {
    std::vector<std::string> rows = Calm();
    rows[3][1] = 'j';
    rows[5][7] = 'j';
    rows[5][0] = 'S';
    Play(rows, 0, 5, 0);
    ASSERT_TRUE(AfterAMove());
    EXPECT_EQ(JellyBearItem::m_Count, 0);
    EXPECT_EQ(PieceAt(1, 3)->m_ItemType, ItemType::Normal);
    EXPECT_EQ(PieceAt(7, 5)->m_ItemType, ItemType::Normal);
    EXPECT_EQ(PieceAt(0, 5)->m_ItemType, ItemType::Normal);
    EXPECT_EQ(BearCredits(), 0);
}

TEST_F(BearStepTest, ABearAppearsEveryIntervalWhileFewerThanTheMostAreAlive) {
    std::vector<std::string> rows = Calm();
    rows[5][0] = 'S';
    rows[5][4] = 'S';
    rows[5][8] = 'S';
    Play(rows, -1, 2, 2);
    std::vector<int> bears;
    for (int move = 0; move < 6; ++move) {
        ASSERT_TRUE(AfterAMove());
        bears.push_back(JellyBearItem::m_Count);
    }
    // Moves 2 and 4 bring one each; then two are alive and the interval stands still.
    EXPECT_EQ(bears, (std::vector<int>{0, 1, 1, 2, 2, 2}));
}

TEST_F(BearStepTest, ASpawnTakesAnOrdinaryPieceAndASpecialOneOnlyWhenItIsTheLastStartCell) {
    struct Case {
        std::string starts;  // letters on the bottom row's first cells
        int taken;           // the start cell the bear takes, -1 none
    };
    const Case cases[] = {
        {"sS", 1},   // the plain one, whatever the draw
        {"s", 0},    // the only one left
        {"JT", -1},  // a bear and an expired bomb are never taken
    };
    for (const Case& c : cases) {
        for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(c.starts + " seed " + std::to_string(seed));
            TearDown();
            SetUp();
            engine::Random::InitState(seed);
            std::vector<std::string> rows = Calm();
            for (std::size_t i = 0; i < c.starts.size(); ++i) rows[5][i * 3] = c.starts[i];
            Play(rows, -1, 3, 0);
            if (auto* bomb = dynamic_cast<TimeBombItem*>(PieceAt(3, 5))) bomb->m_TimeBombCnt(0);
            const int before = JellyBearItem::m_Count;
            // Only the spawn step: the bears placed by the picture must not climb first.
            BaseStep::isItemStep = true;
            scene->match->SetStep(StepType::BearSpawn);
            ASSERT_TRUE(Settle());
            for (std::size_t i = 0; i < c.starts.size(); ++i) {
                const Item* piece = PieceAt(static_cast<int>(i) * 3, 5);
                const bool bearNow = piece != nullptr && piece->m_ItemType == ItemType::JellyBear;
                const bool bearBefore = c.starts[i] == 'J';
                EXPECT_EQ(bearNow, bearBefore || static_cast<int>(i) == c.taken) << i;
            }
            EXPECT_EQ(JellyBearItem::m_Count, before + (c.taken >= 0 ? 1 : 0));
        }
    }
}
