// When interstitials show: the end-of-stage and the return/pause timers of 120 s each, from
// ten cleared stages on, never with advertisements removed, never while a video plays, once
// per timer; the interstitial is counted and logged, and an interstitial backend that is
// not ready shows nothing and logs nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "ads_fixture.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "services/AdPacing.h"
#include "shell/stage/GameRoot.h"

namespace {

int InterstitialEvents() {
    std::ifstream in(engine::AnalyticsFile::File());
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        n += line.find("\"name\":\"AD\",\"param\":\"location\",\"value\":\"Interstitial\"") != std::string::npos ? 1 : 0;
    }
    return n;
}

struct Paced : adtest::AdScene {
    Paced() : adtest::AdScene("mopub", engine::StandInAdUnit::Play::Watch) {
        std::filesystem::remove(engine::AnalyticsFile::File());
        // The player closes the interstitials.
        engine::StandInAdUnit::ScriptFor(engine::AdFormat::Interstitial).play = engine::StandInAdUnit::Play::Player;
        pacing = AdPacing::Instance;
        AdPacing::TotalnowStage = [this] { return newest; };
        AdPacing::StackEmpty = [this] { return stackEmpty; };
        pacing->StartTimers(false);
    }
    // Seconds of game time, with no advertisement up.
    void Wait(float seconds) { backend.Step(static_cast<int>(seconds * 60.0f)); }
    // A rewarded video is playing.
    bool OnVideo() { return Request() && ads->IsAdPlaying; }
    bool Showing() const { return engine::AdStandInScreen::Instance.get() != nullptr; }
    void Close() {
        ASSERT_TRUE(Showing());
        engine::AdStandInScreen::Instance->OnClickClose();
        backend.Step(2);
    }
    AdPacing* pacing = nullptr;
    int newest = 10;
    bool stackEmpty = true;
};

TEST(AdPacing, EachTimerAllowsOneInterstitialPer120Seconds) {
    Paced p;
    p.pacing->adddisplaysetting();  // a stage ended before the first 120 s
    p.pacing->ResumeAdsChk();       // the pause popup opened
    EXPECT_FALSE(p.Showing());
    p.Wait(121);

    p.pacing->adddisplaysetting();  // a stage ends: one
    p.backend.Step(1);
    EXPECT_EQ(p.pacing->m_fulladdisplaycnt, 1);
    p.Close();
    p.pacing->adddisplaysetting();  // the next stage ends at once: none
    p.backend.Step(1);
    EXPECT_FALSE(p.Showing());

    // The return timer is its own: opening the pause popup now still shows one, but the
    // interstitial was dismissed 30 s ago at most, so none is ready yet.
    p.pacing->ResumeAdsChk();
    EXPECT_EQ(p.pacing->m_fulladdisplaycnt, 2);
    EXPECT_FALSE(p.Showing()) << "the dismissed interstitial is asked for again after 30 s";
    EXPECT_EQ(InterstitialEvents(), 1) << "an interstitial that is not ready is not logged";

    p.Wait(121);
    p.pacing->OnResumePauseChk(false);  // back in the app, outside a stage, nothing open
    p.backend.Step(1);
    EXPECT_TRUE(p.Showing());
    EXPECT_EQ(p.pacing->m_fulladdisplaycnt, 3);
    p.Close();
    p.pacing->OnResumePauseChk(false);  // back again at once: none
    EXPECT_EQ(p.pacing->m_fulladdisplaycnt, 3);
    EXPECT_EQ(InterstitialEvents(), 2);
}

TEST(AdPacing, NoInterstitialBeforeTenStagesWithAdsRemovedOrOverAVideo) {
    Paced p;
    p.Wait(121);
    p.newest = 9;
    p.pacing->adddisplaysetting();
    p.pacing->OnResumePauseChk(false);
    EXPECT_EQ(p.pacing->m_fulladdisplaycnt, 0);

    p.newest = 10;
    GameRoot::Instance->m_GameData.AdsFreeChk = true;
    p.pacing->adddisplaysetting();
    p.pacing->ResumeAdsChk();
    EXPECT_EQ(p.pacing->m_fulladdisplaycnt, 0);
    GameRoot::Instance->m_GameData.AdsFreeChk = false;

    p.stackEmpty = false;  // a popup is open when the player comes back
    p.pacing->OnResumePauseChk(false);
    EXPECT_EQ(p.pacing->m_fulladdisplaycnt, 0);
    p.stackEmpty = true;

    EXPECT_TRUE(p.OnVideo());
    p.pacing->adddisplaysetting();
    p.pacing->ResumeAdsChk();
    EXPECT_EQ(p.pacing->m_fulladdisplaycnt, 0);
}

TEST(AdPacing, AReturnFromTheSecondBackendsVideoSkipsOneInterstitial) {
    Paced p;
    p.Wait(121);
    p.pacing->freemovechk = true;
    EXPECT_FALSE(p.pacing->OnResumePauseChk(true));
    EXPECT_FALSE(p.pacing->freemovechk);
    EXPECT_FALSE(p.pacing->m_add_displaychk) << "its timer starts again";
    EXPECT_TRUE(p.pacing->OnResumePauseChk(true)) << "in a stage the stack goes on to its pause popup";
    EXPECT_EQ(p.pacing->m_fulladdisplaycnt, 0);
}

}  // namespace
