// The end of a stage: the clear sequence hands over to the result popup, which settles the
// stage once (stars, records, star gold, progress) and survives a kill; its extra gold and
// special chest; the continue popup's free, gold and video continues; the game-over popup's
// ways out.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <variant>

#include "../services/ads_fixture.h"
#include "match/MissionManager.h"
#include "meta/StageItemManager.h"
#include "meta/StarRewardBox.h"
#include "meta/UI_StarRewardPopup.h"
#include "meta/map/ScrollStageItemData.h"
#include "platform/anim/Animator.h"
#include "platform/layout/UILayout.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "shell/NetworkTime.h"
#include "shell/StageRunner.h"
#include "shell/result/GameOverPop.h"
#include "shell/result/GameResultPop.h"
#include "shell/result/StageClearPop.h"
#include "shell/stage/GameContinuePop.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

namespace {

using Play = engine::StandInAdUnit::Play;

// Takes the expected amounts from the price table itself, so the tests follow a change of prices.
// The table is loaded on first use, and a row outside it throws instead of reading past the end.
int Price(int row) {
    TableDataManager* tables = TableDataManager::Instance();
    if (tables->m_buyprice.empty()) tables->Load_BuyGold();
    return tables->m_buyprice.at(static_cast<std::size_t>(row)).buyprice;
}

// A stage of the scene started from the map's list and played up to its end.
struct Stage {
    explicit Stage(int number, Play play = Play::Watch, bool noVideo = false) : s("mopub", play, "mopub", noVideo) {
        // The tables the start-up loading reads.
        TableDataManager* tables = TableDataManager::Instance();
        tables->Load_BuyGold();
        tables->Load_StartReward();
        tables->Load_LocalizingTable();
        // Borrowed pointers: the scene held in s owns these objects, so they are valid as long as
        // this Stage lives.
        game = s.scene->game.get();
        match = s.scene->match.get();
        popups = s.scene->popups.get();
        stages = StageItemManager::Instance();
        // The list counts stages from 0 while number counts from 1, so stage 4 is entry 3.
        stages->nowplaystage = number - 1;
        gametest::StartAndPlay(*s.scene, [this](int n) { s.backend.Step(n); }, number);
        EXPECT_TRUE(s.scene->runner->IsPlaying());
    }

    // As the map sets it when the newest playable stage is started from it.
    void AsNewest() {
        // All three progress counters count from 0 and must agree for the clear to count as new
        // progress. For stage 4 each becomes 3.
        stages->TotalnowStage = stages->CurrentStage = game->m_GameData.CurrentStage = match->m_StageIndex - 1;
        stages->nextplaychk = true;
    }

    // Ends the stage with the given score and runs the clear sequence until the result popup is
    // shown. The score is set first, because the change of state starts the sequence that settles
    // with it. On return the settlement is done but the star show is still running, so tests of
    // the labels step on for four seconds.
    GameResultPop& Clear(int score) {
        match->GameScore = score;
        match->SetMatchState(MatchState::GameClear);
        EXPECT_TRUE(s.backend.RunUntil([this] { return popups->IsShown(GameResultPop::Index); }, 10.0f));
        return *popups->Popup<GameResultPop>(GameResultPop::Index);
    }

    // Ends the stage for lack of moves and waits for the continue popup. The count of earlier
    // failures is set before the state changes, because the popup chooses its offer and price from
    // it when it opens.
    GameContinuePop& Fail(int earlierFails) {
        match->CountineFail = earlierFails;
        s.scene->mission->m_FailType = FailType::Limit_Move;
        match->SetMatchState(MatchState::GameFail);
        EXPECT_TRUE(s.backend.RunUntil([this] { return popups->IsShown(GameContinuePop::Index); }, 2.0f));
        return *popups->Popup<GameContinuePop>(GameContinuePop::Index);
    }

    int Moves() const { return s.scene->mission->CSD->limit_Move; }
    // The score that just reaches the second star for 2; any other n gives that of the third.
    int Star(int n) const { return static_cast<int>(n == 2 ? match->m_CSD->scoreStar2 : match->m_CSD->scoreStar3); }

