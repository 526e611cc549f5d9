// Interstitials paced by the popup stack through the facade: after a stage, when the pause
// popup opens and when the player comes back to the map, from ten cleared stages on, never
// with advertisements removed or over a playing video, once per 120 s timer; each is counted
// and logged, and one that is not ready shows nothing and logs nothing. The stand-in's
// pause and resume around a rewarded video never open the pause popup.
#include <gtest/gtest.h>

#include <fstream>

#include "ads_fixture.h"
#include "meta/StageItemManager.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "shell/GameManager.h"
#include "shell/StageRunner.h"
#include "shell/stage/Popup_Manager.h"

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
        StageItemManager::Instance()->CurrentStage = 10;
        popups = Popup_Manager::INSTANCE();
        game = GameManager::Instance;
        game->m_gameresult_add_displaychk = true;  // both timers have run out
        game->m_add_displaychk = true;
    }
    bool Showing() const { return engine::AdStandInScreen::Instance.get() != nullptr; }
    void Close() {
        ASSERT_TRUE(Showing());
        engine::AdStandInScreen::Instance->OnClickClose();
        backend.Step(2);
    }
    Popup_Manager* popups = nullptr;
    GameManager* game = nullptr;
};

TEST(AdPacing, EachTimerAllowsOneInterstitialAndStartsAgain) {
    Paced p;
    p.popups->adddisplaysetting();  // a stage ends: one
    EXPECT_TRUE(p.Showing());
    EXPECT_EQ(p.game->m_fulladdisplaycnt, 1);
    p.Close();
    p.popups->adddisplaysetting();  // the next stage ends at once: none
    EXPECT_FALSE(p.Showing());

    // The pause popup's timer is its own, but the interstitial was dismissed just now and
    // is asked for again only 30 s later: counted, nothing shown, nothing logged.
    p.popups->ResumeAdsChk();
    EXPECT_EQ(p.game->m_fulladdisplaycnt, 2);
    EXPECT_FALSE(p.Showing());
    EXPECT_EQ(InterstitialEvents(), 1);

    p.backend.Step(121 * 60);  // both timers run out again
    EXPECT_TRUE(p.game->m_gameresult_add_displaychk);
    p.popups->adddisplaysetting();
    EXPECT_TRUE(p.Showing());
    p.Close();
    EXPECT_EQ(InterstitialEvents(), 2);
}

TEST(AdPacing, NoInterstitialBeforeTenStagesWithAdsRemovedOrOverAVideo) {
    Paced p;
    StageItemManager::Instance()->CurrentStage = 9;
    p.popups->adddisplaysetting();
    p.popups->ResumeAdsChk();
    EXPECT_EQ(p.game->m_fulladdisplaycnt, 0);
    StageItemManager::Instance()->CurrentStage = 10;

    p.game->m_GameData.AdsFreeChk = true;
    p.popups->adddisplaysetting();
    p.popups->ResumeAdsChk();
    EXPECT_EQ(p.game->m_fulladdisplaycnt, 0);
    p.game->m_GameData.AdsFreeChk = false;

    ASSERT_TRUE(p.Request());
    ASSERT_TRUE(p.ads->IsAdPlaying);
    p.popups->adddisplaysetting();
    p.popups->ResumeAdsChk();
    EXPECT_EQ(p.game->m_fulladdisplaycnt, 0);
    EXPECT_EQ(InterstitialEvents(), 0);
}

TEST(AdPacing, TheSecondBackendsVideoSkipsTheNextResumeInterstitial) {
    adtest::AdScene s("admob", engine::StandInAdUnit::Play::Watch);
    GameManager* game = GameManager::Instance;
    StageItemManager::Instance()->CurrentStage = 10;
    ASSERT_TRUE(s.Request());
    EXPECT_TRUE(game->freemovechk);
    s.backend.Step(120);
    ASSERT_EQ(s.Paid(), 1);
    game->m_add_displaychk = true;
    Popup_Manager::INSTANCE()->ResumeAdsChk();
    EXPECT_FALSE(game->freemovechk);
    EXPECT_EQ(game->m_fulladdisplaycnt, 0) << "skipped once";
    EXPECT_EQ(engine::AdStandInScreen::Instance.get(), nullptr);
}

TEST(AdPacing, TheAdvertisementsPauseAndResumeOpenNoPausePopupInAStage) {
    for (const char* backend : {"mopub", "admob", "audience"}) {
        SCOPED_TRACE(backend);
        adtest::AdScene s(backend, engine::StandInAdUnit::Play::Watch);
        s.scene->runner->GameStart(1);
        s.backend.Step(90);
        Popup_Manager* popups = Popup_Manager::INSTANCE();
        ASSERT_FALSE(popups->IsOpen(PopupType::Pause));
        ASSERT_TRUE(s.Request());
        s.backend.Step(150);
        EXPECT_EQ(s.Paid(), 1);
        EXPECT_FALSE(popups->IsOpen(PopupType::Pause));
    }
}

}  // namespace
