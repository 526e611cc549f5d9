// The match controller: the step plumbing, the phase switch and its popups and fail
// counter, and score reporting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/BoardFixture.h"

using namespace matchtest;

namespace {

// A step that writes what happens to it into a shared journal, and may hand on.
class JournalStep : public BaseStep {
public:
    // The step keeps a bare pointer to the journal and does not own it, so the journal must
    // outlive each call into the step.
    JournalStep(std::string name, std::vector<std::string>* journal) : m_Name(std::move(name)), m_Journal(journal) {}
    void Step_Init() override { m_Journal->push_back(m_Name + ".Init"); }
    void Step_Play() override {
        m_Journal->push_back(m_Name + ".Play");
        // The hand-on happens inside Step_Play, as a nested SetStep. The ".after" entry is written
        // when that call returns, which makes the nesting visible in the journal. Without a handOn
        // value the chain ends here.
        if (handOn) {
            MatchManager::Instance->SetStep(*handOn);
            m_Journal->push_back(m_Name + ".after");
        }
    }
    void Step_Process() override { m_Journal->push_back(m_Name + ".Process"); }
    std::optional<StepType> handOn;

private:
    std::string m_Name;
    std::vector<std::string>* m_Journal;
};

}  // namespace

// Every step of the manager is replaced by a journal step, so these tests see which steps are
// called, and in what order, without running the steps' own game logic.
class MatchManagerTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        mm = scene->match;
        for (const auto& entry : engine::EnumEntries<StepType>()) {
            auto step = std::make_unique<JournalStep>(std::string(entry.name), &journal);
            // The bare pointer must be taken before the move below, which leaves the unique_ptr
            // empty. The manager owns the step from then on; the map only lets a test reach it,
            // for example to set handOn.
            steps[entry.value] = step.get();
            mm->InstallStep(entry.value, std::move(step));
        }
    }
    MatchManager* mm = nullptr;
    std::vector<std::string> journal;
    std::map<StepType, JournalStep*> steps;
};

TEST_F(MatchManagerTest, TheStepTableHoldsEveryStepAndNoneIsCurrentAtFirst) {
    EXPECT_EQ(mm->m_DicStep.size(), 13u);
    EXPECT_EQ(mm->m_Step, nullptr);
    // With no current step, frames pass without a Process entry. StepInit then initialises the
    // whole table, from Wait to Fail, without making a test wait for a frame.
    backend->Step(2);
    EXPECT_TRUE(journal.empty());
    mm->StepInit();
    ASSERT_EQ(journal.size(), 13u);
    EXPECT_EQ(journal.front(), "Wait.Init");
    EXPECT_EQ(journal.back(), "Fail.Init");
}

// Matching hands on to TimeBomb and TimeBomb to Mission within one SetStep call, so the ".after"
// entries come in reverse order as the calls return.
TEST_F(MatchManagerTest, SetStepRunsPlayAtOnceAndChainsNest) {
    steps[StepType::Matching]->handOn = StepType::TimeBomb;
    steps[StepType::TimeBomb]->handOn = StepType::Mission;
    mm->SetStep(StepType::Matching);
    EXPECT_EQ(journal, (std::vector<std::string>{"Matching.Play", "TimeBomb.Play", "Mission.Play", "TimeBomb.after",
                                                 "Matching.after"}));
    // The innermost step must remain current. If SetStep recorded its step only after Step_Play
    // returned, the outer calls would put TimeBomb and then Matching back over Mission.
    EXPECT_EQ(mm->m_StepType, StepType::Mission);
    EXPECT_EQ(mm->m_Step, steps[StepType::Mission]);
    journal.clear();
    // Only the current step is processed, once a frame: two frames give two Mission entries and
    // none for the steps passed on the way.
    backend->Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Mission.Process", "Mission.Process"}));
}

TEST_F(MatchManagerTest, BonusTimeSkipMakesWaitCurrentWhateverIsAsked) {
    // The state is written straight to the field, so the journal holds nothing but what SetStep
    // itself causes.
    mm->m_MatchState = MatchState::BonusTimeSkip;
    mm->SetStep(StepType::Matching);
    EXPECT_EQ(mm->m_StepType, StepType::Wait);
    EXPECT_EQ(journal, std::vector<std::string>{"Wait.Play"});
}

TEST_F(MatchManagerTest, PlayingStartsTheMatchingStep) {
    mm->SetMatchState(MatchState::PrepareGame);
    // PrepareGame starts no step; the Matching entry further down therefore comes from the change
    // to Playing alone.
    EXPECT_TRUE(journal.empty());
    mm->SetMatchState(MatchState::Playing);
    EXPECT_EQ(mm->m_MatchState, MatchState::Playing);
    EXPECT_EQ(journal, std::vector<std::string>{"Matching.Play"});
    mm->SetTouchState(TouchState::CashItemUse);
    EXPECT_EQ(mm->m_TouchState, TouchState::CashItemUse);
}