    adtest::AdScene s;
    GameManager* game = nullptr;
    MatchManager* match = nullptr;
    Popup_Manager* popups = nullptr;
    StageItemManager* stages = nullptr;
};

// ---- the clear and the settlement ----

TEST(EndOfStage, TheSettlementPaysEachStarsGoldOnceAndRaisesOnlyBetterRecords) {
    // The first line describes the old record and the new play, the other two what the settlement
    // must leave behind.
    struct Case {
        int beforeStars, beforeScore, stars;
        int gold, newStars, bestStars;
        bool starChange;
    };
    // Rows 7, 8 and 9 hold the gold for the first, second and third star. Going from one star to
    // two therefore pays row 8 alone.
    const int g1 = Price(7), g2 = Price(8), g3 = Price(9);
    const Case cases[] = {
        {1, 100, 2, g2, 1, 2, true},            // best 1 -> 2: the second star's gold once
        {2, 999999, 1, 0, 0, 2, false},         // fewer stars than the record: nothing changes
        {0, 0, 3, g1 + g2 + g3, 3, 3, false},  // a first clear with three stars
        {2, 100, 3, g3, 1, 3, true},            // a replay that reaches the third star
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("before " + std::to_string(c.beforeStars) + " now " + std::to_string(c.stars));
        Stage t(3);
        GameData& save = t.game->m_GameData;
        // Score comes before stars in this record; the remaining fields do not matter here.
        save.SSD_Save(3, SSD{c.beforeScore, c.beforeStars, 0, 0, 0, 0});
        save.MyGold = 500;
        save.MyStar = save.MyRewardStar = 10;
        // Stored as well as set in memory, so that a play which earns no new star still has a
        // stored 10 to be compared with.
        SecurityPlayerPrefs::SetInt("MyRewardStar", 10);
        // A score of 10 is worth one star; otherwise the score sits exactly on the threshold,
        // which must already count.
        const int score = c.stars == 1 ? 10 : t.Star(c.stars);
        GameResultPop& result = t.Clear(score);
        // The stored values are settled earlier, but the gold label and the flag for the finished
        // show are only right once the animation is over.
        t.s.backend.StepSeconds(4.0f);  // the whole show
        EXPECT_EQ(save.MyGold, 500 + c.gold);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 500 + c.gold);
        EXPECT_EQ(save.MyStar, 10 + c.newStars);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyRewardStar", 0), 10 + c.newStars);
        const SSD record = save.SSD_GetData(3);
        EXPECT_EQ(record.BestStartCnt, c.bestStars);
        // Score and stars are raised separately. In the second case one star is earned against a
        // record of two, and 999999 stays the best score.
        EXPECT_EQ(record.BestScore, std::max(score, c.beforeScore));
        EXPECT_EQ(save.GetBestStarCount(3), c.bestStars);
        EXPECT_EQ(t.stages->stagestarchange, c.starChange);
        EXPECT_EQ(t.stages->rewardstar, c.bestStars);
        EXPECT_EQ(result.rewardgold->text(), "+" + std::to_string(c.gold));
        EXPECT_TRUE(result.resultskipchk) << "the show has ended";
        // A play that earned nothing leaves both extra-gold offers covered.
        EXPECT_EQ(result.AdCoverObj->activeSelf(), c.gold == 0);
    }
}

TEST(EndOfStage, AKillDuringTheResultLosesNoStarGoldOrProgress) {
    Stage t(4);
    t.AsNewest();
    GameData& save = t.game->m_GameData;
    save.MyGold = 50;
    // Stops as soon as the popup is shown, before the star show has played, so whatever is checked
    // below must have been stored by the settlement and not by the animation.
    t.Clear(t.Star(3));
    EXPECT_TRUE(t.game->newstageclear);
    // The application ends here: what the next start reads.
    GameData restarted;
    // A second GameData loaded from the preferences sees nothing of the running game's memory,
    // just as a new start would.
    restarted.LoadData_PlayerPrefs(false);
    EXPECT_EQ(restarted.MyGold, 50 + Price(7) + Price(8) + Price(9));
    EXPECT_EQ(restarted.MyStar, 3);
    EXPECT_EQ(restarted.MyRewardStar, 3);
    // Counted from 0, so 4 is stage 5. The stored value runs one ahead of the one in memory until
    // the map has applied the clear.
    EXPECT_EQ(restarted.CurrentStage, 4) << "stage 5 opens after a restart";
    EXPECT_EQ(restarted.SSD_GetData(4).BestStartCnt, 3);
    EXPECT_EQ(save.CurrentStage, 3) << "in memory the map moves on when it applies the clear";
}

