// The game scene's HUD shows what the board reports: the stage, the moves, the score with
// its gauge and the goal counts, drawn by the screen camera over a board that lies below the
// top bar; a mouse drag through the pointer hit test plays a move.
#include <gtest/gtest.h>

#include <memory>

#include "game_fixture.h"
#include "match/MissionManager.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITree.h"
#include "platform/core/Log.h"
#include "shell/stage/TutorialManager.h"
#include "shell/StageRunner.h"
#include "shell/stage/GoalItem.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/DataManager.h"
#include "support/Recorded.h"

namespace {

// Each test runs on a headless backend and a freshly loaded game scene. Start plays a chosen stage
// until the board rests, and the tests then compare the HUD's labels, goal slots, gauge and stars
// with the match and mission fields they are drawn from. Time moves only when a test steps the
// backend, so a check made straight after a call sees what that call did by itself.
class GameHudTest : public ::testing::Test {
protected:
    // The backend comes first because the scene is loaded on top of it, and the random state is
    // seeded before the load so that each run deals the same board. The log capture ends with this
    // method, so buildErrors holds the errors of the scene load alone. A failed assert here keeps
    // the test body from running.
    void SetUp() override {
        backend = std::make_unique<engine::HeadlessBackend>();
        engine::Random::InitState(gametest::kSeed);
        engine::Log::Capture log;
        scene = GameScene::LoadNow();
        buildErrors = log.Count(engine::LogLevel::Error);
        ASSERT_TRUE(scene->templatesComplete);
        hud = scene->hud;
        // The first stages' tutorial pages are not what these tests look at.
        scene->tutorial->List_TutoInfo.clear();
    }
    // The scene pointer is borrowed, so it is only cleared, before the backend goes away.
    void TearDown() override {
        scene = nullptr;
        backend.reset();
    }
    // An assert in this helper leaves the helper only; the calling test carries on after the
    // failure is recorded.
    void Start(int stage) {
        gametest::StartAndPlay(*scene, [&](int n) { backend->Step(n); }, stage);
        backend->Step(30);
        ASSERT_TRUE(scene->runner->IsPlaying());
        ASSERT_EQ(scene->match->m_StepType, StepType::Wait);
    }
    GoalItem* Slot(int i) const { return hud->m_ListGoalItem[static_cast<std::size_t>(i)].get(); }

    // Declared first, so it is set up before the backend and scene exist and is destroyed after
    // them.
    gametest::FreshRun run;
    std::unique_ptr<engine::HeadlessBackend> backend;
    GameScene* scene = nullptr;
    UI_ThreeMatch* hud = nullptr;
    int buildErrors = 0;
};

TEST_F(GameHudTest, ShowsTheStageMovesScoreAndGoalsAndFollowsAMove) {
    // Read from the stage data rather than written as a number, so a retuned move limit does not
    // break the test.
    const int startMoves = DataManager::LoadStage(1, 0).value().limit_Move;
    Start(1);
    EXPECT_EQ(hud->Stage->text(), "1");
    EXPECT_EQ(hud->MoveLabel->text(), std::to_string(startMoves));
    EXPECT_EQ(hud->ScoreLabel->text(), "0");
    EXPECT_EQ(hud->GaugeFill(), 0.0f);
    ASSERT_TRUE(Slot(0)->gameObject()->activeSelf());
    EXPECT_EQ(Slot(0)->m_Sprite->spriteName(), "item_01");
    EXPECT_EQ(Slot(0)->m_Label->text(), "30");
    EXPECT_FALSE(Slot(0)->m_Check->activeSelf());
    // Stage 1 has a single goal, so the other three slots must be hidden rather than left empty.
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(Slot(i)->gameObject()->activeSelf()) << i;
    EXPECT_FALSE(hud->m_ScoreMission->gameObject()->activeSelf());

    // The drawn frame: the HUD through the screen camera (drawn second), the board below the bar.
    const engine::DrawList& frame = engine::RenderSystem::LastFrame();
    const engine::DrawItem* moves = frame.FirstOfObject("MoveLabel");
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(moves->camera, 1);
    const engine::DrawItem* piece = frame.FirstWithSprite("item_01");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->camera, 0);
    // Only cells with a default panel count here; the 1e-4 absorbs float rounding.
    for (const Board* cell : scene->match->m_ListBoard) {
        if (cell->m_DefaultPanel) {
            EXPECT_LE(cell->GetBoardPos().y + 0.36f, GameScene::TopBarBottom + 1e-4f);
        }
    }

