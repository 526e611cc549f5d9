// What the backends do on their own: the second backend's native panels (filled and sized
// from a loaded native ad, hidden without one) and banner height, the third backend's
// readiness and reload after each close, the mediation backend's interstitial reload 30 s
// after it was dismissed.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/sdk/ads/MediationAdsStandIn.h"
#include "platform/sdk/ads/MobileAdsStandIn.h"
#include "services/AdMob_Manager.h"
#include "services/NativeAD.h"

namespace {

using Play = engine::StandInAdUnit::Play;

// A native ad panel built by hand: a NativeAD component on the parent, with its pictures, labels
// and click object as children wired straight into its fields. The struct only points at the
// component and destroys nothing itself.
struct Panel {
    explicit Panel(engine::GameObject* parent) {
        auto widget = [parent](const char* name) { return engine::GameObject::Create(name, parent); };
        ad = parent->AddComponent<NativeAD>();
        ad->_Main_Texture = widget("Image")->AddComponent<engine::UISprite>();
        // The starting size matters, because the tests compare the width after Init with these 200
        // units.
        ad->_Main_Texture->SetDimensions(200, 200);
        ad->_Icon_Texture = widget("Icon")->AddComponent<engine::UISprite>();
        ad->_AdChoiceLogo_Texture = widget("Logo")->AddComponent<engine::UISprite>();
        ad->_HeadLine_Label = widget("Headline")->AddComponent<engine::UILabel>();
        ad->_Body_Label = widget("Body")->AddComponent<engine::UILabel>();
        ad->_Button_Label = widget("Button")->AddComponent<engine::UILabel>();
        ad->_ClickCallbackObj = widget("Click");
    }
    NativeAD* ad;
};

TEST(AdBackends, NativePanelsShowOnlyALoadedAdAndNarrowForTallPictures) {
    adtest::AdScene s("admob");
    Panel panel(engine::GameObject::Create("ContinueNative"));
    panel.ad->Init(NativePanelType::GameContinue, true);
    EXPECT_FALSE(panel.ad->_Main_Texture->gameObject()->activeSelf()) << "hidden before any native ad has loaded";
    EXPECT_FALSE(panel.ad->_ClickCallbackObj->activeSelf());

    struct Case {
        int w, h, width;
    };
    // A 300x600 picture fitted to the height of 200 is 200 * 300 / 600 = 100 wide. A 600x314 one
    // would need about 382, more than the panel has, so the width stays 200.
    for (const Case c : {Case{300, 600, 100}, Case{600, 314, 200}}) {
        engine::MobileAdsStandIn::Current()->nativeImage = {"ui_panel", c.w, c.h};
        AdMob_Manager::Instance->LoadCustomeNativeTemplateAD();
        // The load answers during these frames, so Init must come after them to find the ad.
        s.backend.Step(2);
        // The tall picture has narrowed the sprite to 100; without this reset the wide case would
        // start from that width.
        panel.ad->_Main_Texture->SetDimensions(200, 200);
        panel.ad->Init(NativePanelType::GameContinue, true);
        EXPECT_TRUE(panel.ad->_Main_Texture->gameObject()->activeSelf());
        EXPECT_TRUE(panel.ad->_ClickCallbackObj->activeSelf());
        EXPECT_EQ(panel.ad->_Main_Texture->width(), c.width) << c.w << "x" << c.h;
        EXPECT_EQ(panel.ad->_HeadLine_Label->text(), "Sweet Match");
    }
    // A click object the SDK refuses hides the panel again.
    engine::MobileAdsStandIn::Current()->registerFails = true;
    // The last pass left the panel visible, so finding it hidden below shows that the refused
    // registration hid it, although an ad had loaded.
    AdMob_Manager::Instance->LoadCustomeNativeTemplateAD();
    s.backend.Step(2);
    engine::Log::Capture log;
    panel.ad->Init(NativePanelType::GameContinue, true);
    EXPECT_FALSE(panel.ad->_Main_Texture->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("RegisterCallToActionGameObject Err: Click_GameContinue", engine::LogLevel::Error));
}

TEST(AdBackends, TheSecondBackendsBannerHeightFollowsTheScreensDensity) {
    // Heights are scaled by 1136 over the screen height: 88.75 is 150 * 1136 / 1920, and the next
    // result is 97.625. A density of zero gives a height of zero.
    EXPECT_FLOAT_EQ(AdMob_Manager::BannerHeight(1920.0f, 480.0f), 88.75f);
    EXPECT_FLOAT_EQ(AdMob_Manager::BannerHeight(1280.0f, 160.0f), 110.0f * 1136.0f / 1280.0f);
    EXPECT_EQ(AdMob_Manager::BannerHeight(1280.0f, 0.0f), 0.0f);
    adtest::AdScene s("admob");
    EXPECT_FALSE(AdMob_Manager::Instance->isADTypeReady(AdManagerADType::Banner));
    EXPECT_FALSE(AdMob_Manager::Instance->isADTypeReady(AdManagerADType::NotDefined));
}

TEST(AdBackends, TheThirdBackendAnswersBannersAndReloadsASecondAfterEachClose) {
    adtest::AdScene s("audience", Play::Skip);
    FaceBookAds_Manager* fb = FaceBookAds_Manager::Instance;
    // Unlike the second backend, this one answers true for a banner and for an undefined type. The
    // interstitial is the type it reports as not ready.
    EXPECT_TRUE(fb->isADTypeReady(AdManagerADType::Banner));
    EXPECT_TRUE(fb->isADTypeReady(AdManagerADType::NotDefined));
    EXPECT_FALSE(fb->isADTypeReady(AdManagerADType::Interstitial));
    ASSERT_TRUE(fb->isADTypeReady(AdManagerADType::Reward));
    // Read before the request, so that a later difference can only come from the reload.
    const int made = engine::AudienceAdsStandIn::Current()->created;
    ASSERT_TRUE(s.Request());
    s.backend.Step(40);  // closed early: not paid at once
    ASSERT_EQ(s.replies.size(), 1u);
    EXPECT_FALSE(s.replies[0].paid);
    EXPECT_EQ(engine::AudienceAdsStandIn::Current()->created, made) << "the new video comes a second later";
    // At 60 frames a second the close fell within the first 40 frames, so its one-second delay
    // ends by frame 100, and these steps reach 102. The few frames after that let the new video
    // load.
    s.backend.Step(62);
    EXPECT_EQ(engine::AudienceAdsStandIn::Current()->created, made + 1);
    s.backend.Step(3);
    EXPECT_TRUE(fb->isADTypeReady(AdManagerADType::Reward));
    EXPECT_EQ(s.replies.size(), 1u) << "the screen's end after the close adds nothing";
}

TEST(AdBackends, TheMediationInterstitialIsAskedForAgain30SecondsAfterItsClose) {
    adtest::AdScene s("mopub", Play::Watch);
    auto* unit = engine::MediationAdsStandIn::Current()->unit(engine::AdFormat::Interstitial, "mediation-interstitial");
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(unit->IsLoaded());
    AdManager::FullAd_Show();
    s.backend.Step(70);  // shown for a second, closed
    // Counted after the close, so the load that served this showing is already included.
    const int loads = unit->loadsRequested();
    // The one-second ad closes around frame 60, so about 1750 frames have passed since then, short
    // of the 1800 that make 30 s. The 120 frames further down carry the wait past that mark.
    s.backend.Step(29 * 60);
    EXPECT_EQ(unit->loadsRequested(), loads);
    s.backend.Step(2 * 60);
    EXPECT_EQ(unit->loadsRequested(), loads + 1);
    EXPECT_FALSE(s.ads->IsAdPlaying) << "interstitials never set the playing flag";
}

}  // namespace

namespace {

TEST(AdStandIn, AScreenWithoutItsCloseButtonClosesByItself) {
    // No AdScene is used here, so the test clears leftover static state itself before it creates a
    // backend.
    engine::StaticResets::RunAll();
    engine::HeadlessBackend backend;
    engine::AdStandInScreen::LayoutPath = "UI/NoSuchLayout";
    engine::Log::Capture log;
    std::vector<bool> closed;
    ASSERT_TRUE(engine::AdStandInScreen::Open(engine::AdStandInScreen::Kind::Rewarded, 1.0f,
                                              {.countdownEnded = {}, .closed = [&](bool watched) { closed.push_back(watched); }}));
    // The path is static and would otherwise carry over to later tests; the screen has already
    // been opened with the missing layout.
    engine::AdStandInScreen::LayoutPath = "UI/AdStandIn";
    EXPECT_TRUE(log.Contains("has no close button", engine::LogLevel::Error));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Game time stands still while the screen is up, yet the one-second countdown must still end
    // within these 70 frames, so it cannot depend on scaled time.
    backend.Step(70);
    // Comparing the whole list checks two things: the callback ran exactly once, and it reported
    // the video as watched.
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
