// The bonus pieces of bonus time, the pieces of a granted continue and of the advertisement
// gift box, and the start of play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/bonus_fixture.h"
#include "platform/core/Log.h"
#include "shell/stage/TutorialManager.h"

using namespace matchtest;

namespace {

class BonusPiecesTest : public BonusTest {
protected:
    // Bursts the bonus piece standing at (x, y) the way the burst-all pass does.
    void BurstBonusAt(int x, int y) { Cell(x, y)->Brust(false, 0.0f, true, true, ItemType::None); }
    // Seconds until the cell starts bursting (its piece is held), or -1 within maxSeconds.
    float UntilBursting(Board* cell, float maxSeconds) {
        const float start = Now();
        while (Now() - start < maxSeconds) {
            if (cell->m_ItemBrusting) return Now() - start;
            backend->Step();
        }
        return -1.0f;
    }
};

TEST_F(BonusPiecesTest, BonusCrossHitsItsDiagonalNeighboursLaterByTheAddedDelay) {
    for (float adddelay : {0.03f, 0.12f}) {
        std::vector<std::string> rows = Calm();
        rows[4][4] = 'c';
        Play(ClearedStage(rows, 0, {{'c', Piece(ItemType::BonusCross, ColorType::None)}}), false);
        abilities()->BC_adddelay = adddelay;
        BurstBonusAt(4, 4);
        // Own cell: its piece bursts at once; the orthogonal neighbours are never hit.
        EXPECT_TRUE(Cell(4, 4)->m_ItemBrusting);
        const float diagonal = UntilBursting(Cell(3, 3), 1.0f);
        EXPECT_NEAR(diagonal, adddelay + 0.05f, 1.0f / 60 + 1e-3f) << adddelay;
        for (auto [x, y] : {std::pair{5, 3}, {3, 5}, {5, 5}}) EXPECT_TRUE(Cell(x, y)->m_ItemBrusting) << x << "," << y;
        Run(1.0f);
        for (auto [x, y] : {std::pair{4, 4}, {3, 3}, {5, 3}, {3, 5}, {5, 5}}) {
            EXPECT_EQ(Letter(Cell(x, y)), '.') << x << "," << y;
        }
        for (auto [x, y] : {std::pair{4, 3}, {3, 4}, {5, 4}, {4, 5}, {2, 2}}) {
            EXPECT_NE(Letter(Cell(x, y)), '.') << x << "," << y;
        }
    }
}

TEST_F(BonusPiecesTest, BonusBombCompletesAfterThreeTenthsWithItsFourNeighbours) {
    std::vector<std::string> rows = Calm();
    rows[0][8] = 'k';  // top-right corner: only the left and bottom neighbours exist
    Play(ClearedStage(rows, 0, {{'k', Piece(ItemType::BonusBomb, ColorType::None)}}), false);
    Board* bomb = Cell(8, 0);
    BurstBonusAt(8, 0);
    EXPECT_EQ(recorded::EffectCount("BonusBombEffect"), 1);
    const float start = Now();
    // The piece's completion comes with the blast, 0.3 s after the start.
    ASSERT_TRUE(backend->RunUntil([&] { return !bomb->m_ItemScoreDelay; }, 1.0f));
    EXPECT_NEAR(Now() - start, 0.3f, 1.0f / 60 + 1e-3f);
    EXPECT_TRUE(Cell(7, 0)->m_ItemBrusting);
    EXPECT_TRUE(Cell(8, 1)->m_ItemBrusting);
    EXPECT_FALSE(Cell(7, 1)->m_ItemBrusting);
    Run(1.0f);
    for (auto [x, y] : {std::pair{8, 0}, {7, 0}, {8, 1}}) EXPECT_EQ(Letter(Cell(x, y)), '.') << x << "," << y;
    EXPECT_NE(Letter(Cell(7, 1)), '.');
    EXPECT_NE(Letter(Cell(6, 0)), '.');
}

// ---- continue and gift pieces ----

TEST_F(BonusPiecesTest, ContinuePiecesByType) {
    struct Case {
        int type;
        int bombs, rainbows;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 1, 1}}) {
        Play(ClearedStage(Calm(), 5), false);
        bool done = false;
        scene->match->Continue_BonusItem(c.type, [&] { done = true; });
        ASSERT_TRUE(backend->RunUntil([&] { return done; }, 2.0f)) << c.type;
        EXPECT_EQ(CountKind(ItemType::Bomb), c.bombs) << c.type;
        EXPECT_EQ(CountKind(ItemType::Rainbow), c.rainbows) << c.type;
        for (const Board* cell : scene->match->m_ListBoard) {
            if (cell->m_Item && cell->m_Item->m_ItemType == ItemType::Bomb) {
                EXPECT_NE(cell->m_Item->m_Color, ColorType::None);
                EXPECT_TRUE(cell->m_MatchingCheck);
            }
        }
    }
    // No plain piece at all: the gifts are skipped and the completion still runs.
    Play(ClearedStage({"..."}, 5), false);
    bool done = false;
    scene->match->Continue_BonusItem(2, [&] { done = true; });
    backend->Step();
    EXPECT_TRUE(done);
}

