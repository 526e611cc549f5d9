// The start-up road inside the game scene: the title's ten-step loading (one step a frame,
// the bar in sixths, the tap line at the end), the landing by the save, the ratio setting,
// the GDPR country test, the advertisement timers of a second load and the achievements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "meta/StageItemManager.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/SceneManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/GameLibrary.h"
#include "shell/GameManager.h"
#include "shell/StageRunner.h"
#include "shell/StartupMarker.h"
#include "shell/UI_Main.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "support/Recorded.h"

namespace {

// Drives the game scene on a headless backend, a few frames or seconds at a time, and reads the
// outcome from the game manager, the title and the stage runner. Stored preferences go in before
// Enter, so that loading finds them; Enter then makes the marker and loads the scene, ten frames
// finish the loading, and the tap on the title chooses where the player lands. The second fixture
// further down skips the title and works on the game manager directly. Both borrow raw pointers
// from the loaded scene.
class StartupTest : public ::testing::Test {
protected:
    // The game scene as the logo scene leaves it: with the start-up marker.
    void Enter(int startStage = 0) {
        // Seeded before the load, so that random draws made while the scene comes up repeat from
        // run to run.
        engine::Random::InitState(gametest::kSeed);
        GameLibrary::Register();
        StartupMarker::Create(startStage);
        engine::SceneManager::LoadSceneNow(GameScene::SceneName);
        // Offline (set after the load, whose static resets forget it): no time server.
        engine::DeviceInfo::SetOnlineOverride(false);
        scene = GameScene::Instance;
        // ASSERT_NE returns from Enter alone, which is why Enter has to be void; the calling test
        // body still runs on.
        ASSERT_NE(scene, nullptr);
        game = scene->game.get();
        title = scene->title.get();
    }
    // The override is static and would outlive this test, so nullopt takes it away again.
    void TearDown() override { engine::DeviceInfo::SetOnlineOverride(std::nullopt); }

