// The popup stack of the game scene: openings with their delay, input lock, dimmer and
// sound; closes through the close animation and the back key; follow-ups; the placeholder
// roots of popups not built yet; the interstitial pacing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "meta/StageItemManager.h"
#include "meta/map/MapFlow.h"
#include "meta/reward/DailyRewardPop.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "shell/GameManager.h"
#include "shell/StageRunner.h"
#include "shell/stage/GameContinuePop.h"
#include "shell/stage/MissionPop.h"
#include "shell/stage/Loading.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/TutorialManager.h"
#include "support/Recorded.h"

namespace {

class PopupStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(gametest::kSeed);
        scene = GameScene::LoadNow();
        ASSERT_NE(scene, nullptr);
        popups = scene->popups.get();
        game = scene->game.get();
        backend.Step(2);  // the manager's start: the stage's screen
    }

    void Push(int index) {
        popups->popup_index = index;
        popups->Popup_Push();
    }
    void Back() {
        engine::InputEvents::PostPlain(engine::InputEventType::BackKey);
        backend.Step(1);
    }
    int DimmerDepth() const { return popups->popup_bg->GetComponent<engine::UIPanel>()->depth(); }
    int PanelDepth(int index) const { return popups->popup_list[index]->GetComponent<engine::UIPanel>()->depth(); }
    bool DimmerShown() const { return popups->popup_bg->activeSelf(); }

    gametest::FreshRun run;
    engine::HeadlessBackend backend;
    GameScene* scene = nullptr;
    Popup_Manager* popups = nullptr;
    GameManager* game = nullptr;
};

TEST_F(PopupStackTest, EveryIndexHasARootAndUnbuiltOnesShowTheirNameOnAPlaceholder) {
    for (int i = 0; i < Popup_Manager::PopupCount; ++i) {
        ASSERT_TRUE(popups->popup_list[i]) << i;
        EXPECT_FALSE(popups->popup_list[i]->activeSelf()) << i;
    }
    // The stage's stand-ins ride on their placeholders.
    EXPECT_NE(scene->missionPop.get(), nullptr);
    EXPECT_NE(scene->continueOffer.get(), nullptr);
    auto* title = engine::UILayout::Find<engine::UILabel>(popups->popup_list[23].get(), "Frame/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Popup23");
}

// Popups beyond the stage's and the shop are made on first use, asleep until they show: the
// daily reward popup's OnDisable (it clears the map's ad-reward flag) must not run when the
// popup is made by the push that opens it in ad-reward mode.
TEST_F(PopupStackTest, APopupMadeOnFirstUseWakesWhenItShowsAndKeepsTheStateItOpensWith) {
    ASSERT_FALSE(popups->popup_list.built(13));
    Push(13);
    ASSERT_TRUE(popups->popup_list.built(13));
    BackClickPop* quit = popups->PopupComponent(13);
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->awakeCalled());
    backend.Step(13);
    EXPECT_TRUE(popups->IsShown(13));
    EXPECT_TRUE(quit->awakeCalled());

    ASSERT_FALSE(popups->popup_list.built(DailyRewardPop::Index));
    MapFlow::Get().m_adsRewardchk() = true;
    Push(DailyRewardPop::Index);
    backend.Step(13);
    EXPECT_TRUE(popups->IsShown(DailyRewardPop::Index));
    EXPECT_TRUE(MapFlow::Get().m_adsRewardchk());
}

TEST_F(PopupStackTest, ParentsOpenAfterAFifthOfASecondChildrenOnTheNextFrameWithInputLocked) {
    Push(13);  // parents
    EXPECT_FALSE(game->m_isTouch);
    EXPECT_TRUE(DimmerShown());
    backend.Step(11);  // 0.183 s
    EXPECT_FALSE(popups->IsShown(13));
    backend.Step(2);
    EXPECT_TRUE(popups->IsShown(13));
    EXPECT_TRUE(game->m_isTouch);
    EXPECT_EQ(recorded::EffectClips().back(), "popup");

    Push(5);  // child, over it
    backend.Step(1);
    EXPECT_TRUE(popups->IsShown(5));
    EXPECT_GT(PanelDepth(5), PanelDepth(13));
    EXPECT_EQ(DimmerDepth(), PanelDepth(5) - 1);
}

TEST_F(PopupStackTest, ASecondPushDuringAnOpeningKeepsInputLockedUntilBothHaveOpened) {
    Push(13);  // 0.2 s
    backend.Step(6);
    Push(1);  // 0.2 s more
    backend.Step(8);  // the first has opened, the second has not
    EXPECT_TRUE(popups->IsShown(13));
    EXPECT_FALSE(popups->IsShown(1));
    EXPECT_FALSE(game->m_isTouch);
    backend.Step(6);
    EXPECT_TRUE(popups->IsShown(1));
    EXPECT_TRUE(game->m_isTouch);
}