TEST_F(BonusPiecesTest, GiftPiecesAvoidFocusCellsAndTimeBombsOfATimeBombGoal) {
    // Plain pieces only on the focus cells; a time bomb and a chameleon elsewhere.
    Stage stage = ClearedStage({"RTC"}, 5,
                               {{'T', Piece(ItemType::TimeBomb, ColorType::BLUE)},
                                {'C', Piece(ItemType::Chameleon, ColorType::GREEN)}});
    stage.focus = {0};
    stage.missionInfo = {MissionInfo{MissionType::OrderS, MissionKind::TimeBomb, 1}};
    Play(stage, false);
    std::vector<engine::Vector3> aimed;
    scene->match->AD_BonusItem([&](std::vector<engine::Vector3> p) { aimed = std::move(p); }, 0.5f,
                               {ItemType::Bomb, ItemType::Line_X}, {ColorType::RED, ColorType::RED});
    // The second gift finds no cell: the time bomb of a time-bomb goal is never taken.
    ASSERT_EQ(aimed.size(), 1u);
    EXPECT_EQ(aimed[0], Cell(2, 0)->GetBoardPos());
    Run(1.0f);
    EXPECT_EQ(Letter(Cell(0, 0)), 'R');
    EXPECT_EQ(Letter(Cell(1, 0)), '*');
    EXPECT_EQ(Letter(Cell(2, 0)), 'b');
}

TEST_F(BonusPiecesTest, GiftWithoutAnyCellIsLoggedAndStillStartsMatching) {
    Play(ClearedStage({"..."}, 5), false);
    engine::Log::Capture log;
    bool called = false;
    scene->match->AD_BonusItem([&](std::vector<engine::Vector3> p) { called = p.empty(); }, 0.0f, {ItemType::Bomb},
                               {ColorType::RED});
    EXPECT_TRUE(called);
    EXPECT_TRUE(log.Contains("GetItemBoard is NULL. Can NOT Add AdBonus.", engine::LogLevel::Error));
    Run(0.1f);
    EXPECT_EQ(CountKind(ItemType::Bomb), 0);
}

TEST_F(BonusPiecesTest, TutorialCheckStartsPlayAndTheTutorialOfSetZeroOnly) {
    for (int dataSet : {0, 1}) {
        Play(ClearedStage(Calm(), 5), false);
        MatchManager* mm = scene->match;
        mm->m_MatchState = MatchState::PrepareGame;
        mm->m_DataSet = dataSet;
        Board::List_Seed = {ColorType::RED};
        Board::isTutorialSeed = true;
        engine::Recorder<engine::CallRecord>::Clear();
        mm->TutorialCheck();
        EXPECT_TRUE(Board::List_Seed.empty());
        EXPECT_FALSE(Board::isTutorialSeed);
        EXPECT_EQ(mm->m_MatchState, MatchState::Playing);
        EXPECT_EQ(recorded::CallsOf("TutorialManager") == 0, dataSet != 0) << dataSet;
    }
}

}  // namespace
