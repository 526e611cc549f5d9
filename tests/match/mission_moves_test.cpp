// The goal keeper's moves, continues, food schedule and the decision at the end of a move.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "match/BaseStep.h"
#include "pieces/FoodItem.h"
#include "platform/core/Log.h"
#include "stage_fixture.h"

using namespace matchtest;

namespace {

// Nine rows of nine cells: the board picture that every stage in these tests is built from.
const std::vector<std::string> kFullBoard(9, "?????????");

// Makes a new stage on each call, so moves spent or added in one case do not carry into the next.
// Its single order goal, 3 red, is the entry that the decision test reaches as List_MsInfo_PC[0].
std::shared_ptr<Stage> StageWithMoves(int moves) {
    auto s = std::make_shared<Stage>(MakeStage(kFullBoard));
    s->limit_Move = moves;
    s->isOrderNMission = true;
    s->missionInfo = {Goal(MissionType::OrderN, MissionKind::Red, 3)};
    return s;
}

}  // namespace

// The warning belongs to the step onto 5, not to being at or below it: 7 to 6 is silent, 6 to 5
// plays, 5 to 4 is silent again.
TEST_F(StageTest, MoveWarningPlaysAtExactlyFiveLeft) {
    MissionManager* mm = scene->mission;
    mm->MissionSetting(StageWithMoves(7));
    mm->MoveLimitApply();
    EXPECT_EQ(recorded::HudCalls("MoveWarning"), 0);
    mm->MoveLimitApply();
    EXPECT_EQ(recorded::HudCalls("MoveWarning"), 1);
    mm->MoveLimitApply();
    EXPECT_EQ(recorded::HudCalls("MoveWarning"), 1);
    EXPECT_EQ(scene->hud->m_ShownMoves, 4);
    // Moves added past 5 and spent again warn again.
    mm->MoveAddCnt(MissionManager::MoveAddType::None, 2);
    // This way of adding moves reaches the label at once, 4 + 2 = 6, with no frame stepped in
    // between.
    EXPECT_EQ(scene->hud->m_ShownMoves, 6);
    mm->MoveLimitApply();
    EXPECT_EQ(recorded::HudCalls("MoveWarning"), 2);
    // Never below zero; the first spent move of a never-cleared stage is reported once.
    for (int i = 0; i < 10; ++i) mm->MoveLimitApply();
    // The loop starts from 5, so five calls bring the count to 0 and the other five must leave it
    // there.
    EXPECT_EQ(mm->CSD->limit_Move, 0);
    int plays = 0;
    // Counts over all 14 calls of MoveLimitApply in this test, including those made at zero.
    for (const auto& e : analytics.events) plays += e.param == "play" ? 1 : 0;
    EXPECT_EQ(plays, 1);
}

TEST_F(StageTest, ContinuesAddMovesByTheirKind) {
    MissionManager* mm = scene->mission;
    struct Case {
        int type;
        int movesBefore;
        int movesAfter;
        bool resumes;
    };
    // Type 5 tops the count up to five, so 2 becomes 5 but 7 stays 7. Type 6 adds five to what is
    // left, so 2 becomes 7. Type 3 gives nothing and leaves the game failed.
    const std::vector<Case> cases = {
        {0, 0, 5, true}, {2, 0, 5, true}, {5, 7, 7, true}, {5, 2, 5, true}, {6, 2, 7, true}, {3, 0, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("continue " + std::to_string(k.type) + " with " + std::to_string(k.movesBefore));
        mm->MissionSetting(StageWithMoves(k.movesBefore));
        // The bomb flag and the failed state are set again for each case, so whatever has changed
        // afterwards is the work of ContinueBonus.
        mm->IsTimeBombOver = true;
        scene->match->m_MatchState = MatchState::GameFail;
        mm->ContinueBonus(k.type);
        EXPECT_EQ(mm->CSD->limit_Move, k.movesAfter);
        EXPECT_EQ(scene->match->m_MatchState, k.resumes ? MatchState::Playing : MatchState::GameFail);
        // Only types 5 and 6 are required to clear an expired time bomb; for the others the flag
        // is left unchecked.
        if (k.type >= 5 && k.resumes) {
            EXPECT_FALSE(mm->IsTimeBombOver);
        }
    }
}

TEST_F(StageTest, AdvertisedMovesArriveWhenTheCountUpEnds) {
    MissionManager* mm = scene->mission;
    mm->MissionSetting(StageWithMoves(2));
    mm->AD_MoveAddCnt(MissionManager::MoveAddType::None, 3);
    // The stage's own count stays at 2 while the label is still counting, so code that reads
    // limit_Move in that time does not see the three new moves.
    EXPECT_EQ(mm->CSD->limit_Move, 2);
    // The HUD counts the label up one move at a time, each with its pop and sound.
    backend->Step(2);
    EXPECT_EQ(mm->CSD->limit_Move, 2);
    // An assertion that stops the test, because the sound and label checks below hold only once
    // the count-up is over.
    ASSERT_TRUE(backend->RunUntil([&] { return mm->CSD->limit_Move == 5; }, 3.0f));
    const std::vector<std::string> clips = recorded::EffectClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "move_make"), 3);
    EXPECT_EQ(scene->hud->m_ShownMoves, 5);
}