TEST_F(MatchManagerTest, FailuresChooseTheContinueOfferAndCountTheStagesFails) {
    // The stage index selects the save record that counts the failures, which is why the record of
    // stage 5 is read below.
    mm->m_StageIndex = 5;
    GameData& save = scene->m_GameManager.m_GameData;
    struct Case {
        FailType fail;
        int continueType;
        int failCnt;
    };
    // The cases run in order on one manager, so the fail count carries over from each to the next.
    // Running out of moves gives offer types 0, 1 and 2 and then stays at 2, while a time bomb
    // gives type 5 whatever the count is.
    const std::vector<Case> cases = {{FailType::Limit_Move, 0, 1}, {FailType::Limit_Move, 1, 2},
                                     {FailType::Limit_Move, 2, 3}, {FailType::Limit_Move, 2, 4},
                                     {FailType::TimeBombOver, 5, 5}};
    int saved = 0;
    for (const Case& k : cases) {
        scene->mission->m_FailType = k.fail;
        mm->SetMatchState(MatchState::GameFail);
        EXPECT_EQ(scene->continueOffer->continueType, k.continueType);
        EXPECT_EQ(scene->continueOffer->failCnt, k.failCnt);
        EXPECT_EQ(mm->CountineFail, k.failCnt);
        // The saved count rises by one with each failure, in step with the manager's own counter.
        EXPECT_EQ(save.SSD_GetData(5).FailCount, ++saved);
    }
    // Five failures leave a single push of popup 4, although the offer's type and count were
    // renewed each time.
    EXPECT_EQ(recorded::PushedPopups(), std::vector<int>{4});
    EXPECT_TRUE(mm->isFailedStage());

    // A reshuffle that found no move: the game-over popup.
    scene->mission->m_FailType = FailType::ShufflingOver;
    mm->SetMatchState(MatchState::GameFail);
    EXPECT_EQ(recorded::PushedPopups().back(), 14);
    // No reason: no popup, but the failure still counts.
    scene->mission->m_FailType = FailType::None;
    // The number of pushes is taken after the game-over popup, so the comparison covers only the
    // failure without a reason.
    const std::size_t pushes = recorded::PushedPopups().size();
    mm->SetMatchState(MatchState::GameFail);
    EXPECT_EQ(recorded::PushedPopups().size(), pushes);
    // Five failures from the table, one from the reshuffle and one without a reason make seven.
    EXPECT_EQ(mm->CountineFail, 7);
    EXPECT_EQ(save.SSD_GetData(5).FailCount, 7);

    // A clear resets the saved count and opens the stage-clear popup.
    mm->SetMatchState(MatchState::GameClear);
    EXPECT_EQ(save.SSD_GetData(5).FailCount, 0);
    EXPECT_FALSE(mm->isFailedStage());
    EXPECT_EQ(recorded::PushedPopups().back(), 16);
    EXPECT_FALSE(scene->hud->m_SkipButtonShown);
    // Calling back() on an empty list is undefined, so the test must end here if no sound was
    // recorded.
    ASSERT_FALSE(recorded::Sounds().empty());
    EXPECT_EQ(recorded::Sounds().back().kind, SoundManager::PlayKind::StopBGM);
    EXPECT_TRUE(recorded::Sounds().back().fade);

    mm->VariableInit();
    EXPECT_EQ(mm->CountineFail, 0);
    EXPECT_EQ(mm->GameScore, 0);
    // The combo counter starts at 1, not at 0 like the score and the fail counter.
    EXPECT_EQ(mm->ComboCnt, 1);
}

TEST_F(MatchManagerTest, BonusTimeKeepsTheScoreAndMovesItBeganWith) {
    Build({"R"});
    mm->GameScore = 1234;
    mm->m_CSD->limit_Move = 6;
    mm->SetMatchState(MatchState::BonusTime);
    // Entering bonus time copies the score and the remaining moves into separate fields, here 1234
    // and 6.
    EXPECT_EQ(mm->_ClearNowScore, 1234);
    EXPECT_EQ(mm->_ClearNowMoveCount, 6);
    EXPECT_EQ(engine::CallCount("RewardBox", "Close"), 1);
    EXPECT_TRUE(scene->hud->m_SkipButtonShown);
}

TEST_F(MatchManagerTest, ScoreTextShowCountsTheScoreGoalAndShowsTheNumberAtTheCell) {
    Build({"R"});
    mm->ScoreTextShow(60, Cell(0, 0), ColorType::RED);
    // Without a cell the points still count, 60 + 15 = 75, but no number is shown. That is why one
    // score text and two goal reports are expected.
    mm->ScoreTextShow(15, nullptr, ColorType::None);
    EXPECT_EQ(mm->GameScore, 75);
    EXPECT_EQ(scene->hud->m_ShownScore, 75);
    ASSERT_EQ(recorded::ScoreTexts().size(), 1u);
    EXPECT_EQ(recorded::ScoreTexts()[0].score, 60);
    EXPECT_EQ(recorded::ScoreTexts()[0].pos, Cell(0, 0)->GetBoardPos());
    EXPECT_EQ(recorded::ScoreTexts()[0].color, ColorType::RED);
    ASSERT_EQ(recorded::GoalReports().size(), 2u);
    EXPECT_EQ(recorded::GoalReports()[1].type, MissionType::Score);
    EXPECT_EQ(recorded::GoalReports()[1].kind, MissionKind::Score);
    // The goal report carries the points just gained, 15, and not the total of 75; its target is
    // null because no cell was given.
    EXPECT_EQ(recorded::GoalReports()[1].amount, 15);
    EXPECT_EQ(recorded::GoalReports()[1].target.get(), nullptr);
}