    // The first move of stage 1: the yellow swaps with the red on its right.
    gametest::Drag(*scene, [&](int n) { backend->Step(n); }, 4, 4, 5, 4);
    ASSERT_TRUE(gametest::Settle(*backend, *scene));
    // The board can be at rest while goal pictures are still on their way, and the shown count
    // must have caught up with the match's count for the checks below.
    backend->StepSeconds(0.2f);
    MatchManager* match = scene->match;
    const MissionInfo& shown = scene->mission->List_MsInfo_UI[0];
    EXPECT_EQ(match->m_CSD->limit_Move, startMoves - 1);
    EXPECT_EQ(hud->MoveLabel->text(), std::to_string(startMoves - 1));
    EXPECT_GT(match->GameScore, 0);
    EXPECT_EQ(hud->ScoreLabel->text(), std::to_string(match->GameScore));
    EXPECT_LT(shown.count, 30);
    EXPECT_EQ(shown.count, scene->mission->List_MsInfo_PC[0].count) << "every goal picture has landed";
    EXPECT_EQ(Slot(0)->m_Label->text(), std::to_string(shown.count));
    EXPECT_EQ(hud->MissionCount[0], 0);
    // The fill is the score's share of the three-star score, scaled by Start3_Gauge_Percent. At
    // half of scoreStar3 the gauge shows half of Start3_Gauge_Percent, and at the full three-star
    // score exactly that value.
    const float expected = static_cast<float>(match->GameScore) / static_cast<float>(match->m_CSD->scoreStar3) *
                           hud->Start3_Gauge_Percent;
    EXPECT_FLOAT_EQ(hud->GaugeFill(), expected);
}

TEST_F(GameHudTest, AScoreStageShowsItsScoreLineInsteadOfSlots) {
    Start(5);
    EXPECT_EQ(hud->Stage->text(), "5");
    ASSERT_TRUE(hud->m_ScoreMission->gameObject()->activeSelf());
    EXPECT_EQ(hud->m_ScoreMission->text(), "9000 Score");
    EXPECT_FALSE(hud->m_ScoreClearCheck->activeSelf());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Slot(i)->gameObject()->activeSelf()) << i;
}

TEST_F(GameHudTest, SpecialMissionStagesShowTheirNumberAfterAnS) {
    // 10010 gives S0 and not S10: for these stages the label keeps only the last digit of the
    // index. Stage 57 shows its plain number.
    const std::pair<int, const char*> cases[] = {{57, "57"}, {10003, "S3"}, {10010, "S0"}};
    for (const auto& [stage, label] : cases) {
        // No stage is started; UI_Init takes the label from the index set here.
        scene->match->m_StageIndex = stage;
        hud->UI_Init();
        EXPECT_EQ(hud->Stage->text(), label) << stage;
    }
}

TEST_F(GameHudTest, TheStarMarksSitAlongTheGaugeByTheStagesStarScores) {
    Start(1);
    const Stage& stage = *scene->match->m_CSD;
    // The length from the gauge's left end to the third star's mark. A star whose score is a third
    // of scoreStar3 therefore sits at span / 3, shifted by the fixed 97.
    const float span = hud->star3_Pos_x + UI_ThreeMatch::GaugeHalfSpan;
    EXPECT_NEAR(hud->Score1_trm->transform()->localPosition.x,
                span * static_cast<float>(stage.scoreStar1) / static_cast<float>(stage.scoreStar3) - 97.0f, 1e-3f);
    EXPECT_FLOAT_EQ(hud->Score3_trm->transform()->localPosition.x, hud->star3_Pos_x + 4.0f);
    EXPECT_FALSE(hud->Star1->activeSelf());
    // Reaching the first star's score lights it, with its sound.
    scene->match->ScoreTextShow(stage.scoreStar1, nullptr, ColorType::None);
    // The score passed in is exactly scoreStar1, so reaching the threshold is enough; it need not
    // be exceeded.
    EXPECT_TRUE(hud->Star1->activeSelf());
    EXPECT_FALSE(hud->Star2->activeSelf());
    EXPECT_EQ(recorded::EffectClips().back(), "star1");
}

TEST_F(GameHudTest, TheHudIsItsLayoutAndItsPauseButtonOpensThePausePopupWhileTheBoardWaits) {
    EXPECT_EQ(buildErrors, 0);  // the layout file, its sprites and handlers all there
    engine::GameObject* pause = engine::GameObject::Find("UI_ThreeMatch/Top/Pause");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(engine::GameObject::Find("UI_ThreeMatch/Top/StageCaption")->GetComponent<engine::UILabel>()->text(),
              "STAGE");  // text 1050 of the table
    Start(1);
    engine::Vector2 at;
    ASSERT_TRUE(engine::UITree::ScreenPoint(pause, at));
    // Goes through the pointer path instead of calling the button's handler, so hit testing and
    // any blocking of input are covered too. The step lets the frame handle the press and release.
    auto tap = [&] {
        backend->PointerDown(at);
        backend->PointerUp(at);
        backend->Step();
    };
    // While a move plays out the button does nothing.
    gametest::Drag(*scene, [&](int n) { backend->Step(n); }, 4, 4, 5, 4);
    // The tap has to fall inside the move, so wait until the board has really left its resting
    // step.
    ASSERT_TRUE(backend->RunUntil([&] { return scene->match->m_StepType != StepType::Wait; }, 2.0f));
    tap();
    // The stack is checked for being empty first because back() on an empty container is
    // undefined. Another popup on top would be acceptable; only the pause popup, 17, must not be
    // there.
    EXPECT_TRUE(scene->popups->popup_stack.empty() || scene->popups->popup_stack.back() != 17);
    ASSERT_TRUE(gametest::Settle(*backend, *scene));
    tap();
    ASSERT_FALSE(scene->popups->popup_stack.empty());
    EXPECT_EQ(scene->popups->popup_stack.back(), 17);
}

}  // namespace
