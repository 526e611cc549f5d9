// The map's heads-up display and menu: the gold count-up and its input lock (never left
// locked), the free-gold cool-down kept across a restart, the menu's start and its lock, and
// gates on the road between the stages.
#include <gtest/gtest.h>

#include "map_fixture.h"
#include "meta/MenuManager.h"
#include "meta/map/GateWayPop.h"
#include "platform/core/Log.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UILabel.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "storage/TimeManager.h"
#include "support/Recorded.h"

namespace {

class MapHudTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        AllStagesShip();
        map->Show();
        backend->Step();
        hud = map->m_Hud.get();
        ASSERT_NE(hud, nullptr);
    }
    // The gold label over the frames of a count-up, until it ends.
    std::vector<std::string> CountUp() {
        std::vector<std::string> shown;
        hud->AddMyGold();
        for (int f = 0; f < 200 && hud->CountingUp(); ++f) {
            shown.push_back(hud->MyGold->text());
            backend->Step();
        }
        return shown;
    }
    WorldMapUI* hud = nullptr;
};

TEST_F(MapHudTest, GoldCountsUpInStepsByTheAmountAndUnlocksAtTheEnd) {
    struct Case {
        int amount, step;
    };
    for (Case c : {Case{99, 20}, Case{100, 50}, Case{5000, 200}, Case{5001, 1000}, Case{500000, 50000}}) {
        Save().MyGold = 1000;
        hud->GoldSetting(c.amount);
        EXPECT_FALSE(MapFlow::Get().m_isTouch()) << c.amount;
        EXPECT_EQ(hud->MyGold->text(), std::to_string(1000 + c.amount));  // the total at once
        const std::vector<std::string> shown = CountUp();
        EXPECT_EQ(hud->movegab, c.step) << c.amount;
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), std::to_string(1000 + c.step)) << c.amount;
        EXPECT_EQ(hud->MyGold->text(), std::to_string(1000 + c.amount)) << c.amount;
        EXPECT_TRUE(MapFlow::Get().m_isTouch()) << c.amount;
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 1000 + c.amount);
    }
    // 99 in steps of 20: five frames, the last one past the total by one.
    Save().MyGold = 0;
    hud->GoldSetting(99);
    const std::vector<std::string> shown = CountUp();
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5),
              (std::vector<std::string>{"20", "40", "60", "80", "100"}));
}

TEST_F(MapHudTest, AGoldFlyWhoseEndNeverComesDoesNotLeaveTheMapLocked) {
    Save().MyGold = 0;
    hud->GoldSetting(300);
    // The fly is gone before its tween could end (hidden by another screen's set-up).
    hud->dailyrewardgold->SetActive(false);
    EXPECT_FALSE(MapFlow::Get().m_isTouch());
    engine::Log::Capture log;
    ASSERT_TRUE(backend->RunUntil([] { return MapFlow::Get().m_isTouch(); }, WorldMapUI::FlyFallbackSeconds + 2.0f));
    EXPECT_TRUE(log.Contains("the gold fly did not end"));
    EXPECT_EQ(hud->MyGold->text(), "300");
}

TEST_F(MapHudTest, TheFreeGoldCoolDownOutlivesARestart) {
    TableDataManager::Instance()->m_FreeRewardlist = {{0, 600, 0, 0, 50}};
    Save().FreeRewardnowindex = 0;
    hud->VideoRewardResultSetting();
    hud->AdsRewardResult();
    EXPECT_TRUE(TimeManager::Instance()->freecoinchk);
    const std::int64_t end = SecurityPlayerPrefs::GetLong("FreeCoinTime", 0);
    EXPECT_GT(end, TimeManager::NowTicks());

    // A restart: a fresh timer service reads the stored end back and the button cools.
    TimeManager::ResetStatics();
    TimeManager::IsAdReady = [] { return true; };
    EXPECT_FALSE(TimeManager::Instance()->freecoinchk);
    map->StartUI();
    EXPECT_TRUE(TimeManager::Instance()->freecoinchk);
    EXPECT_TRUE(hud->freecointime->gameObject()->activeSelf());
    // Cooling, the button asks for no video.
    int shown = 0;
    MapFlow::Get().ShowRewardedVideo = [&shown](const std::string&) { ++shown; };
    hud->freecoinclick();
    EXPECT_EQ(shown, 0);
}

TEST_F(MapHudTest, TheMenuStartScrollsThenPlaysAndLockedTouchStopsEveryButton) {
    Progress(7, 2);
    auto* menu = engine::UILayout::Find<MenuManager>(map->gameObject(), "Bottom/Menu");
    ASSERT_NE(menu, nullptr);
    engine::Recorders::ClearAll();
    MapFlow::Get().m_isTouch() = false;
    menu->moveToShop();
    menu->moveToOption();
    menu->moveToGameCenter();
    menu->moveToGameQuit();
    menu->moveToCurLevelStart();
    hud->goldplusclick();
    backend->Step(60);
    EXPECT_TRUE(recorded::PushedPopups().empty());
    EXPECT_TRUE(started.empty());

    MapFlow::Get().m_isTouch() = true;
    menu->moveToShop();
    menu->moveToOption();  // the shop's opening holds the input: nothing
    EXPECT_EQ(recorded::PushedPopups(), std::vector<int>{2});
    ASSERT_TRUE(backend->RunUntil([] { return MapFlow::Get().m_isTouch(); }, 2.0f));
    menu->moveToOption();
    EXPECT_EQ(recorded::PushedPopups(), (std::vector<int>{2, 1}));
    ASSERT_TRUE(backend->RunUntil([] { return MapFlow::Get().m_isTouch(); }, 2.0f));
    Popup_Manager::INSTANCE()->Init();
    list->m_Scroll->MoveCustom({0.0f, 9000.0f, 0.0f});
    menu->moveToCurLevelStart();
    backend->Step(10);
    EXPECT_TRUE(started.empty());  // it scrolls first
    ASSERT_TRUE(backend->RunUntil([this] { return !started.empty(); }, 1.0f));
    EXPECT_EQ(started, std::vector<int>{8});
    EXPECT_LT(ScrollY(), 9000.0f);
}

