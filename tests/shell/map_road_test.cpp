// The road between the world map and a stage: the map is the screen root of the map state,
// the ways out of a stage's result, game-over and pause popups land on it (or go on to the
// next stage at once), and the flags the popups raise are the very ones the map reads.
#include <gtest/gtest.h>

#include <string>

#include "../services/ads_fixture.h"
#include "match/MissionManager.h"
#include "meta/StageItemManager.h"
#include "meta/UI_WorldMap.h"
#include "meta/WorldMapUI.h"
#include "meta/map/MapFlow.h"
#include "meta/map/ScrollStageItemData.h"
#include "platform/backend/HeadlessBackend.h"
#include "shell/GameManager.h"
#include "shell/StageRunner.h"
#include "shell/result/GameOverPop.h"
#include "shell/result/GameResultPop.h"
#include "shell/stage/GameContinuePop.h"
#include "shell/stage/PausePop.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/TutorialManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "storage/TimeManager.h"

namespace {

// The scene with progress up to stage `newest` (every earlier stage cleared with one star),
// past the first play, and stage `newest` started from its map button.
struct Road {
    // Builds the save first and opens the map last, because the map shows what Init reads from the
    // save. For newest = 3, stages 1 and 2 have one star each, MyStar is 2 and CurrentStage, the
    // last cleared stage, is 2, which leaves stage 3 as the one to play.
    explicit Road(int newest) : s("mopub") {
        TableDataManager* tables = TableDataManager::Instance();
        tables->Load_BuyGold();
        tables->Load_StartReward();
        tables->Load_LocalizingTable();
        game = s.scene->game.get();
        match = s.scene->match.get();
        popups = s.scene->popups.get();
        stages = StageItemManager::Instance();
        // The first-play flag is held both in the stored preferences and in the loaded game data,
        // so both are set. The key's spelling is the one the save uses.
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
        game->m_GameData.GamePlayFirst = false;
        game->m_GameData.CurrentStage = newest - 1;
        for (int n = 1; n < newest; ++n) game->m_GameData.SetBestStarCount(n, 1, false);
        game->m_GameData.MyStar = newest - 1;
        // Run after the progress fields are filled in; a later change to the save or to the gates
        // needs another Init to reach the stage records.
        stages->Init();
        game->SetGameState(GAMESTATE::WorldMap);
        // Gives the map a couple of frames to come up before a test acts on it.
        Step(2);
    }

    void Step(int n) { s.backend.Step(n); }
    // Taps the newest stage's button on the map and closes its goal popup.
    void PlayNewest() {
        stages->StartCurLevelStage();
        gametest::CloseGoalPopup(*s.scene, [this](int n) { Step(n); });
        ASSERT_TRUE(s.scene->runner->IsPlaying());
    }
    // Sets the score to the three-star mark before ending the stage, so a stage cleared this way
    // earns three stars. It returns a reference, and asserts need a void function, so a popup that
    // fails to show within ten seconds is recorded as a failure and the test goes on.
    GameResultPop& Clear() {
        match->GameScore = static_cast<int>(match->m_CSD->scoreStar3);
        match->SetMatchState(MatchState::GameClear);
        EXPECT_TRUE(s.backend.RunUntil([this] { return popups->IsShown(GameResultPop::Index); }, 10.0f));
        return *popups->Popup<GameResultPop>(GameResultPop::Index);
    }
    // Waits for the state change only. The map applies a fresh clear in the frames after it, so
    // callers step a little more before they read the records.
    bool OnMap(float seconds = 3.0f) {
        return s.backend.RunUntil([this] { return game->GetGameState() == GAMESTATE::WorldMap; }, seconds);
    }
    // Stages count from 1 and the list from 0: Record(3) reads entry 2. at() throws for a stage
    // outside the list.
    const ScrollStageItemData& Record(int stage) const { return *stages->StageDataList.at(static_cast<std::size_t>(stage - 1)); }

