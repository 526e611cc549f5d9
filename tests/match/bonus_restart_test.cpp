// What a new play stops of the previous one at the end of a stage: delayed hits of a bonus
// piece and the bonus-time sequence itself act on nothing of the next board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/stage_fixture.h"

using namespace matchtest;

namespace {

class BonusRestartTest : public StageTest {
protected:
    static std::vector<std::string> Calm() {
        std::vector<std::string> rows;
        for (int y = 0; y < 9; ++y) {
            std::string row;
            for (int x = 0; x < 9; ++x) row += "RYGBPO"[(x + 2 * y) % 6];
            rows.push_back(row);
        }
        return rows;
    }
    void ExpectUntouched() {
        for (const Board* cell : scene->match->m_ListBoard) {
            EXPECT_FALSE(cell->m_ItemBrusting || cell->m_DropAnim) << cell->X << "," << cell->Y;
            EXPECT_TRUE(cell->IsItemExist()) << cell->X << "," << cell->Y;
        }
    }
};

TEST_F(BonusRestartTest, DelayedHitsOfABonusCrossLandNowhereAfterARestart) {
    std::vector<std::string> rows = Calm();
    rows[4][4] = 'c';
    const Stage stage = PictureStage(rows, 20, {{'c', Piece(ItemType::BonusCross, ColorType::None)}});
    Start(stage);
    scene->match->SetMatchState(MatchState::Playing);
    ASSERT_TRUE(backend->RunUntil([&] { return scene->match->m_StepType == StepType::Wait; }, 5.0f));
    ASSERT_EQ(Cell(4, 4)->m_Item->m_ItemType, ItemType::BonusCross);
    Cell(4, 4)->Brust(false, 0.0f, true, true, ItemType::None);
    backend->Step();
    // Its diagonal neighbours would burst 0.08 s after it: a new play starts first.
    Start(PictureStage(Calm()));
    backend->Step(30);
    ExpectUntouched();
}

TEST_F(BonusRestartTest, BonusTimeOfThePreviousPlayPlacesNothingOnTheNextBoard) {
    Stage stage = PictureStage(Calm(), 6);
    stage.missionInfo = {Goal(MissionType::OrderN, MissionKind::Red, 0)};
    Start(stage);
    scene->match->SetMatchState(MatchState::Playing);
    ASSERT_TRUE(backend->RunUntil([&] { return scene->match->m_MatchState == MatchState::BonusTime; }, 5.0f));
    backend->Step(50);
    // One bonus piece made, the next one being made.
    int made = 0;
    for (const Board* cell : scene->match->m_ListBoard) made += cell->m_Item && cell->m_Item->m_ItemType != ItemType::Normal;
    ASSERT_EQ(made, 1);
    ASSERT_EQ(scene->match->CreateCnt, 1);
    Start(PictureStage(Calm()));
    backend->Step(120);
    EXPECT_EQ(scene->match->m_MatchState, MatchState::PrepareGame);
    EXPECT_EQ(scene->match->CreateCnt, 0);
    for (const Board* cell : scene->match->m_ListBoard) {
        ASSERT_TRUE(cell->m_Item);
        EXPECT_EQ(cell->m_Item->m_ItemType, ItemType::Normal) << cell->X << "," << cell->Y;
    }
    ExpectUntouched();
}

}  // namespace