TEST_F(MapHudTest, AGateHoldsTheNextStageUntilItsStarsOrItsGoldAreThere) {
    TableDataManager::Instance()->m_GateWay = {{1, 7, 30, 1}};
    TableDataManager::Instance()->m_buyprice = {{13, "gate", 0, 500}};
    Progress(5, 3);
    Save().MyStar = 29;
    engine::Recorders::ClearAll();
    list->OnClickStageItem(&Record(5));
    ResultOfClear(3);
    map->StartUI();
    // Stage 6 is cleared, stage 7 stays shut behind its gate and the gate popup opens.
    EXPECT_EQ(Record(5).ClearState(), StageClearState::Completed);
    EXPECT_EQ(Record(6).ClearState(), StageClearState::Inaccessible);
    EXPECT_EQ(list->TotalnowStage, 5);
    EXPECT_EQ(recorded::PushedPopups(), std::vector<int>{11});
    EXPECT_EQ(started, std::vector<int>{6});

    // Gold opens it: the unlock pays and the popup's close opens stage 7.
    auto* pop = Popup_Manager::INSTANCE()->popup_list[UI_WorldMap::GateWayPopIndex]->GetComponent<GateWayPop>();
    ASSERT_NE(pop, nullptr);
    pop->Init();
    EXPECT_EQ(pop->NeedStar_label->text(), "1");
    Save().MyGold = 499;
    pop->UnlockClick();  // not enough: the shop
    EXPECT_EQ(recorded::PushedPopups().back(), 2);
    EXPECT_EQ(Record(6).ClearState(), StageClearState::Inaccessible);
    // The shop closed again, back on the gate popup.
    ASSERT_TRUE(backend->RunUntil([] { return Popup_Manager::INSTANCE()->IsShown(2); }, 2.0f));
    Popup_Manager::INSTANCE()->Popup_Pop();
    ASSERT_TRUE(Popup_Manager::INSTANCE()->IsShown(UI_WorldMap::GateWayPopIndex));
    Save().MyGold = 500;
    pop->UnlockClick();
    EXPECT_EQ(Save().MyGold, 0);
    // The stage opens when the popup has slid up and left the stack.
    EXPECT_EQ(Record(6).ClearState(), StageClearState::Inaccessible);
    ASSERT_TRUE(backend->RunUntil([this] { return Record(6).ClearState() == StageClearState::Playable; }, 3.0f));
    EXPECT_FALSE(Popup_Manager::INSTANCE()->IsOpen(UI_WorldMap::GateWayPopIndex));
    EXPECT_EQ(list->TotalnowStage, 6);
    EXPECT_EQ(started, (std::vector<int>{6, 7}));  // and it plays at once
}

TEST_F(MapHudTest, AGateWithoutAPriceNeverOpensForNothing) {
    TableDataManager::Instance()->m_GateWay = {{1, 7, 30, 1}};
    TableDataManager::Instance()->m_buyprice.clear();  // a damaged price table
    Progress(5, 3);
    Save().MyStar = 0;
    Save().MyGold = 100;
    engine::Recorders::ClearAll();
    auto* pop = Popup_Manager::INSTANCE()->popup_list[UI_WorldMap::GateWayPopIndex]->GetComponent<GateWayPop>();
    engine::Log::Capture log;
    pop->Init();
    EXPECT_TRUE(log.Contains("no unlock price"));
    pop->UnlockClick();
    EXPECT_EQ(Save().MyGold, 100);
    EXPECT_EQ(recorded::PushedPopups(), std::vector<int>{2});
    EXPECT_EQ(list->TotalnowStage, 5);
}

TEST_F(MapHudTest, StarsEarnedElsewhereOpenAHeldGateOnTheMap) {
    TableDataManager::Instance()->m_GateWay = {{1, 7, 30, 1}};
    Progress(5, 3);
    Save().MyStar = 29;
    list->OnClickStageItem(&Record(5));
    ResultOfClear(3);
    map->StartUI();
    ASSERT_EQ(Record(6).ClearState(), StageClearState::Inaccessible);
    // A replay of an older stage brings the 30th star; back on the map the gate opens.
    Save().MyStar = 30;
    map->StartUI();
    EXPECT_EQ(Record(6).ClearState(), StageClearState::Playable);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 6);
    EXPECT_EQ(started, std::vector<int>{6});  // it waits on the map
}

}  // namespace
