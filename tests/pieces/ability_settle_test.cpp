// The board does not count as settled while an ability still has hits to deliver (a shot
// crossing empty cells, a range burst waiting on its delay); the board freeze is a plain
// flag that the first of two overlapping long abilities clears; stopping every ability
// leaves no hit counted.
#include <gtest/gtest.h>

#include "ability_fixture.h"

using namespace matchtest;

namespace {

class SettleTest : public AbilityTest {
protected:
    // Steps frames until the step leaves Matching (at most maxSeconds); the time from start.
    std::int64_t LeavesMatchingAfter(std::int64_t start, float maxSeconds) {
        const std::int64_t end = start + Micros(maxSeconds);
        while (scene->match->m_StepType == StepType::Matching && engine::Time::timeMicros() < end) backend->Step();
        return engine::Time::timeMicros() - start;
    }
};

}  // namespace

TEST_F(SettleTest, AShotAcrossEmptyCellsKeepsTheMatchingStepUntilItsLastHit) {
    // A horizontal line in column 0 of an empty row, a piece at its far end, which the shot
    // reaches 0.35 s later, after the line's own cell has completed (0.25 s).
    Play({".........", ".........", ".........", ".........", "P.......G", ".........", ".........", ".........",
          "........."},
         false);
    Put(0, 4, ItemType::Line_X, ColorType::PURPLE);
    const std::int64_t start = engine::Time::timeMicros();
    BurstAt(0, 4);
    Check({});
    const auto hits = RecordHits(start, 0.3f);
    EXPECT_EQ(HitAt(hits, 8, 4), -1);
    EXPECT_GT(AbilityManager::PendingHits(), 0);
    EXPECT_EQ(scene->match->m_StepType, StepType::Matching);
    // The last hit at 0.35 s, and its cell's completion 0.25 s after it.
    EXPECT_GE(LeavesMatchingAfter(start, 2.0f), Micros(0.35f) + Micros(0.25f));
    EXPECT_EQ(PieceAt(8, 4), nullptr);
    EXPECT_EQ(AbilityManager::PendingHits(), 0);
}

TEST_F(SettleTest, ARangeBurstWaitingOnItsDelayKeepsTheMatchingStep) {
    // A bonus cross on an empty cell: nothing is held until its diagonal hits land 0.08 s on.
    std::vector<std::string> rows(9, ".........");
    rows[3] = "...G.G...";
    rows[5] = "...B.B...";
    Play(rows, false);
    Check({});
    const std::int64_t start = engine::Time::timeMicros();
    abilities->Ability_BonusCross(Cell(4, 4));
    backend->Step();
    EXPECT_EQ(scene->match->m_StepType, StepType::Matching);
    EXPECT_FALSE(Cell(3, 3)->m_ItemBrusting);
    EXPECT_GT(AbilityManager::PendingHits(), 0);
    const auto hits = RecordHits(start, 0.1f);
    for (const auto& [x, y] : {std::pair{3, 3}, std::pair{5, 3}, std::pair{3, 5}, std::pair{5, 5}}) {
        EXPECT_EQ(HitAt(hits, x, y), Micros(0.08f)) << At(x, y);
    }
    EXPECT_GE(LeavesMatchingAfter(start, 2.0f), Micros(0.08f) + Micros(0.25f));
}

TEST_F(SettleTest, TheFirstOfTwoOverlappingLongAbilitiesToEndClearsTheFreeze) {
    PlayPattern();
    Put(1, 1, ItemType::Bomb, ColorType::PURPLE);
    Put(2, 1, ItemType::Line_X, ColorType::ORANGE);
    Put(6, 7, ItemType::Bomb, ColorType::PURPLE);
    Put(7, 7, ItemType::Line_Y, ColorType::ORANGE);
    const std::int64_t start = engine::Time::timeMicros();
    Combine(1, 1, 2, 1);
    while (engine::Time::timeMicros() - start < Micros(0.5f)) backend->Step();
    Combine(6, 7, 7, 7);
    // The first ends its freeze at 1.7 s, the second would at 2.2 s.
    while (engine::Time::timeMicros() - start < Micros(1.69f)) {
        ASSERT_TRUE(scene->match->SpecialEffect);
        backend->Step();
    }
    backend->Step();
    EXPECT_FALSE(scene->match->SpecialEffect);
    EXPECT_GT(AbilityManager::PendingHits(), 0);
    // The second still runs: its pair is still waiting for its lanes.
    EXPECT_TRUE(Cell(7, 7)->m_ItemScoreDelay || Cell(6, 7)->m_ItemScoreDelay);
    while (engine::Time::timeMicros() - start < Micros(2.1f)) {
        EXPECT_FALSE(scene->match->SpecialEffect);
        backend->Step();
    }
    EXPECT_TRUE(SettleAll());
    EXPECT_FALSE(scene->match->SpecialEffect);
}

TEST_F(SettleTest, StoppingEveryAbilityLeavesNoHitCounted) {
    PlayPattern();
    Put(4, 3, ItemType::Rainbow, ColorType::None);
    Put(4, 4, ItemType::Rainbow, ColorType::None);
    Put(0, 0, ItemType::Line_X, ColorType::PURPLE);
    Combine(4, 3, 4, 4);
    BurstAt(0, 0);
    abilities->Ability_BonusCross(Cell(8, 8));
    backend->Step(20);
    ASSERT_GT(AbilityManager::PendingHits(), 0);
    abilities->StopAllAbility();
    EXPECT_EQ(AbilityManager::PendingHits(), 0);
    // The freeze stays where the stopped sequence left it; the next stage start clears it.
    EXPECT_TRUE(scene->match->SpecialEffect);
}