TEST(EndOfStage, AClosedGateBeforeTheNextStageKeepsItShutAfterARestart) {
    Stage t(4);
    t.AsNewest();
    // Stages 1 to 5 on the list; a gate of 30 stars before stage 5.
    t.stages->StageDataList.clear();
    // Entries 0 to 2 are completed, entry 3 is the stage being played and entry 4 is stage 5
    // behind its gate.
    for (int i = 0; i < 5; ++i) {
        auto record = std::make_unique<ScrollStageItemData>();
        record->SetStageIndex(i);
        record->SetClearState(i < 3 ? StageClearState::Completed : i == 3 ? StageClearState::Playable : StageClearState::Inaccessible);
        if (i == 4) record->SetNeedStar(30);
        t.stages->StageDataList.push_back(std::move(record));
    }
    t.game->m_GameData.MyStar = 2;
    // The score of 10 earns one star, so the player has 2 + 1 = 3 of the 30 the gate asks for.
    t.Clear(10);
    EXPECT_TRUE(t.game->newstageclear);
    GameData restarted;
    restarted.LoadData_PlayerPrefs(false);
    EXPECT_EQ(restarted.CurrentStage, 0) << "nothing stored: the gate still holds stage 5";
    EXPECT_EQ(restarted.SSD_GetData(4).BestStartCnt, 1) << "the clear itself is kept";
}

TEST(EndOfStage, EachFlyingStarShrinksThroughOneTweenPair) {
    Stage t(3);
    GameResultPop& result = t.Clear(t.Star(3));
    int most = 0;
    int flying = 0;
    // Samples every frame and keeps the highest counts. The number of flying stars is kept too,
    // because the limit on tweens would prove nothing if no star had flown.
    for (int frame = 0; frame < 150; ++frame) {
        t.s.backend.Step(1);
        int now = 0;
        for (const auto& star : result.m_ResultRewardStar) now += star->activeSelf() ? 1 : 0;
        flying = std::max(flying, now);
        most = std::max(most, engine::Tween::PlayingCount());
    }
    EXPECT_GE(flying, 1) << "stars flew";
    EXPECT_LT(most, 40) << "tweens playing at most at once";
}

TEST(EndOfStage, TheClearPopupEndsOnTheBackKeyAndWithoutItsClipsLastEvent) {
    {
        // Each part has its own block, so the first scene is destroyed before the second is built.
        Stage t(2);
        t.match->SetMatchState(MatchState::GameClear);
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.popups->IsShown(StageClearPop::Index); }, 1.0f));
        t.s.backend.Step(3);
        t.s.backend.BackKey();
        // The back key has to bring the result at once; the wait is kept to one second so that the
        // popup's own timeout cannot be what ended it.
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.popups->IsShown(GameResultPop::Index); }, 1.0f));
        EXPECT_FALSE(t.popups->IsOpen(StageClearPop::Index));
    }
    {
        Stage t(2);
        StageClearPop& clear = *t.popups->Popup<StageClearPop>(StageClearPop::Index);
        // With the animator off, the clip never reaches the event that normally closes the popup.
        // Its own timer has to do it: still open half a second before FallbackSeconds, and
        // replaced by the result soon after.
        engine::UILayout::FindObject(clear.gameObject(), "Character")->GetComponent<engine::Animator>()->SetEnabled(false);
        t.match->SetMatchState(MatchState::GameClear);
        t.s.backend.StepSeconds(StageClearPop::FallbackSeconds - 0.5f);
        EXPECT_TRUE(t.popups->IsOpen(StageClearPop::Index)) << "the clip has its time";
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.popups->IsShown(GameResultPop::Index); }, 2.0f));
        // The clear popup has left the stack and the result was pushed once, although there are
        // two ways to end the clear.
        EXPECT_EQ(t.popups->popup_stack, std::vector<int>{GameResultPop::Index});
    }
}

TEST(EndOfStage, ASpecialMissionClearOpensTheMissionPopupsInsteadOfTheResult) {
    // The mission level decides which popup follows: level 3 opens the special mission popup and
    // stores 4, level 4 opens the reward popup and stores 5.
    for (const std::pair<int, int>& c : {std::pair{3, StageClearPop::SpecialMissionPopup}, std::pair{4, StageClearPop::MissionRewardPopup}}) {
        const int level = c.first;
        const int popup = c.second;
        SCOPED_TRACE(level);
        Stage t(2);
        t.game->m_specialmissionchk = t.game->m_specialmissionstart = true;
        t.game->m_GameData.NowMissionLevel = level;
        t.match->SetMatchState(MatchState::GameClear);
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.popups->IsOpen(popup); }, 6.0f));
        EXPECT_FALSE(t.popups->IsOpen(GameResultPop::Index));
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("nowmissionlevel", 0), level + 1);
        // Both flags must be dropped, or the next ordinary stage would end as a mission too.
        EXPECT_FALSE(t.game->m_specialmissionchk);
        EXPECT_FALSE(t.game->m_specialmissionstart);
    }
}

