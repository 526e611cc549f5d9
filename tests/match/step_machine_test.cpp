// The step machine: the order of the steps after a settled board and the move gate, the
// settle running the whole chain to Wait within one frame, the board freeze, cascades and
// the combo, and the idle step's hint and arrow timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "match/BaseStep.h"
#include "match/ClearStep.h"
#include "match/FailStep.h"
#include "match/GravityDisplayer.h"
#include "match/MatchingStep.h"
#include "match/MissionStep.h"
#include "match/ShufflingStep.h"
#include "match/SpecialItemSteps.h"
#include "match/WaitStep.h"
#include "move_fixture.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"

using namespace matchtest;

namespace {

// A step class of the table that notes each time it becomes current.
template <class S>
class Noted : public S {
public:
    Noted(std::vector<StepType>* log, StepType type) : m_Log(log), m_Type(type) {}
    void Step_Play() override {
        m_Log->push_back(m_Type);
        S::Step_Play();
    }

private:
    std::vector<StepType>* m_Log;
    StepType m_Type;
};

class StepMachineTest : public MoveTest {
protected:
    // Every step of the table notes when it becomes current.
    void NoteSteps() {
        MatchManager* m = scene->match;
        m->InstallStep(StepType::Wait, std::make_unique<Noted<WaitStep>>(&steps, StepType::Wait));
        m->InstallStep(StepType::Shuffling, std::make_unique<Noted<ShufflingStep>>(&steps, StepType::Shuffling));
        m->InstallStep(StepType::Matching, std::make_unique<Noted<MatchingStep>>(&steps, StepType::Matching));
        m->InstallStep(StepType::TimeBomb, std::make_unique<Noted<TimeBombStep>>(&steps, StepType::TimeBomb));
        m->InstallStep(StepType::IceCream, std::make_unique<Noted<IceCreamStep>>(&steps, StepType::IceCream));
        m->InstallStep(StepType::ConveyerBelt,
                       std::make_unique<Noted<ConveyerBeltStep>>(&steps, StepType::ConveyerBelt));
        m->InstallStep(StepType::Chameleon, std::make_unique<Noted<ChameleonStep>>(&steps, StepType::Chameleon));
        m->InstallStep(StepType::MagicColor, std::make_unique<Noted<MagicColorStep>>(&steps, StepType::MagicColor));
        m->InstallStep(StepType::BearJump, std::make_unique<Noted<BearJumpStep>>(&steps, StepType::BearJump));
        m->InstallStep(StepType::BearSpawn, std::make_unique<Noted<BearSpawnStep>>(&steps, StepType::BearSpawn));
        m->InstallStep(StepType::Mission, std::make_unique<Noted<MissionStep>>(&steps, StepType::Mission));
        m->InstallStep(StepType::Clear, std::make_unique<Noted<ClearStep>>(&steps, StepType::Clear));
        m->InstallStep(StepType::Fail, std::make_unique<Noted<FailStep>>(&steps, StepType::Fail));
        m->StepInit();
    }
    // Frames until no cell is busy any more (the settle frame itself not yet run).
    void UntilQuiet() {
        backend->Step();  // the pass that bursts
        ASSERT_TRUE(backend->RunUntil([&] {
            for (const Board* cell : scene->match->m_ListBoard) {
                if (cell->m_ItemBrusting || cell->m_PanelBrusting_Ctn > 0 || cell->m_DropAnim) return false;
            }
            return true;
        }));
    }
    int Played(const std::string& clip) const {
        const std::vector<std::string> clips = recorded::EffectClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }

    std::vector<StepType> steps;
};

// Rows whose top run of three bursts and leave a board with a possible move.
const std::vector<std::string> kRunAndMove = {"RRRG", "GGBG"};

}  // namespace

TEST_F(StepMachineTest, SettleAfterAKeptMoveRunsEveryStepToWaitWithinOneFrame) {
    Play(kRunAndMove, false);
    NoteSteps();
    BaseStep::isItemStep = true;  // as the after-move block leaves it
    Check({{1, 0}});
    UntilQuiet();
    EXPECT_EQ(scene->match->m_StepType, StepType::Matching);
    steps.clear();
    backend->Step();
    const std::vector<StepType> chain = {StepType::TimeBomb, StepType::IceCream,  StepType::ConveyerBelt,
                                         StepType::Chameleon, StepType::MagicColor, StepType::BearJump,
                                         StepType::BearSpawn, StepType::Mission,   StepType::Wait};
    EXPECT_EQ(steps, chain);
    EXPECT_EQ(scene->match->m_StepType, StepType::Wait);
    EXPECT_FALSE(BaseStep::isItemStep);
}