    // Members are destroyed in reverse order, so the backend goes before run does.
    gametest::FreshRun run;
    engine::HeadlessBackend backend;
    GameScene* scene = nullptr;
    GameManager* game = nullptr;
    UI_Main* title = nullptr;
};

TEST_F(StartupTest, TheTenLoadingStepsRunOneAFrameAndFillTheBarBySixths) {
    Enter();
    EXPECT_EQ(game->GetGameState(), GAMESTATE::Main);
    std::vector<float> fills;
    std::vector<bool> tapLine;
    for (int frame = 1; frame <= 10; ++frame) {
        backend.Step(1);
        // After frame 1 the counter reads 0 and after frame 9 it reads 8. The tenth frame ends at
        // 10, so 9 is not seen between frames.
        EXPECT_EQ(game->loadingStep(), frame <= 9 ? frame - 1 : 10) << frame;
        fills.push_back(title->Progress_bar->fillAmount());
        tapLine.push_back(title->Porcess_txt->gameObject()->activeSelf());
    }
    // Frame 5 shows 5/6 and frame 6 a full bar; the last four steps run behind it.
    const std::vector<float> sixths = {1 / 6.f, 2 / 6.f, 3 / 6.f, 4 / 6.f, 5 / 6.f, 1, 1, 1, 1, 1};
    for (std::size_t i = 0; i < sixths.size(); ++i) EXPECT_FLOAT_EQ(fills[i], sixths[i]) << i;
    // The tap line comes on in the same frame as the full bar, four frames before loadingEnded is
    // checked.
    EXPECT_EQ(tapLine, (std::vector<bool>{false, false, false, false, false, true, true, true, true, true}));
    EXPECT_EQ(title->Porcess_txt->text(), "Tap to start");
    EXPECT_TRUE(title->loadingEnded());
    EXPECT_EQ(scene->sound->CurrentBGM(), "intro_bgm");
    EXPECT_EQ(game->GetGameState(), GAMESTATE::Main);  // waits for the tap
    EXPECT_NE(StartupMarker::instance.get(), nullptr) << "the marker lives until the landing";
}

TEST_F(StartupTest, TheFirstPlayLandsInStageOneWithTwoOfEachBooster) {
    // A stored 7 shows that the first play sets the count instead of keeping it or adding to it:
    // the result is 2, not 7 or 9. No first-play flag is stored, so it takes its default, true.
    SecurityPlayerPrefs::SetInt("MyItem0", 7);
    Enter();
    backend.Step(10);
    title->OnTapToStart();
    EXPECT_EQ(game->GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_TRUE(StageItemManager::Instance()->nextplaychk);
    EXPECT_EQ(game->m_GameData.MyItemCnt, (std::vector<std::int32_t>{2, 2, 2}));
    // The goal popup stands between the landing and the play. The lambda lets the helper step this
    // fixture's backend while it closes the popup.
    gametest::CloseGoalPopup(*scene, [&](int n) { backend.Step(n); });
    // Asserted, so that the stage number below is read from a runner that is really playing.
    ASSERT_TRUE(backend.RunUntil([&] { return scene->runner->IsPlaying(); }, 5.0f));
    EXPECT_EQ(scene->runner->Stage(), 1);
    EXPECT_FALSE(title->gameObject()->activeSelf());
    EXPECT_FALSE(game->loading);
}

TEST_F(StartupTest, ALaterPlayLandsOnTheWorldMapInTheStoredLanguage) {
    // The key must be spelled exactly as the save spells it. Under another spelling the flag would
    // fall back to true and the tap would land in stage one.
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    SecurityPlayerPrefs::SetInt("CurrenLanguage", 2);
    Enter();
    title->OnTapToStart();  // before the end of loading: nothing
    backend.Step(10);
    // Checked before the second tap: the stored 2 has become JA by the end of loading, not through
    // the landing.
    EXPECT_EQ(TableDataManager::Instance()->currentLanguage, TableDataManager::Language::JA);
    title->OnTapToStart();
    EXPECT_EQ(game->GetGameState(), GAMESTATE::WorldMap);
    EXPECT_FALSE(game->loading);
    EXPECT_FALSE(title->gameObject()->activeSelf());
    EXPECT_TRUE(scene->worldMap->gameObject()->activeSelf());
}

TEST_F(StartupTest, TheStageAskedForIsWhereTheTapLands) {
    // The 5 travels through the marker. With the default 0 the same first play lands in stage 1,
    // as the test of the first play shows.
    Enter(5);
    backend.Step(10);
    title->OnTapToStart();
    gametest::CloseGoalPopup(*scene, [&](int n) { backend.Step(n); });
    ASSERT_TRUE(backend.RunUntil([&] { return scene->runner->IsPlaying(); }, 5.0f));
    EXPECT_EQ(scene->runner->Stage(), 5);
}

TEST_F(StartupTest, OfflineTheDailyWindowsAreNotCheckedAndTheFlagsAreCleared) {
    Enter();
    // Both flags are raised first; otherwise a false afterwards could be just their starting
    // value.
    game->dailyrewardchk = true;
    game->m_adsRewardchk = true;
    bool ended = false;
    // No frame is stepped before the check, so the callback has to run before GetCurrentTime
    // returns. A caller waiting for it is not left hanging when offline.
    game->GetCurrentTime([&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_FALSE(game->dailyrewardchk);
    EXPECT_FALSE(game->m_adsRewardchk);
    EXPECT_FALSE(SecurityPlayerPrefs::HasKey("HotTimeDay"));
}

TEST_F(StartupTest, TheRatioSettingByScreenShape) {
    Enter();
    struct Case {
        float w, h;
        bool wide, ultra, ultraS;
        float anchorScale;
    };
    // Height over width decides. 2.2 sets both ultra flags, 2.0 just the first, and 1.9 the wide
    // flag instead. 1.6 and 1.3 set none, but 1.3 shrinks the top anchor to 0.8.
    const Case cases[] = {
        {1000, 2200, false, true, true, 1.0f},  {1000, 2000, false, true, false, 1.0f},
        {1000, 1900, true, false, false, 1.0f}, {1000, 1300, false, false, false, 0.8f},
        {1000, 1600, false, false, false, 1.0f},
    };
    for (const Case& c : cases) {
        // The flags are static and the scale stays on the transform, so both are reset for each
        // case. Otherwise the 0.8 from the 1300 case could show up in the 1600 one.
        UI_Main::ResetStatics();
        title->Top_Anchor->transform()->localScale = engine::Vector3(1, 1, 1);
        title->SetRatioScale(c.w, c.h);
        EXPECT_EQ(UI_Main::_IsWideRatio, c.wide) << c.h;
        EXPECT_EQ(UI_Main::_isUtraWideRatio, c.ultra) << c.h;
        EXPECT_EQ(UI_Main::_isUtraWideRatio_S, c.ultraS) << c.h;
        EXPECT_FLOAT_EQ(title->Top_Anchor->transform()->localScale.x, c.anchorScale) << c.h;
    }
}

// CheckGDPR is static and needs no scene, hence the plain TEST. It accepts a three-letter and a
// two-letter code, while lower case and an empty code count as outside.
TEST(StartupGdpr, CountryCodesAreComparedExactly) {
    EXPECT_TRUE(UI_Main::CheckGDPR("GBR"));
    EXPECT_TRUE(UI_Main::CheckGDPR("DE"));
    EXPECT_FALSE(UI_Main::CheckGDPR("gb"));
    EXPECT_FALSE(UI_Main::CheckGDPR(""));
    EXPECT_FALSE(UI_Main::CheckGDPR("US"));
}

// Loads the scene without making a start-up marker and steps one frame, so a test can call the
// game manager at once.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(gametest::kSeed);
        scene = GameScene::LoadNow();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // null pointers.
        ASSERT_NE(scene, nullptr);
        game = scene->game.get();
        backend.Step(1);
    }
    gametest::FreshRun run;
    engine::HeadlessBackend backend;
    GameScene* scene = nullptr;
    GameManager* game = nullptr;
};

TEST_F(GameManagerTest, SwitchingToTheScreenShownOnlyRepeatsTheScenery) {
    game->SetGameState(GAMESTATE::WorldMap);
    UI_Base* map = game->m_CrruntUI;
    EXPECT_EQ(map, scene->worldMap.get());
    EXPECT_FALSE(scene->hud->gameObject()->activeSelf());
    // Hidden by hand as a probe: had the repeated state shown its screen again, the map would be
    // active after the next call.
    map->gameObject()->SetActive(false);  // a repeat does not show it again
    game->SetGameState(GAMESTATE::WorldMap);
    EXPECT_FALSE(map->gameObject()->activeSelf());
    // A different state does show its screen, which sets the real switch apart from the repeat.
    game->SetGameState(GAMESTATE::CarPort);
    EXPECT_TRUE(scene->carPort->gameObject()->activeSelf());
    EXPECT_EQ(game->GetGameState(), GAMESTATE::CarPort);
}

// A second load of the save (a cloud load) restarts the advertisement timers instead of
// adding a second pair: the flags come 120 s after the later start.
TEST_F(GameManagerTest, ASecondLoadOfTheSaveRestartsTheAdvertisementTimers) {
    game->GameSetting();
    backend.StepSeconds(60.0f);
    game->GameSetting();
    // 121 s after the first start but 61 s after the second. Flags that are still false prove that
    // the first pair of timers is gone.
    backend.StepSeconds(61.0f);
    EXPECT_FALSE(game->m_gameresult_add_displaychk);
    EXPECT_FALSE(game->m_add_displaychk);
    // Now 121 s after the second start, one second past the limit, so both flags must be up.
    backend.StepSeconds(60.0f);
    EXPECT_TRUE(game->m_gameresult_add_displaychk);
    EXPECT_TRUE(game->m_add_displaychk);
}

TEST_F(GameManagerTest, AchievementsUnlockOneAtATimeAndOnlyWhenSignedIn) {
    // The thresholds come from this table, so it is loaded before the save is set up and before
    // the next values are asked for.
    TableDataManager::Instance()->Load_Achivement();
    game->GameSetting();
    std::vector<std::string> reported;
    GameManager::ReportProgress = [&](const std::string& id, double) { reported.push_back(id); };
    GameManager::AchievementIds = {{"stage0", "stage1", "stage2"}};
    const int first = game->AcvNextStage;
    ASSERT_GT(first, 0);
    // The threshold for index 1, one past the starting index, so this single value satisfies the
    // first two achievements together.
    const int second = game->GPGS_AchievemenetNextValue(AchievementType::Stage, 1);
    game->GPGS_AchivenmentCompare(AchievementType::Stage, second);  // not signed in
    EXPECT_TRUE(reported.empty());
    game->m_GameData.LoginChk = true;
    // The same value is passed again and again. Signed out it reports nothing; signed in, the
    // first call reports stage0 and the next one stage1.
    game->GPGS_AchivenmentCompare(AchievementType::Stage, second);  // passes two thresholds
    EXPECT_EQ(reported, std::vector<std::string>{"stage0"});
    game->GPGS_AchivenmentCompare(AchievementType::Stage, second);
    EXPECT_EQ(reported, (std::vector<std::string>{"stage0", "stage1"}));
    // The stored index has moved on once per unlock, from 0 to 2.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("AcvStageIndex", 0), 2);
    // Both hooks are static, and the lambda holds a reference to the local list, so they must be
    // cleared before this test returns.
    GameManager::ReportProgress = nullptr;
    GameManager::AchievementIds.clear();
}

// Closing a full popup to the map on the first play reads the stored first-play flag: the
// result's exit stores it cleared while the save in memory still says first play, and that
// exit goes back to the map rather than on to the next stage.
TEST_F(GameManagerTest, TheCloseToTheMapReadsTheStoredFirstPlayFlag) {
    gametest::StartAndPlay(*scene, [&](int n) { backend.Step(n); }, 1);
    ASSERT_TRUE(backend.RunUntil([&] { return scene->runner->IsPlaying(); }, 5.0f));
    // Memory and store are made to disagree on purpose. Reading the flag in memory would lead on
    // to the next stage, reading the stored one leads to the map.
    game->m_GameData.GamePlayFirst = true;
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    Popup_Manager* popups = scene->popups.get();
    popups->popup_index = 17;
    popups->Popup_Push();
    backend.Step(14);
    popups->Popup<Parent_Pop>(17)->MoveToBottom();
    // MoveToBottom takes some frames, so the state is read once the popup has left the stack.
    ASSERT_TRUE(backend.RunUntil([&] { return popups->popup_stack.empty(); }, 2.0f));
    EXPECT_EQ(game->GetGameState(), GAMESTATE::WorldMap);
    EXPECT_FALSE(scene->field->activeSelf());
}

}  // namespace