// ---- extra rewards ----

TEST(EndOfStage, TheFreeGoldIsPaidOnceAndShownOnTheGoldLabel) {
    Stage t(3);
    GameData& save = t.game->m_GameData;
    // Starting from 0 makes the total equal to the star gold plus the free gold.
    save.MyGold = 0;
    GameResultPop& result = t.Clear(t.Star(2));
    t.s.backend.StepSeconds(4.0f);
    const int earned = Price(7) + Price(8);
    ASSERT_FALSE(result.AdCoverObj->activeSelf());
    result.OnAdditionalCoinButtonClick();
    // The second press comes before any frame has run, so it is the click itself that must refuse
    // it, not a later change of the button.
    result.OnAdditionalCoinButtonClick();
    EXPECT_EQ(save.MyGold, earned + GameResultPop::AddFreeCoin_10);
    EXPECT_EQ(result.rewardgold->text(), "+" + std::to_string(earned + GameResultPop::AddFreeCoin_10));
    // Input is locked while the money bar catches up. The gold is already in the save at this
    // point; only the label follows some frames later.
    EXPECT_FALSE(t.game->m_isTouch) << "input waits for the money bar";
    t.s.backend.Step(10);
    EXPECT_EQ(result._MoneyBarLabel->text(), std::to_string(save.MyGold));
    EXPECT_TRUE(t.game->m_isTouch);
}

TEST(EndOfStage, TheSpecialChestCoolDownIsReadFromTheStoredTime) {
    Stage t(3);
    const auto now = NetworkTime::GetNetworkTime();
    // The stored text is the time at which the chest is ready again. A minute ago means ready, and
    // the entry is emptied when the popup reads it.
    SecurityPlayerPrefs::SetString(GameResultPop::_RewardCoolTimeKey, NetworkTime::ToText(now - std::chrono::minutes(1)));
    GameResultPop& result = t.Clear(10);
    EXPECT_FALSE(result.AdCoverObj_Special->activeSelf());
    EXPECT_EQ(SecurityPlayerPrefs::GetString(GameResultPop::_RewardCoolTimeKey, ""), "") << "a past time is cleared";

    // One hour and five seconds: the spare seconds keep the hours and minutes at 01:00 while the
    // test itself takes a moment.
    SecurityPlayerPrefs::SetString(GameResultPop::_RewardCoolTimeKey, NetworkTime::ToText(now + std::chrono::seconds(3605)));
    EXPECT_FALSE(result.CheckSpecialRewardCoolTime());
    EXPECT_TRUE(result.AdCoverObj_Special->activeSelf());
    EXPECT_EQ(result._RemainTime->text().substr(0, 5), "01:00");
    // Text that cannot be read must not lock the chest, as there would be no time at which it
    // opens again.
    SecurityPlayerPrefs::SetString(GameResultPop::_RewardCoolTimeKey, "not a time");
    EXPECT_TRUE(result.CheckSpecialRewardCoolTime()) << "a damaged entry counts as ready";
}

// Presses button `i` of the one chest popup (0 open, 1 collect, 2 double).
void PressChestButton(Popup_Manager& popups, int i) {
    // Finds the chest component on the first child of the popup's root and clicks the actual
    // button, so the test runs whatever handler is bound to it. A failed ASSERT in here leaves
    // this helper only; the calling test goes on.
    engine::GameObject* root = popups.popup_list[StarRewardBox::Popup].get();
    ASSERT_NE(root, nullptr);
    auto* chest = root->transform()->children()[0]->gameObject()->GetComponent<UI_StarRewardPopup>();
    ASSERT_NE(chest, nullptr);
    engine::GameObject* button = chest->Button(i);
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::UIButton>()->Click();
}

