// Rewarded videos through the facade and each backend over its stand-in SDK: a video
// watched to the end pays once on a later frame (the second backend reports not-paid at the
// close first), one closed early pays nothing, the game is paused under the advertisement,
// late and repeated SDK reports pay nothing more, a backend that never reports the end is
// given up, and failures reach the player as notices.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/sdk/SdkEvents.h"
#include "platform/sdk/ads/MediationAdsStandIn.h"
#include "meta/NoticePop.h"
#include "platform/ui/UILabel.h"
#include "shell/stage/Popup_Manager.h"

namespace {

using engine::StandInAdUnit;
using Play = engine::StandInAdUnit::Play;

struct Case {
    const char* backend;
    Play play;
    std::vector<bool> replies;  // what the requester hears, in order
};

TEST(AdReward, EachBackendPaysAWatchedVideoOnceAndASkippedOneNever) {
    const Case cases[] = {
        {"mopub", Play::Watch, {true}},
        {"admob", Play::Watch, {false, true}},  // the close comes before the reward
        {"audience", Play::Watch, {true}},
        {"mopub", Play::Skip, {false}},
        {"admob", Play::Skip, {false}},
        {"audience", Play::Skip, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.backend) + (c.play == Play::Watch ? " watched" : " skipped"));
        adtest::AdScene s(c.backend, c.play);
        ASSERT_TRUE(s.ads->IsAdReady());
        const int asked = engine::Time::frameCount();
        ASSERT_TRUE(s.Request());
        EXPECT_TRUE(s.ads->IsAdPlaying);
        EXPECT_TRUE(s.replies.empty()) << "nothing is answered inside the request";
        EXPECT_FALSE(s.Request()) << "a second request while the video plays is refused";
        // The game stands still under the advertisement.
        s.backend.Step(3);
        ASSERT_NE(engine::AdStandInScreen::Instance.get(), nullptr);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_TRUE(engine::InputEvents::paused());
        s.backend.Step(120);
        EXPECT_EQ(engine::AdStandInScreen::Instance.get(), nullptr);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(engine::InputEvents::paused());
        EXPECT_FALSE(s.ads->IsAdPlaying);
        std::vector<bool> heard;
        for (const adtest::Reply& r : s.replies) {
            heard.push_back(r.paid);
            EXPECT_GT(r.frame, asked);
        }
        EXPECT_EQ(heard, c.replies);
        // Whatever the SDKs report later, this video is answered.
        AdManager::GameReward();
        AdManager::CancelAD();
        s.backend.Step(2);
        EXPECT_EQ(s.replies.size(), c.replies.size());
        EXPECT_TRUE(s.notices.empty());
    }
}

TEST(AdReward, TheNextVideoIsAskedForAfterEachCloseAndPaysItsOwnRequester) {
    adtest::AdScene s("mopub");
    ASSERT_TRUE(s.Request());
    s.backend.Step(120);
    ASSERT_EQ(s.Paid(), 1);
    s.backend.Step(5);  // requested again on the frame after the close, loaded soon after
    ASSERT_TRUE(s.ads->IsAdReady());
    int second = 0;
    ASSERT_TRUE(s.ads->Ad_Show([&](bool paid) { second += paid ? 1 : 0; }, {}, FB_EVENT_NAME::NONE,
                               FB_EVENT_PARAM_NAME::NONE, "freecoin"));
    s.backend.Step(120);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(s.Paid(), 1) << "the first requester is not paid for the second video";
}

