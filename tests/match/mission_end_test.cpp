// A stage played to its end on the board: the last move that meets the goal clears, the
// last move that does not fails, and each end reaches its popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_fixture.h"

using namespace matchtest;

namespace {

// Swapping (2,0) with (3,0) lines up three reds at the top left.
const std::vector<std::string> kOneMove = {"RRGR?????", "?????????", "?????????", "?????????", "?????????",
                                           "?????????", "?????????", "?????????", "?????????"};

}  // namespace

class StageEndTest : public StageTest {
protected:
    // Starts the stage, closes the goal popup and plays the one swap to the end of the move.
    void PlayTheMove(int redGoal) {
        Stage s = PictureStage(kOneMove, 1);
        s.missionInfo = {Goal(MissionType::OrderN, MissionKind::Red, redGoal)};
        Start(s, 4);
        MatchManager* m = scene->match;
        m->SetMatchState(MatchState::Playing);
        ASSERT_TRUE(backend->RunUntil([m] { return m->m_StepType == StepType::Wait; }, 10.0f));
        Item::Swap_A = PieceAt(2, 0);
        Item::Swap_B = PieceAt(3, 0);
        m->Switching(PieceAt(2, 0), PieceAt(3, 0));
        ASSERT_TRUE(backend->RunUntil(
            [m] { return m->m_MatchState == MatchState::GameClear || m->m_MatchState == MatchState::GameFail; }, 20.0f));
    }
    int SavedFailCount() const { return scene->m_GameManager.m_GameData.SSD_GetData(4).FailCount; }
};

TEST_F(StageEndTest, GoalReachingZeroOnTheLastMoveClears) {
    SetFailCount(4, 2);
    PlayTheMove(3);
    EXPECT_EQ(scene->match->m_MatchState, MatchState::GameClear);
    EXPECT_EQ(scene->match->m_CSD->limit_Move, 0);
    EXPECT_TRUE(scene->mission->CheckMissionClear());
    EXPECT_EQ(recorded::PushedPopups().back(), 16);
    EXPECT_EQ(SavedFailCount(), 0);
}

TEST_F(StageEndTest, MovesRunningOutFails) {
    PlayTheMove(50);
    EXPECT_EQ(scene->match->m_MatchState, MatchState::GameFail);
    EXPECT_EQ(scene->mission->m_FailType, FailType::Limit_Move);
    EXPECT_EQ(recorded::PushedPopups().back(), 4);
    EXPECT_EQ(scene->continueOffer->continueType, 0);
    EXPECT_EQ(scene->continueOffer->failCnt, 1);
    EXPECT_EQ(SavedFailCount(), 1);
    // A continue gives five moves and play goes on.
    scene->mission->ContinueBonus(0);
    EXPECT_EQ(scene->match->m_CSD->limit_Move, 5);
    EXPECT_EQ(scene->match->m_MatchState, MatchState::Playing);
}