TEST_F(StageTest, FoodAppearsByTheStagesSchedule) {
    // food_Interval 2, food_SpawnCnt 1, food_MaxExist 2: at most one per move, not before two
    // moves with fewer than two foods on the board, never while two are there.
    Stage s = MakeStage(kFullBoard);
    s.isFoodMission = true;
    s.food_Interval = 2;
    s.food_SpawnCnt = 1;
    s.food_MaxExist = 2;
    s.foodSpawnLine.fill(true);
    s.missionInfo = {Goal(MissionType::Food, MissionKind::StrawberryCake, 5)};
    Start(s);
    MissionManager* mm = scene->mission;
    // Tries the top cell of column x; the true makes the column's food spawn line count.
    auto trySpawn = [&](int x) { return mm->CreatFoodItem(Cell(x, 0), true); };
    EXPECT_FALSE(trySpawn(0));
    mm->MissionInterval();
    EXPECT_FALSE(trySpawn(0));
    mm->MissionInterval();
    EXPECT_TRUE(trySpawn(0));
    EXPECT_EQ(PieceAt(0, 0)->m_ItemType, ItemType::Misson_Food1);
    EXPECT_FALSE(trySpawn(1));  // one per move
    mm->MissionInterval();      // the move on which food appeared restarts the interval
    mm->MissionInterval();
    EXPECT_TRUE(trySpawn(1));
    EXPECT_EQ(FoodItem::m_Count, 2);
    // Four moves are well past the interval of 2, so the refusal that follows comes from the two
    // foods on the board and not from the timing.
    for (int i = 0; i < 4; ++i) mm->MissionInterval();
    EXPECT_FALSE(trySpawn(2));  // two on the board
    // The goal of 5 drops as food is made: two were created and none collected, which leaves 3.
    EXPECT_EQ(mm->List_MsInfo_Food[0].count, 3);
    // A column without the food spawn line never takes one at its head.
    s.foodSpawnLine.fill(false);
    // Starting again resets the schedule and the food count, so two moves must pass before the
    // spawn line alone can be the reason for a refusal.
    Start(s);
    mm->MissionInterval();
    mm->MissionInterval();
    EXPECT_FALSE(mm->CreatFoodItem(Cell(3, 0), true));
    // With false the spawn line is not asked, and the refused try before it has not used up the
    // one food of this move.
    EXPECT_TRUE(mm->CreatFoodItem(Cell(3, 4), false));
}

TEST_F(StageTest, FoodGoalOfNoFoodKindMakesAnOrdinaryPiece) {
    Stage s = MakeStage(kFullBoard);
    s.isFoodMission = true;
    s.food_MaxExist = 2;
    s.food_SpawnCnt = 1;
    s.foodSpawnLine.fill(true);
    s.missionInfo = {Goal(MissionType::Food, MissionKind::Red, 5)};
    Start(s);
    // Must be in place before the call, since the logged error is what shows that the goal's kind
    // caused the refusal.
    engine::Log::Capture cap;
    EXPECT_FALSE(scene->mission->CreatFoodItem(Cell(0, 0), true));
    EXPECT_TRUE(cap.Contains("is no food kind", engine::LogLevel::Error));
    // A null cell is answered with false too.
    EXPECT_FALSE(scene->mission->CreatFoodItem(nullptr, true));
}

TEST_F(StageTest, MissionDecisionAtTheEndOfAMove) {
    MissionManager* mm = scene->mission;
    MatchManager* m = scene->match;
    Start(*StageWithMoves(1));
    struct Case {
        std::string name;
        int moves;
        int goalLeft;
        bool bomb;
        bool marked;
        StepType step;
        FailType fail;
    };
    // The rows fix the order of the checks. A marked cell comes first: 0 moves with 3 still to
    // collect would fail, yet it gives Matching. A met goal comes next and beats both an expired
    // bomb and an empty move count. Last, an expired bomb fails the stage even with 3 moves left.
    const std::vector<Case> cases = {
        {"a cell waits for a pass", 0, 3, false, true, StepType::Matching, FailType::None},
        {"goal met on the last move", 0, 0, false, false, StepType::Clear, FailType::None},
        {"goal met as a time bomb expires", 3, 0, true, false, StepType::Clear, FailType::None},
        {"moves left", 2, 3, false, false, StepType::Wait, FailType::None},
        {"out of moves", 0, 3, false, false, StepType::Fail, FailType::Limit_Move},
        {"time bomb expired", 3, 3, true, false, StepType::Fail, FailType::TimeBombOver},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The board is started only once, so each case clears the step and fail type left by the
        // one before and then writes its own state.
        m->m_Step = nullptr;
        mm->m_FailType = FailType::None;
        mm->CSD->limit_Move = k.moves;
        mm->List_MsInfo_PC[0].count = k.goalLeft;
        mm->IsTimeBombOver = k.bomb;
        mm->TimeBombOver = nullptr;
        Cell(2, 2)->m_MatchingCheck = k.marked;
        // Raised before every decision, so that each of the six outcomes is shown to lower it.
        BaseStep::isItemStep = true;
        mm->MissionDecision();
        EXPECT_FALSE(BaseStep::isItemStep);
        Cell(2, 2)->m_MatchingCheck = false;
        EXPECT_EQ(m->m_StepType, k.step);
        EXPECT_EQ(mm->m_FailType, k.fail);
    }
}