TEST(AdReward, WithoutAReadyVideoThePlayerIsToldAndTheNoticeAnswersTheRequester) {
    adtest::AdScene s("admob,mopub", Play::Watch, "mopub", /*loadFails=*/true);
    EXPECT_FALSE(s.ads->IsAdReady());
    EXPECT_FALSE(s.Request());
    ASSERT_EQ(s.notices.size(), 1u);
    EXPECT_EQ(s.notices[0].text, "No video is available right now. Please try again later.");
    s.notices[0].confirm();
    s.notices[0].cancel();
    EXPECT_EQ(s.noticeAnswers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(s.replies.empty());
    // With no notice answer given, the notice only closes.
    EXPECT_FALSE(s.ads->Ad_Show({}, {}, FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "rewardbox"));
    ASSERT_EQ(s.notices.size(), 2u);
    s.notices[1].confirm();
    s.notices[1].cancel();
    EXPECT_EQ(s.noticeAnswers.size(), 2u);
}

TEST(AdReward, TheNoticePopupTellsThePlayerAndItsButtonsAnswer) {
    adtest::AdScene s("mopub", Play::Watch, "mopub", /*loadFails=*/true);
    AdShell::ShowNotice = {};  // the game's own notice popup
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    for (const bool confirm : {true, false}) {
        EXPECT_FALSE(s.Request());
        s.backend.Step(20);
        ASSERT_TRUE(popups->IsShown(AdManager::NoticePopup));
        NoticePop* notice = popups->Popup<NoticePop>(AdManager::NoticePopup);
        EXPECT_EQ(notice->notice_txt->text(), "No video is available right now. Please try again later.");
        if (confirm) {
            notice->ButtonClick();
        } else {
            notice->BackButtonClick();
        }
        s.backend.Step(60);
        EXPECT_FALSE(popups->IsOpen(AdManager::NoticePopup));
    }
    EXPECT_EQ(s.noticeAnswers, (std::vector<bool>{true, false}));
}

TEST(AdReward, AVideoThatCannotPlayIsToldAndAnsweredUnpaid) {
    adtest::AdScene s("mopub", Play::Fail);
    ASSERT_TRUE(s.Request());
    s.backend.Step(3);
    EXPECT_FALSE(s.ads->IsAdPlaying);
    ASSERT_EQ(s.notices.size(), 1u);
    EXPECT_EQ(s.notices[0].text, "The video could not be played. Please try again later.");
    ASSERT_EQ(s.replies.size(), 1u);
    EXPECT_FALSE(s.replies[0].paid);
    // Asked again 10 s later.
    auto* sdk = engine::MediationAdsStandIn::Current();
    const int loads = sdk->unit(engine::AdFormat::Rewarded, "mediation-reward")->loadsRequested();
    s.backend.Step(9 * 60);
    EXPECT_EQ(sdk->unit(engine::AdFormat::Rewarded, "mediation-reward")->loadsRequested(), loads);
    s.backend.Step(2 * 60);
    EXPECT_EQ(sdk->unit(engine::AdFormat::Rewarded, "mediation-reward")->loadsRequested(), loads + 1);
}

TEST(AdReward, APlayingFlagWithoutAnEndIsGivenUpAfterTheTimeOut) {
    engine::Settings::Set("ads.playing_timeout_seconds", "3");
    adtest::AdScene s("audience", Play::NoClose);
    engine::Settings::Set("ads.playing_timeout_seconds", "3");
    engine::Log::Capture log;
    ASSERT_TRUE(s.Request());
    s.backend.Step(90);  // the video ran to its end; its screen went, no close was reported
    EXPECT_EQ(engine::AdStandInScreen::Instance.get(), nullptr);
    EXPECT_TRUE(s.ads->IsAdPlaying);
    s.backend.Step(3 * 60 + 2);
    EXPECT_FALSE(s.ads->IsAdPlaying);
    EXPECT_TRUE(log.Contains("no end reported for the video", engine::LogLevel::Warning));
    ASSERT_EQ(s.replies.size(), 1u);
    EXPECT_FALSE(s.replies[0].paid);
    EXPECT_FALSE(s.Request()) << "no video is loaded yet, and the request is not refused as playing";
    EXPECT_EQ(s.notices.size(), 1u);
}

TEST(AdReward, AStrayRewardWithoutARequestPaysNothing) {
    adtest::AdScene s("mopub");
    int worldMap = 0;
    AdShell::WorldMapVideoReward = [&] { ++worldMap; };
    engine::Log::Capture log;
    AdManager::GameReward();
    EXPECT_EQ(worldMap, 0);
    EXPECT_TRUE(log.Contains("without a video waiting", engine::LogLevel::Warning));
    // A request without a callback is the world map's free gold.
    ASSERT_TRUE(s.ads->Ad_Show({}, {}, FB_EVENT_NAME::NONE, FB_EVENT_PARAM_NAME::NONE, "freecoin"));
    s.backend.Step(120);
    EXPECT_EQ(worldMap, 1);
    AdManager::GameReward();
    EXPECT_EQ(worldMap, 1);
}

}  // namespace