// Puts a save kept from an earlier run into the current store.
void RestorePrefs(const std::map<std::string, engine::PrefStore::Value>& saved) {
    // A value holds one of three types, so exactly one of the three lookups below gives a pointer
    // and one setter runs. Keys already in the store and not in the map are left as they are.
    engine::PrefStore& store = engine::PlayerPrefs::Store();
    for (const auto& [key, value] : saved) {
        if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
        if (const auto* whole = std::get_if<std::int64_t>(&value)) store.SetInt(key, *whole);
        if (const auto* real = std::get_if<double>(&value)) store.SetFloat(key, *real);
    }
}

// Opens the chest popup's box, waits for the prizes and collects them.
void OpenAndCollect(Stage& t) {
    // The prizes take time to appear after the box opens, so the collect button is pressed 1.2
    // seconds later.
    PressChestButton(*t.popups, 0);
    t.s.backend.StepSeconds(1.2f);
    PressChestButton(*t.popups, 1);
}

TEST(EndOfStage, TheResultsStarChestOpensTheChestPopupInStarModeOnceItHoldsItsStars) {
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "ready" : "one star short");
        Stage t(3);
        // A small table of its own: the first row needs 5 stars, the next one 8.
        TableDataManager::Instance()->m_StarRewardlist = {{0, 5}, {1, 8}};
        GameData& save = t.game->m_GameData;
        save.MyRewardStar = ready ? 2 : 1;  // three new stars make 5 or 4 of the 5 needed
        GameResultPop& result = t.Clear(t.Star(3));
        t.s.backend.StepSeconds(4.0f);
        ASSERT_TRUE(result._StarRewardBox);
        EXPECT_EQ(result._StarRewardBox->_StartCountLabel->text(), std::to_string(save.MyRewardStar) + "/5");
        engine::GameObject* pulse = engine::UILayout::FindObject(result._StarRewardBox->gameObject(), "Glow");
        ASSERT_NE(pulse, nullptr);
        EXPECT_EQ(pulse->activeSelf(), ready) << "the chest pulses only when it can open";

        result.OnClickStarReward();
        // A chest that is one star short ignores the click, and that case ends here.
        ASSERT_EQ(t.popups->IsShown(StarRewardBox::Popup), ready);
        if (!ready) continue;
        // The popup's buttons work this chest in star mode, although the special chest (ad
        // mode) was bound to them last: the stars are spent and the row moves on.
        OpenAndCollect(t);
        EXPECT_FALSE(t.popups->IsShown(StarRewardBox::Popup));
        // The 5 stars needed are taken from the 5 held, the row index moves from 0 to 1, and the
        // label changes from 5/5 to 0/8.
        EXPECT_EQ(save.MyRewardStar, 0);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("RewardIndexKey", -1), 1);
        EXPECT_EQ(result._StarRewardBox->_StartCountLabel->text(), "0/8");
        EXPECT_FALSE(pulse->activeSelf());
        // The prizes may include gold, so the bar is compared with the save as it is after the
        // collection.
        EXPECT_EQ(result._MoneyBarLabel->text(), std::to_string(save.MyGold));

        // Once a way on was pressed the chest no longer opens.
        save.MyRewardStar = 8;
        // The 8 stars set above are enough for the second row, so the chest can stay shut only
        // because the restart was pressed.
        result.restartclick();
        result.OnClickStarReward();
        EXPECT_FALSE(t.popups->IsShown(StarRewardBox::Popup));
    }
}