TEST_F(StepMachineTest, ClosedGateGoesFromTimeBombStraightToMission) {
    // A burst without a move (a booster, a completion during Wait): the stage pieces do not act.
    Play(kRunAndMove, false);
    NoteSteps();
    Check({{1, 0}});
    UntilQuiet();
    steps.clear();
    backend->Step();
    EXPECT_EQ(steps, (std::vector<StepType>{StepType::TimeBomb, StepType::Mission, StepType::Wait}));
}

TEST_F(StepMachineTest, BurstCompletionDuringWaitStartsANewSettlingPass) {
    Play(kRunAndMove, false);
    NoteSteps();
    scene->match->SetStep(StepType::Wait);
    steps.clear();
    Cell(3, 0)->Brust(false, 0.0f, true, false, ItemType::None);
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), StepType::Matching);
    EXPECT_EQ(steps.back(), StepType::Wait);
}

TEST_F(StepMachineTest, BoardFreezeHoldsRefillAndMatchingUntilItClears) {
    Play(kRunAndMove, false);
    scene->match->SpecialEffect = true;
    Check({{1, 0}});
    backend->Step(10);
    EXPECT_FALSE(Cell(1, 0)->m_ItemBrusting);
    EXPECT_TRUE(Cell(1, 0)->m_MatchingCheck);
    scene->match->SpecialEffect = false;
    backend->Step();
    EXPECT_TRUE(Cell(1, 0)->m_ItemBrusting);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Row(0, 4), "...G");
}

TEST_F(StepMachineTest, MoveThatUsesTheLastMoveFailsTheStage) {
    Stage stage = PlayStage(kRunAndMove);
    stage.limit_Move = 1;
    Play(stage, false);
    NoteSteps();
    scene->match->Switching(PieceAt(2, 1), PieceAt(3, 1));  // B <-> G: row 1 becomes G G G B
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scene->match->m_CSD->limit_Move, 0);
    EXPECT_EQ(steps.back(), StepType::Fail);
    EXPECT_EQ(scene->match->m_MatchState, MatchState::GameFail);
    EXPECT_EQ(scene->mission->m_FailType, FailType::Limit_Move);
}

TEST_F(StepMachineTest, CascadesRaiseTheComboAndItsScore) {
    // Column 0 holds B over G over R, columns 1 and 2 hold B over R: the bottom run of reds
    // bursts, the blues fall onto the bottom row and burst as the second wave of the move.
    Play({".........", ".........", ".........", ".........", ".........", ".........", "G........",
          "BBB......", "RRRYPOYPO"},
         true);
    const int plain = PieceAt(0, 8)->DestoryScore;
    int highest = scene->match->ComboCnt;
    Check({{1, 8}});
    ASSERT_TRUE(backend->RunUntil(
        [&] {
            highest = std::max(highest, scene->match->ComboCnt);
            return !Busy() && scene->match->m_StepType == StepType::Wait;
        },
        20.0f));
    EXPECT_GE(highest, 3);
    EXPECT_EQ(scene->match->ComboCnt, 1);
    EXPECT_GE(Played("combo2"), 1);
    // The first wave scores plain, the second twice as much.
    const auto& texts = recorded::ScoreTexts();
    const bool first = std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.score == plain; });
    const bool second = std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.score == 2 * plain; });
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
}

TEST_F(StepMachineTest, IdleWaitOffersTheHintAfterFiveSecondsAndReplaysArrowsEveryEight) {
    Stage stage = PlayStage({"RRGR", "GBYB"});
    Play(stage, true);
    scene->match->m_StageIndex = 31;
    for (Board* cell : scene->match->m_ListBoard) cell->gameObject()->AddComponent<GravityDisplayer>();
    ASSERT_FALSE(scene->match->m_ListDropHead.empty());
    GravityDisplayer* arrow = scene->match->m_ListDropHead.front()->gameObject()->GetComponent<GravityDisplayer>();
    auto* wait = static_cast<WaitStep*>(scene->match->m_DicStep[StepType::Wait].get());
    wait->focuscheck = false;  // not the first Wait of the stage
    scene->match->SetStep(StepType::Wait);
    ASSERT_EQ(scene->match->m_StepType, StepType::Wait);
    backend->StepSeconds(4.9f);
    EXPECT_FALSE(scene->match->m_HintOffer);
    backend->StepSeconds(0.2f);
    EXPECT_TRUE(scene->match->m_HintOffer);
    EXPECT_FALSE(arrow->IsPlaying());
    backend->StepSeconds(3.0f);
    EXPECT_TRUE(arrow->IsPlaying());
    // While the arrows show the default gravity nothing replays.
    GravityDisplayer::useDefaultGravity = true;
    backend->StepSeconds(9.0f);
    EXPECT_FALSE(arrow->IsPlaying());
}