    // Owns the scene and the backend; the pointers below are borrowed from it or from singletons
    // and are valid only while it lives.
    adtest::AdScene s;
    GameManager* game = nullptr;
    MatchManager* match = nullptr;
    Popup_Manager* popups = nullptr;
    StageItemManager* stages = nullptr;
};

TEST(MapRoad, TheMapIsTheScreenRootOfTheMapState) {
    Road t(3);
    UI_WorldMap* map = UI_WorldMap::Instance;
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(t.game->Root(GAMESTATE::WorldMap), map);
    EXPECT_TRUE(map->gameObject()->activeSelf());
    t.PlayNewest();
    EXPECT_FALSE(map->gameObject()->activeSelf()) << "the stage's screen replaces the map";
    EXPECT_EQ(t.game->GetGameState(), GAMESTATE::ThreeMatch);
}

TEST(MapRoad, TheResultsMapButtonShowsTheStarsAndTheNextStageOpen) {
    Road t(3);
    t.PlayNewest();
    t.Clear().PlayExit();
    ASSERT_TRUE(t.OnMap());
    t.Step(5);
    EXPECT_EQ(t.Record(3).ClearState(), StageClearState::Completed);
    EXPECT_EQ(t.Record(3).AcquiredStar(), 3);
    EXPECT_EQ(t.Record(4).ClearState(), StageClearState::Playable);
    EXPECT_EQ(t.stages->TotalnowStage, 3);
    // The default of -1 cannot be mistaken for progress, so this also proves the value was written
    // to the save.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 3);
    EXPECT_EQ(t.s.scene->runner->Stage(), 3) << "the next stage waits on the map";
    EXPECT_EQ(t.game->GetGameState(), GAMESTATE::WorldMap);
    // The map lowers the flag once it has applied the clear; left up, the same clear would be
    // taken as new again.
    EXPECT_FALSE(t.game->newstageclear);
}

TEST(MapRoad, TheNextButtonGoesOnAtOnceUnlessAClosedGateHoldsTheNextStage) {
    struct Case {
        const char* name;
        int gateStars;  // stars the gate before stage 21 needs; 0: no gate
        bool onMap;
    };
    // Road(20) starts with 19 stars, and clearing stage 20 with three brings 22. A gate of 30
    // therefore stays closed, while one of 19 is open both before and after the clear.
    for (const Case& c : {Case{"no gate", 0, false}, Case{"closed gate", 30, true}, Case{"open gate", 19, false}}) {
        SCOPED_TRACE(c.name);
        Road t(20);
        // The tables are a singleton and keep the gate of the previous round, so each case starts
        // by emptying the list.
        TableDataManager::Instance()->m_GateWay.clear();
        if (c.gateStars > 0) TableDataManager::Instance()->m_GateWay = {{1, 21, c.gateStars, 1}};
        // The constructor already built the stage records with the old gates; building them again
        // makes this case's gate count.
        t.stages->Init();
        t.PlayNewest();
        t.Clear().nextlevelclick();
        if (c.onMap) {
            ASSERT_TRUE(t.OnMap());
            t.Step(5);
            EXPECT_EQ(t.Record(20).ClearState(), StageClearState::Completed);
            EXPECT_EQ(t.Record(21).ClearState(), StageClearState::Inaccessible) << "held by the gate";
            EXPECT_EQ(t.s.scene->runner->Stage(), 20);
            // Nothing is tapped here: the gate's popup comes up by itself once the map is reached.
            ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.popups->IsShown(UI_WorldMap::GateWayPopIndex); }, 3.0f));
        } else {
            ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.s.scene->runner->Stage() == 21; }, 3.0f));
            EXPECT_EQ(t.game->GetGameState(), GAMESTATE::ThreeMatch) << "the map is not shown";
            EXPECT_EQ(t.Record(20).ClearState(), StageClearState::Completed);
            EXPECT_EQ(t.stages->TotalnowStage, 20);
            // The clear has been applied and its flag lowered even though the map was never on
            // screen on this way.
            EXPECT_FALSE(t.game->newstageclear);
        }
    }
}

TEST(MapRoad, GameOverAndPauseQuitLandOnTheMapWithoutStartingAStage) {
    {
        // Each half has its own scope, so the first scene is torn down before the second one is
        // built.
        Road t(6);
        t.PlayNewest();
        // Set before the state change, since the failure handling starts from there and picks its
        // popup by the reason.
        t.s.scene->mission->m_FailType = FailType::ShufflingOver;
        t.match->SetMatchState(MatchState::GameFail);
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.popups->IsShown(GameOverPop::Index); }, 2.0f));
        t.popups->Popup<GameOverPop>(GameOverPop::Index)->GameoverExit();
        ASSERT_TRUE(t.OnMap());
        // Half a second or so of frames, enough for a stage start wrongly left pending by the exit
        // to show itself.
        t.Step(30);
        EXPECT_EQ(t.game->GetGameState(), GAMESTATE::WorldMap);
        EXPECT_EQ(t.Record(6).ClearState(), StageClearState::Playable) << "nothing cleared";
        EXPECT_EQ(t.s.scene->runner->Stage(), 6);
        // The exit is over: the next clear's next button goes on at once again.
        t.PlayNewest();
        t.Clear().nextlevelclick();
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.s.scene->runner->Stage() == 7; }, 3.0f));
        EXPECT_EQ(t.game->GetGameState(), GAMESTATE::ThreeMatch);
    }
    {
        Road t(6);
        t.PlayNewest();
        // Popup_Push takes no argument and opens the popup named by popup_index, so the index has
        // to be set first.
        t.popups->popup_index = PausePop::Index;
        t.popups->Popup_Push();
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.popups->IsShown(PausePop::Index); }, 2.0f));
        t.s.scene->pausePop->QuitClick();
        ASSERT_TRUE(t.OnMap());
        t.Step(30);
        EXPECT_EQ(t.game->GetGameState(), GAMESTATE::WorldMap);
        EXPECT_EQ(t.s.scene->runner->Stage(), 6);
        EXPECT_TRUE(t.popups->popup_stack.empty());
    }
}