TEST(EndOfStage, TheSpecialChestOpensAfterItsVideoAndStaysShutForThreeHoursAcrossARestart) {
    // Lives outside both blocks to carry the stored values from the first game to the second.
    std::map<std::string, engine::PrefStore::Value> saved;
    {
        Stage t(3);
        TableDataManager::Instance()->m_StarRewardlist = {{0, 5}, {1, 8}};
        GameData& save = t.game->m_GameData;
        GameResultPop& result = t.Clear(10);
        t.s.backend.StepSeconds(4.0f);
        ASSERT_FALSE(result.AdCoverObj_Special->activeSelf());
        // Read after the show, so the star of this clear is already counted and any later
        // difference would come from the chest.
        const int stars = save.MyRewardStar;
        result.OnAdditionalADSpecialItemButtonClick();
        EXPECT_FALSE(t.popups->IsShown(StarRewardBox::Popup)) << "the chest waits for the video";
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.popups->IsShown(StarRewardBox::Popup); }, 5.0f));
        // The cool-down starts with the collection and not with the video, so leaving between the
        // two does not cost the player the chest.
        EXPECT_EQ(SecurityPlayerPrefs::GetString(GameResultPop::_RewardCoolTimeKey, ""), "") << "no cool-down before the collection";
        OpenAndCollect(t);
        EXPECT_FALSE(t.popups->IsShown(StarRewardBox::Popup));
        EXPECT_EQ(save.MyRewardStar, stars) << "the special chest spends no stars";
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("RewardIndexKey", 0), 0);
        EXPECT_TRUE(result.AdCoverObj_Special->activeSelf());
        EXPECT_TRUE(result._RemainTime->gameObject()->activeSelf());
        // Three hours less the moments the test has taken, such as 02:59:58. Comparing four
        // characters allows for the time that passes up to here.
        EXPECT_EQ(result._RemainTime->text().substr(0, 4), "02:5");
        result.OnAdditionalADSpecialItemButtonClick();
        EXPECT_FALSE(t.s.ads->IsAdPlaying);
        // Copied before the block ends, since the next Stage starts with a store of its own.
        saved = engine::PlayerPrefs::Store().Values();  // what the device keeps
    }
    {
        Stage t(3);  // the game started again on the kept save
        // Has to come before the clear, because the result popup reads the stored time when it
        // opens.
        RestorePrefs(saved);
        GameResultPop& result = t.Clear(10);
        EXPECT_TRUE(result.AdCoverObj_Special->activeSelf());
        EXPECT_EQ(result._RemainTime->text().substr(0, 4), "02:5");
        result.OnAdditionalADSpecialItemButtonClick();
        EXPECT_FALSE(t.s.ads->IsAdPlaying) << "no video inside the cool-down";
        // An entry damaged far into the future waits one cool-down, not longer.
        SecurityPlayerPrefs::SetString(GameResultPop::_RewardCoolTimeKey, "2999-01-01 00:00:00");
        // The remaining time is limited to the length of one cool-down, so a date centuries away
        // shows 03:00 instead of locking the chest for good.
        EXPECT_FALSE(result.CheckSpecialRewardCoolTime());
        EXPECT_EQ(result._RemainTime->text().substr(0, 5), "03:00");
    }
}

// ---- ways on ----

TEST(EndOfStage, ResultWaysOnNextReplayAndExit) {
    {
        Stage t(4);
        t.AsNewest();
        t.Clear(10).nextlevelclick();
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.s.scene->runner->Stage() == 5; }, 3.0f)) << "the next stage starts";
    }
    {
        Stage t(4);
        t.Clear(10).restartclick();
        // A replay shows the goal popup again, and the stage is not in play until that is closed.
        gametest::CloseGoalPopup(*t.s.scene, [&](int n) { t.s.backend.Step(n); });
        EXPECT_EQ(t.match->m_StageIndex, 4);
        EXPECT_EQ(t.match->m_MatchState, MatchState::Playing) << "the same stage again";
        EXPECT_TRUE(t.popups->popup_stack.empty() || t.popups->popup_stack.back() != GameResultPop::Index);
    }
    {
        Stage t(4);
        t.AsNewest();
        // Switched on so that the exit has something to clear, both in memory and in the store.
        t.game->m_GameData.GamePlayFirst = true;
        t.Clear(10).PlayExit();
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.game->GetGameState() == GAMESTATE::WorldMap; }, 3.0f));
        EXPECT_FALSE(t.game->m_GameData.GamePlayFirst);
        // The default is true, so reading false proves that the value was written. The key must be
        // spelled exactly as it is here.
        EXPECT_FALSE(SecurityPlayerPrefs::GetBool("GamePalyFirst", true));
        // Leaving for the map must not take the route of the next button, although the clear has
        // opened stage 5.
        EXPECT_EQ(t.s.scene->runner->Stage(), 4) << "no next stage after an exit";
    }
}

// ---- continue and game over ----

