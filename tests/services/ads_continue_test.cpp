// The continue popup's video: its reward closes the popup and gives the stage its continue
// instead of calling a completion; a continue video that ended without a reward does not
// turn the next screen's video into a continue. The banner wish, kept for a banner that
// loads later.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "match/MissionManager.h"
#include "platform/core/InputEvents.h"
#include "services/MoPubAds_Manager.h"
#include "platform/sdk/ads/MediationAdsStandIn.h"
#include "shell/StageRunner.h"
#include "shell/stage/GameContinuePop.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"

namespace {

using Play = engine::StandInAdUnit::Play;

// A stage in play with the continue popup open on top of the stack.
int OpenContinue(adtest::AdScene& s) {
    s.scene->runner->GameStart(1);
    s.backend.Step(60);
    s.scene->continueOffer->continueType = 0;
    Popup_Manager* stack = Popup_Manager::INSTANCE();
    stack->popup_index = AdManager::ContinuePopup;
    stack->Popup_Push();
    s.backend.Step(2);
    EXPECT_TRUE(stack->IsOpen(AdManager::ContinuePopup));
    return s.scene->mission->CSD->limit_Move;
}

TEST(AdContinue, AWatchedContinueVideoPopsThePopupAndContinuesTheStage) {
    for (const char* backend : {"mopub", "admob"}) {
        SCOPED_TRACE(backend);
        adtest::AdScene s(backend, Play::Watch);
        const int moves = OpenContinue(s);
        ASSERT_TRUE(s.ads->Ad_Show({}, [](bool) {}, FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "continue"));
        GameRoot::Instance->gamecontinuefree = true;  // what the popup does when its video starts
        s.backend.Step(120);
        EXPECT_FALSE(Popup_Manager::INSTANCE()->IsOpen(AdManager::ContinuePopup)) << "the continue popup was closed";
        EXPECT_GT(s.scene->mission->CSD->limit_Move, moves) << "the continue's moves";
        EXPECT_FALSE(GameRoot::Instance->gamecontinuefree);
    }
}

TEST(AdContinue, AnUnpaidContinueVideoDoesNotTurnTheNextVideoIntoAContinue) {
    adtest::AdScene s("mopub", Play::Skip);
    const int moves = OpenContinue(s);
    ASSERT_TRUE(s.ads->Ad_Show({}, {}, FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "continue"));
    GameRoot::Instance->gamecontinuefree = true;
    s.backend.Step(120);
    EXPECT_TRUE(Popup_Manager::INSTANCE()->IsOpen(AdManager::ContinuePopup));
    EXPECT_TRUE(GameRoot::Instance->gamecontinuefree) << "a close without the reward leaves the flag";

    engine::StandInAdUnit::ScriptFor(engine::AdFormat::Rewarded).play = Play::Watch;
    s.backend.Step(5);
    ASSERT_TRUE(s.Request("rewardbox"));
    s.backend.Step(120);
    EXPECT_EQ(s.Paid(), 1) << "the reward box is paid";
    EXPECT_TRUE(Popup_Manager::INSTANCE()->IsOpen(AdManager::ContinuePopup)) << "the continue popup stays";
    EXPECT_EQ(s.scene->mission->CSD->limit_Move, moves) << "no continue was given";
}

TEST(AdBanner, TheLastWishIsAppliedWhenTheBannerLoads) {
    engine::StaticResets::RunAll();
    engine::HeadlessBackend backend;
    auto* sdk = engine::MediationAdsStandIn::Current();
    AdManager::ShowBanner(false);
    auto* mediation = engine::GameObject::Create("MoPubManager")->AddComponent<MoPubAds_Manager>();
    EXPECT_FALSE(mediation->isADTypeReady(AdManagerADType::Reward));
    mediation->LoadAdUnit();
    EXPECT_TRUE(mediation->isADTypeReady(AdManagerADType::Banner)) << "before the banner has loaded";
    backend.Step(3);
    EXPECT_TRUE(sdk->bannerLoaded());
    EXPECT_FALSE(sdk->bannerShown());
    AdManager::ShowBanner(true);
    EXPECT_TRUE(sdk->bannerShown());
    AdManager::DestroyBanner();
    EXPECT_FALSE(sdk->bannerShown());
    EXPECT_FALSE(MoPubAds_Manager::SetNativeData());
}

}  // namespace

namespace {

TEST(AdContinue, TheContinueVideoPaysWhenThePlayerClosesItsScreenAfterTheEnd) {
    adtest::AdScene s("mopub", Play::Player);
    const int moves = OpenContinue(s);
    ASSERT_TRUE(s.ads->Ad_Show({}, {}, FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "continue"));
    GameRoot::Instance->gamecontinuefree = true;
    s.backend.Step(120);  // the countdown has ended; the screen waits for its close button
    engine::GameObject* close = engine::GameObject::Find("AdStandIn/Frame/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(s.scene->mission->CSD->limit_Move, moves) << "nothing is paid while the screen is up";
    // A touch on the board under the advertisement reaches nothing of the game.
    engine::GameObject* under = engine::InputEvents::ObjectAt(gametest::CellOnScreen(*s.scene, 4, 4));
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->name(), "Dim");
    // The close button, touched where the player sees it.
    const engine::Vector3 at = s.scene->uiCamera->WorldToScreenPoint(close->transform()->position());
    s.backend.Click(engine::Vector2(at.x, at.y));
    s.backend.Step(5);
    EXPECT_EQ(engine::AdStandInScreen::Instance.get(), nullptr);
    EXPECT_GT(s.scene->mission->CSD->limit_Move, moves);
    EXPECT_FALSE(Popup_Manager::INSTANCE()->IsOpen(AdManager::ContinuePopup)) << "the continue popup was closed";
}

}  // namespace