TEST_F(PopupStackTest, ThreePopupsClosedByTheBackKeyInOrderWithTheDimmerFollowing) {
    // Past the first play: the map's popups close back onto the map.
    game->m_GameData.GamePlayFirst = false;
    game->SetGameState(GAMESTATE::WorldMap);
    for (int index : {13, 1, 10}) {
        Push(index);
        backend.Step(14);
    }
    ASSERT_EQ(popups->popup_stack, (std::vector<int>{13, 1, 10}));
    EXPECT_EQ(DimmerDepth(), PanelDepth(10) - 1);

    std::vector<int> expectedTops = {1, 13};
    for (int top : expectedTops) {
        Back();
        ASSERT_TRUE(backend.RunUntil([&] { return popups->popup_stack.back() == top; }, 2.0f));
        EXPECT_EQ(DimmerDepth(), PanelDepth(top) - 1);
        EXPECT_TRUE(DimmerShown());
    }
    Back();
    ASSERT_TRUE(backend.RunUntil([&] { return popups->popup_stack.empty(); }, 2.0f));
    EXPECT_FALSE(DimmerShown());
    for (int index : {13, 1, 10}) EXPECT_FALSE(popups->IsShown(index));
}

TEST_F(PopupStackTest, TheSamePopupTwiceInARowOpensOnceUntilAPop) {
    Push(17);
    Push(17);
    backend.Step(14);
    EXPECT_EQ(popups->popup_stack, std::vector<int>{17});
    popups->Popup_Pop();
    Push(17);
    backend.Step(14);
    EXPECT_EQ(recorded::PushedPopups(), (std::vector<int>{17, 17}));
}

TEST_F(PopupStackTest, AFollowUpActsOnThePopupThatClosed) {
    popups->shoppopchk = true;
    Push(2);  // the shop
    backend.Step(14);
    Push(8);  // the rate popup requested over it, still opening
    game->m_ratepopchk = true;
    popups->Popup_Pop();  // closes 8 (the top)
    EXPECT_FALSE(game->m_ratepopchk);
    EXPECT_TRUE(popups->shoppopchk);
    popups->Popup_Pop();  // now the shop
    EXPECT_FALSE(popups->shoppopchk);
    backend.Step(2);
    EXPECT_FALSE(popups->IsShown(8));  // closed during its opening: it stays closed
}

TEST_F(PopupStackTest, AnEmptyPopOutsideAStageOpensTheQuitPopupInsideOnlyHidesTheDimmer) {
    popups->Popup_Pop();
    EXPECT_TRUE(popups->popup_stack.empty());
    game->SetGameState(GAMESTATE::WorldMap);
    popups->Popup_Pop();
    EXPECT_EQ(popups->popup_stack, std::vector<int>{Popup_Manager::QuitPopup});
}

TEST_F(PopupStackTest, BackKeyByScreenWithNoPopupOpen) {
    // In a stage at rest: the pause popup.
    scene->tutorial->List_TutoInfo.clear();
    gametest::StartAndPlay(*scene, [&](int n) { backend.Step(n); }, 1);
    ASSERT_TRUE(backend.RunUntil(
        [&] { return scene->runner->IsPlaying() && scene->match->m_StepType == StepType::Wait && popups->popup_stack.empty(); },
        5.0f));
    Back();
    EXPECT_EQ(popups->popup_stack, std::vector<int>{17});
    backend.Step(14);
    Back();  // closes it through its animation
    ASSERT_TRUE(backend.RunUntil([&] { return popups->popup_stack.empty(); }, 2.0f));
    // On the map: the quit popup; on the title: nothing; while input is locked: nothing.
    game->SetGameState(GAMESTATE::WorldMap);
    game->m_isTouch = false;
    Back();
    EXPECT_TRUE(popups->popup_stack.empty());
    game->m_isTouch = true;
    Back();
    EXPECT_EQ(popups->popup_stack, std::vector<int>{13});
    popups->Init();
    game->SetGameState(GAMESTATE::Main);
    Back();
    EXPECT_TRUE(popups->popup_stack.empty());
}

TEST_F(PopupStackTest, ResumeInterstitialPacing) {
    int shown = 0;
    Popup_Manager::Ads.FullAd_Show = [&] { ++shown; };
    game->SetGameState(GAMESTATE::WorldMap);
    StageItemManager::Instance()->CurrentStage = 10;
    auto leaveAndReturn = [&] {
        engine::InputEvents::PostPlain(engine::InputEventType::Pause);
        backend.Step(1);
        engine::InputEvents::PostPlain(engine::InputEventType::Resume);
        backend.Step(1);
    };
    leaveAndReturn();
    EXPECT_EQ(shown, 0);  // the 120 s timer has not run out
    game->m_add_displaychk = true;
    scene->loadingOverlay->SetShow(true, LoadingType::Circle);
    leaveAndReturn();
    EXPECT_EQ(shown, 0);  // not while the busy overlay is up
    scene->loadingOverlay->SetShow(false, LoadingType::Circle);
    leaveAndReturn();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(game->m_fulladdisplaycnt, 1);
    leaveAndReturn();
    EXPECT_EQ(shown, 1);  // the next one is 120 s away
    game->m_GameData.AdsFreeChk = true;
    game->m_add_displaychk = true;
    leaveAndReturn();
    EXPECT_EQ(shown, 1);  // never with the ads removed
    Popup_Manager::Ads = {};
}

}  // namespace