TEST(EndOfStage, AGoldContinueChargesItsPriceOnceAndAddsTheMoves) {
    struct Case {
        int earlierFails, gold;
    };
    // The second case holds exactly the price, which must be enough and leaves 0 gold.
    for (const Case& c : {Case{1, 5000}, Case{2, Price(3)}}) {
        SCOPED_TRACE(c.earlierFails);
        // Stage 25 lies beyond the first twenty, where continues are free, so the price applies.
        Stage t(25);
        GameData& save = t.game->m_GameData;
        save.MyGold = c.gold;
        const int moves = t.Moves();
        GameContinuePop& pop = t.Fail(c.earlierFails);
        // The price rises with the failures before this one: one earlier failure takes row 2, two
        // take row 3.
        const int price = Price(c.earlierFails + 1);
        EXPECT_EQ(pop.continuePrice, price);
        EXPECT_TRUE(pop.continueGold->activeSelf());
        EXPECT_EQ(pop.continueGold_Price->text(), std::to_string(price));
        pop.Click_Continue();
        // The second press must be ignored. In the first case there is enough gold left that a
        // second charge could show.
        pop.Click_Continue();
        EXPECT_EQ(save.MyGold, c.gold - price);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), c.gold - price);
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.match->m_MatchState == MatchState::Playing; }, 5.0f));
        EXPECT_GT(t.Moves(), moves);
        EXPECT_TRUE(t.s.backend.RunUntil([&] { return !t.popups->IsOpen(GameContinuePop::Index); }, 2.0f));
    }
}

TEST(EndOfStage, ShortOfGoldTheShopOpensAndTheContinueWorksAgain) {
    Stage t(25);
    t.game->m_GameData.MyGold = 10;
    GameContinuePop& pop = t.Fail(1);
    pop.Click_Continue();
    EXPECT_EQ(t.game->m_GameData.MyGold, 10);
    EXPECT_TRUE(t.popups->IsOpen(GameContinuePop::ShopPopup));
    // The press was not used up by the lack of gold, so the same popup can be pressed again after
    // the shop.
    EXPECT_TRUE(pop.onclick);
    t.s.backend.Step(15);
    t.game->m_GameData.MyGold = 2000;  // bought in the shop
    // Closing the shop uncovers the offer, which has to read the gold again; its label would
    // otherwise still show 10.
    t.popups->Popup_Pop();
    EXPECT_EQ(pop.nowgold->text(), "2000") << "the offer shows the gold on its return";
    pop.Click_Continue();
    EXPECT_EQ(t.game->m_GameData.MyGold, 2000 - Price(2));
}

TEST(EndOfStage, AVideoContinueGrantsOnlyWhenTheVideosRewardArrives) {
    {
        Stage t(25, Play::Watch);
        const int moves = t.Moves();
        GameContinuePop& pop = t.Fail(0);
        EXPECT_TRUE(pop.continueAds->activeSelf()) << "the first failure offers the video";
        pop.Click_Continue();
        // Marks a free continue that waits for its video. It has to be dropped when the reward
        // comes, and also when the video is cancelled, or a later continue could be taken for a
        // free one.
        EXPECT_TRUE(t.game->gamecontinuefree);
        t.s.backend.Step(1);
        EXPECT_EQ(t.Moves(), moves) << "nothing before the video has ended";
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.Moves() > moves; }, 5.0f));
        EXPECT_FALSE(t.popups->IsOpen(GameContinuePop::Index));
        EXPECT_FALSE(t.game->gamecontinuefree);
    }
    {
        Stage t(25, Play::Skip);
        // Plenty of gold, so that a cancelled video turning into a paid continue would be seen in
        // the balance.
        const int gold = t.game->m_GameData.MyGold = 5000;
        const int moves = t.Moves();
        GameContinuePop& pop = t.Fail(0);
        pop.Click_Continue();
        t.s.backend.StepSeconds(3.0f);
        EXPECT_EQ(t.Moves(), moves) << "a cancelled video grants nothing";
        EXPECT_EQ(t.game->m_GameData.MyGold, gold);
        EXPECT_FALSE(t.game->gamecontinuefree) << "the flag does not outlive the cancelled video";
        EXPECT_TRUE(t.popups->IsOpen(GameContinuePop::Index));
    }
}

TEST(EndOfStage, ClosingTheNoVideoNoticeChargesNothingItsOkPaysTheGold) {
    // The last argument leaves no video ready, so the first failure, which normally offers one,
    // falls back to gold.
    Stage t(25, Play::Watch, true);
    GameData& save = t.game->m_GameData;
    save.MyGold = 5000;
    GameContinuePop& pop = t.Fail(0);
    EXPECT_TRUE(pop.continueGold->activeSelf()) << "no video ready: the gold option";
    pop.Click_Continue();
    ASSERT_EQ(t.s.notices.size(), 1u);
    // The notice carries two callbacks. Cancelling pays nothing and frees the button, which is
    // what allows the second press to raise a second notice.
    t.s.notices[0].cancel();
    EXPECT_EQ(save.MyGold, 5000);
    EXPECT_TRUE(pop.onclick);
    pop.Click_Continue();
    ASSERT_EQ(t.s.notices.size(), 2u);
    t.s.notices[1].confirm();
    // No earlier failure, so the price is that of row 1.
    EXPECT_EQ(save.MyGold, 5000 - Price(1));
}