TEST(MapRoad, TheMapReadsAndWritesTheFlagsTheShellOwns) {
    Road t(2);
    MapFlow& flow = MapFlow::Get();
    // Pairs the map's accessor, a member function returning a reference, with the address of the
    // field that should stand behind it.
    struct Flag {
        const char* name;
        bool& (MapFlow::*map)() const;
        bool* owner;
    };
    const Flag flags[] = {
        {"newstageclear", &MapFlow::newstageclear, &t.game->newstageclear},
        {"playquitchk", &MapFlow::playquitchk, &t.game->playquitchk},
        {"m_isTouch", &MapFlow::m_isTouch, &t.game->m_isTouch},
        {"m_ratepopchk", &MapFlow::m_ratepopchk, &t.game->m_ratepopchk},
        {"dailyrewardchk", &MapFlow::dailyrewardchk, &t.game->dailyrewardchk},
        {"m_adsRewardchk", &MapFlow::m_adsRewardchk, &t.game->m_adsRewardchk},
        {"m_specialmissionchk", &MapFlow::m_specialmissionchk, &t.game->m_specialmissionchk},
        {"m_specialmissionstart", &MapFlow::m_specialmissionstart, &t.game->m_specialmissionstart},
        {"isCheatModeOn", &MapFlow::isCheatModeOn, &t.game->isCheatModeOn},
        {"m_specialPopchk", &MapFlow::m_specialPopchk, &t.game->m_specialPopchk},
        {"addfree_popupchk", &MapFlow::addfree_popupchk, &t.popups->addfree_popupchk},
        {"add_displaychk", &MapFlow::add_displaychk, &t.popups->add_displaychk},
        {"shoppopchk", &MapFlow::shoppopchk, &t.popups->shoppopchk},
    };
    for (const Flag& f : flags) {
        SCOPED_TRACE(f.name);
        // Compares addresses, not values. Two separate flags that both happen to be false would
        // pass a comparison of values, yet a write through one would never reach the other.
        EXPECT_EQ(&(flow.*f.map)(), f.owner) << "one field, one owner";
    }
    // A clear seen by the result popup is applied by the map's entry.
    t.PlayNewest();
    t.Clear();
    // Still up because the map has not been entered since the clear.
    EXPECT_TRUE(flow.newstageclear());
}

TEST(MapRoad, ATutorialPageStillUpWhenTheStageEndsGoesBeforeTheResult) {
    Road t(1);
    TutorialManager* tutorial = t.s.scene->tutorial.get();
    t.PlayNewest();
    // Waits for the flag and the visible page together, so the stage really ends with a page on
    // screen; otherwise the checks below would pass without testing anything.
    ASSERT_TRUE(t.s.backend.RunUntil([&] { return tutorial->isTutorial && tutorial->Root->activeSelf(); }, 5.0f));
    t.Clear();
    EXPECT_FALSE(tutorial->Root->activeSelf()) << "the overlay would cover the result";
    EXPECT_FALSE(tutorial->isTutorial);
}

TEST(MapRoad, TheFreeGoldButtonPaysAWatchedVideoAndThenCoolsDown) {
    Road t(2);
    // Road does not load this table, and both the row read below and the button depend on it.
    TableDataManager::Instance()->Load_FreeCoinReward();
    WorldMapUI* hud = WorldMapUI::instance;
    ASSERT_NE(hud, nullptr);
    GameData& save = t.game->m_GameData;
    const int gold = save.MyGold;
    // A copy taken before the click, so the expected reward stays the same even if the saved index
    // moves on after the payout.
    const FreeReward row = TableDataManager::Instance()->m_FreeRewardlist.at(static_cast<std::size_t>(save.FreeRewardnowindex));
    ASSERT_EQ(row.type, 0) << "the first row pays gold";
    hud->freecoinclick();
    ASSERT_TRUE(t.s.backend.RunUntil([&] { return save.MyGold == gold + row.reward; }, 10.0f));
    EXPECT_TRUE(TimeManager::Instance()->freecoinchk);
    EXPECT_TRUE(hud->freecointime->gameObject()->activeSelf()) << "the cool-down shows";
    // Cooling: another tap shows no video and pays nothing.
    hud->freecoinclick();
    // Leaves time for a second video to run and pay, so the unchanged gold below means something.
    t.s.backend.StepSeconds(5.0f);
    EXPECT_EQ(save.MyGold, gold + row.reward);
}

TEST(MapRoad, TheFirstPlayGoesFromTheTitleStraightIntoStageOneAndOnToStageTwo) {
    Road t(1);
    // Road has marked the first play as over, so it is switched on again in both places that hold
    // it.
    SecurityPlayerPrefs::SetBool("GamePalyFirst", true);
    t.game->m_GameData.GamePlayFirst = true;
    t.PlayNewest();
    t.Clear().nextlevelclick();
    ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.s.scene->runner->Stage() == 2; }, 3.0f));
    // The default is true, so a missing key would fail here too: the flag must have been stored as
    // false.
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("GamePalyFirst", true));
    EXPECT_EQ(t.Record(1).ClearState(), StageClearState::Completed);
}

}  // namespace