TEST(EndOfStage, AContinuePopupThatSlidAwayComesBackInViewOnItsNextOpening) {
    Stage t(12);
    GameContinuePop& pop = t.Fail(0);
    pop.Click_Continue();
    ASSERT_TRUE(t.s.backend.RunUntil([&] { return !t.popups->IsOpen(GameContinuePop::Index); }, 3.0f));
    ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.match->m_MatchState == MatchState::Playing; }, 5.0f));
    // Opens the same popup object a second time, so pop still refers to it. The first closing
    // moved its frame out of view, and the opening must bring it back to height 0.
    t.Fail(1);
    t.s.backend.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(engine::UILayout::FindObject(pop.gameObject(), "Frame")->transform()->localPosition.y, 0.0f);
}

TEST(EndOfStage, TheFirstTwentyStagesContinueForFree) {
    // Stage 20 is the last free one. Two earlier failures would cost row 3 on a later stage, which
    // shows that the stage number goes before the failure count.
    Stage t(20);
    const int gold = t.game->m_GameData.MyGold = 300;
    const int moves = t.Moves();
    GameContinuePop& pop = t.Fail(2);
    EXPECT_TRUE(pop.continueFree->activeSelf());
    EXPECT_FALSE(pop.continueGold->activeSelf());
    pop.Click_Continue();
    ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.match->m_MatchState == MatchState::Playing; }, 5.0f));
    EXPECT_GT(t.Moves(), moves);
    EXPECT_EQ(t.game->m_GameData.MyGold, gold);
}

TEST(EndOfStage, GameOverExitLandsOnTheMapEvenWithAClearPending) {
    for (bool pending : {false, true}) {
        SCOPED_TRACE(pending);
        Stage t(6);
        t.AsNewest();
        // Set by hand to stand for a clear that the map has not applied yet, the situation in
        // which the map could move on to the next stage.
        t.game->newstageclear = pending;
        GameContinuePop& pop = t.Fail(0);
        pop.BackButtonClick();  // the back key: on to the game-over popup
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.popups->IsShown(GameOverPop::Index); }, 2.0f));
        t.popups->Popup<GameOverPop>(GameOverPop::Index)->GameoverExit();
        ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.game->GetGameState() == GAMESTATE::WorldMap; }, 3.0f));
        // The map is given another second, so that a stage started late would be caught.
        t.s.backend.StepSeconds(1.0f);
        EXPECT_EQ(t.game->GetGameState(), GAMESTATE::WorldMap);
        EXPECT_EQ(t.s.scene->runner->Stage(), 6) << "the next stage never starts";
        // The map applies a pending clear (and consumes the exit) without starting a stage.
        EXPECT_EQ(t.stages->TotalnowStage, pending ? 6 : 5);
        EXPECT_FALSE(t.stages->playExitchk);
        // Without a pending clear the exit flag is still set; applying the clear is what consumes
        // it. The counter above goes from 5 to 6 in that case alone.
        EXPECT_EQ(t.game->playquitchk, !pending);
    }
}

TEST(EndOfStage, GameOverReplayStartsTheSameStage) {
    Stage t(6);
    // Running out of shuffles offers no continue: the failure leads straight to the game-over
    // popup.
    t.s.scene->mission->m_FailType = FailType::ShufflingOver;
    t.match->SetMatchState(MatchState::GameFail);
    ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.popups->IsShown(GameOverPop::Index); }, 2.0f));
    t.popups->Popup<GameOverPop>(GameOverPop::Index)->replayclick();
    gametest::CloseGoalPopup(*t.s.scene, [&](int n) { t.s.backend.Step(n); });
    ASSERT_TRUE(t.s.backend.RunUntil([&] { return t.match->m_MatchState == MatchState::Playing; }, 3.0f));
    EXPECT_EQ(t.match->m_StageIndex, 6);
    // The replay request must be used up by the restart, so that it does not affect a later end of
    // stage.
    EXPECT_FALSE(t.game->m_replaychk);
}

}  // namespace
