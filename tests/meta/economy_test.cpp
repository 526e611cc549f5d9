// The economy on the game scene: the store's purchases granted once per order and only once
// the store confirms them, the booster buy for gold, the daily reward's row and doubling, the
// free-gold list, the star chest's prizes kept until collected, the special-mission reward
// and the package offers; every grant read back from the stored save.
#include <gtest/gtest.h>

#include "map_fixture.h"
#include "meta/ShopPop.h"
#include "meta/StarRewardBox.h"
#include "meta/UI_StarRewardPopup.h"
#include "meta/mission/SpecialMissionPop.h"
#include "meta/mission/Special_Gift.h"
#include "meta/package/SpecialItemPop.h"
#include "meta/reward/DailyRewardPop.h"
#include "meta/reward/FreeCoinMovie.h"
#include "meta/reward/FreeRewardPop.h"
#include "meta/shop/AD_Free.h"
#include "meta/shop/ItemBuyPop.h"
#include "meta/shop/Restore.h"
#include "meta/shop/ShopItem.h"
#include "platform/sdk/store/StoreSdk.h"
#include "services/AdManager.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/InAppPurchaser.h"
#include "shell/stage/Loading.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "storage/TimeManager.h"
#include "support/Recorded.h"

namespace {

// Fixture for the tests below. SetUp shows the map and empties the purse and the three booster
// counts, so a test can compare balances with exact amounts. Tests change the save through Save(),
// act through a popup or a service, and use Reloaded() to see whether the result was also written
// to storage.
class EconomyTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        AllStagesShip();
        map->Show();
        backend->Step();
        popups = Popup_Manager::INSTANCE();
        store = engine::StoreSdkStandIn::Current();
        ASSERT_NE(store, nullptr);
        store->frames = 2;
        backend->Step(2);  // the store is ready
        Save().MyGold = 0;
        Save().MyItemCnt = {0, 0, 0};
        // A player past the first play (a full popup's close would start the next stage).
        Save().GamePlayFirst = false;
        // Tests replace or edit rows of these shared tables in memory when they need known
        // numbers. Where the loaded values serve, the expected amount is read from the table
        // instead of being written out.
        TableDataManager& t = *TableDataManager::Instance();
        t.Load_LocalizingTable();
        t.Load_DailyReward();
        t.Load_Shop();
        t.Load_MissionGold();
        t.Load_BuyGold();
        t.Load_FreeCoinReward();
        t.Load_PackageItem();
        t.Load_StartReward();
    }
    // Opens popup index and runs until it shows.
    template <class T>
    T* Open(int index) {
        // Popup_Push takes no argument; the index to open is handed over in popup_index, which
        // therefore has to be set first.
        popups->popup_index = index;
        popups->Popup_Push();
        // EXPECT and not ASSERT, because a gtest ASSERT needs a function returning void. A timeout
        // is recorded but the function goes on, so callers that depend on the popup check the
        // pointer for null.
        EXPECT_TRUE(backend->RunUntil([&] { return popups->IsShown(index); }, 2.0f)) << index;
        backend->Step();
        return popups->Popup<T>(index);
    }
    // What a fresh load of the stored save holds.
    GameData Reloaded() {
        // Loads into a separate object, leaving Save() untouched. A grant that changed the live
        // data but was never stored shows up as a difference between the two.
        GameData data;
        data.LoadData_PlayerPrefs(false);
        return data;
    }
    // The map's HUD, which handles the free-gold videos; scene->hud is another object and carries
    // the booster counts.
    WorldMapUI* hud() { return map->m_Hud.get(); }
    Popup_Manager* popups = nullptr;
    // Set once in SetUp. A test that replaces the store has to fetch the new one with Current()
    // and leave this pointer alone.
    engine::StoreSdkStandIn* store = nullptr;
};

TEST_F(EconomyTest, AGoldPackIsGrantedOnceAfterTheStoreConfirmsItEvenWhenReportedTwice) {
    ShopPop* shop = Open<ShopPop>(ShopPop::Index);
    ASSERT_NE(shop, nullptr);
    // The store reports the same order two times; the balance further down must still be one pack,
    // not two.
    store->reportTwice = true;
    const int gold = TableDataManager::Instance()->m_ShopList[2].gold;
    shop->Row(2)->BuyCoinClick();
    EXPECT_EQ(store->purchases(), std::vector<std::string>{"gold_30000"});
    EXPECT_TRUE(Loading::Instance->m_isShow);
    EXPECT_EQ(Save().MyGold, 0);  // nothing before the store answers
    backend->Step(5);
    EXPECT_EQ(Save().MyGold, gold);
    EXPECT_FALSE(Loading::Instance->m_isShow);
    EXPECT_TRUE(store->unfinished().empty());
    // The balance is granted at once but the label climbs over several frames, so its text is
    // compared after the count has ended.
    ASSERT_TRUE(backend->RunUntil([&] { return !shop->CountingUp(); }, 5.0f));
    EXPECT_EQ(shop->m_nowgold->text(), std::to_string(gold));
    // A kill now loses nothing, and the same order after a restart pays nothing more.
    EXPECT_EQ(Reloaded().MyGold, gold);
    const std::string order = store->lastOrderId();
    // Stands for a restart. The order is still refused after the statics are reset, so the record
    // of paid orders cannot rest on what ResetStatics clears.
    InAppPurchaser::ResetStatics();
    InAppPurchaser::Instance()->BuyOK("gold_30000", order);
    EXPECT_EQ(Save().MyGold, gold);
    // A store of a later run numbers its orders apart: its purchase is paid.
    engine::StoreSdk::Set(nullptr);
    // Init builds a new store after the old one was dropped, and it needs its two frames before it
    // can sell. The pointer is fetched after that.
    InAppPurchaser::Instance()->Init();
    backend->Step(2);
    auto* next = engine::StoreSdkStandIn::Current();
    next->frames = 2;
    InAppPurchaser::Instance()->BuyProduct(ProductKind::gold_3);
    backend->Step(4);
    EXPECT_NE(next->lastOrderId(), order);
    // gold_3 is the same pack as row 2, so two distinct orders make exactly twice its gold.
    EXPECT_EQ(Save().MyGold, 2 * gold);
}

TEST_F(EconomyTest, GoldBoughtWhileTheShopIsClosedIsStillGranted) {
    InAppPurchaser::Instance()->BuyProduct(ProductKind::gold_1);
    backend->Step(3);
    // Shows that the shop popup is not open, so the grant below did not come through it.
    EXPECT_FALSE(popups->shoppopchk);
    EXPECT_EQ(Save().MyGold, TableDataManager::Instance()->m_ShopList[0].gold);
}

TEST_F(EconomyTest, FailedPurchasesGrantNothingAndFreeTheScreen) {
    // Each outcome also has to take the loading cover down again; otherwise a cancelled purchase
    // would leave the screen blocked.
    for (auto outcome : {engine::StoreSdkStandIn::Outcome::Fail, engine::StoreSdkStandIn::Outcome::Cancel}) {
        store->outcome = outcome;
        InAppPurchaser::Instance()->BuyProduct(ProductKind::package_2);
        backend->Step(3);
        EXPECT_EQ(Save().MyGold, 0);
        EXPECT_FALSE(Loading::Instance->m_isShow);
    }
    // Kinds without a product id do not reach the store.
    InAppPurchaser::Instance()->BuyProduct(ProductKind::package_6);
    // Two purchases from the loop, one for each outcome. A third entry would mean that package_6
    // had reached the store.
    EXPECT_EQ(store->purchases().size(), 2u);
}

TEST_F(EconomyTest, GrantsByProductId) {
    const Packageitem& package = TableDataManager::Instance()->m_packageitem[1];
    // BuyOK is called directly, as the store's confirmation would do. Each call here uses its own
    // order id, because an id that was already paid grants nothing.
    InAppPurchaser::Instance()->BuyOK("package1_33000", "o1");
    EXPECT_EQ(Save().MyGold, package.glodcnt);
    // A package has one booster count, and it is added to all three kinds.
    EXPECT_EQ(Save().MyItemCnt, (std::vector<std::int32_t>{package.itemcnt, package.itemcnt, package.itemcnt}));
    // Table rows count from 0 and the bought flags from 1: row 1 sets Packageitem2buychk.
    EXPECT_TRUE(Save().Packageitem2buychk);
    EXPECT_TRUE(Reloaded().Packageitem2buychk);
    // Both ad-removal ids remove advertisements; an unknown id grants nothing.
    for (const char* id : {"ads_2200", "ombrel_ads_2200"}) {
        // Both the save's flag and the separate preference are cleared for each id. Without this
        // the first id's grant would make the second one pass.
        Save().AdsFreeChk = false;
        SecurityPlayerPrefs::SetBool("addfreechk", false);
        InAppPurchaser::Instance()->BuyOK(id, std::string("ads.") + id);
        EXPECT_TRUE(Save().AdsFreeChk) << id;
        EXPECT_TRUE(SecurityPlayerPrefs::GetBool("addfreechk", false)) << id;
    }
    const int gold = Save().MyGold;
    InAppPurchaser::Instance()->BuyOK("gold_9", "o9");
    // Differs from the gold_2000 used further down only in its case, so ids are compared
    // case-sensitively.
    InAppPurchaser::Instance()->BuyOK("GOLD_2000", "o10");
    EXPECT_EQ(Save().MyGold, gold);
}

TEST_F(EconomyTest, TheShopFillsItsRowsInReverseWithTableTextsUntilTheStoreHasPrices) {
    ShopPop* shop = Open<ShopPop>(ShopPop::Index);
    const auto& rows = TableDataManager::Instance()->m_ShopList;
    // The grid holds nine rows from the highest to the lowest, so child 8 is item 0. Row(i) goes
    // by the item index, not by the child's position.
    auto* first = shop->_ShopItemList->transform()->children()[8]->gameObject()->GetComponent<ShopItem>();
    EXPECT_EQ(first->itemindex, 0);
    EXPECT_EQ(first->paylabel->text(), rows[0].price);
    // Row 8 sells package 3. A package's table price gets the dollar sign in front, while a gold
    // row shows its table text unchanged.
    EXPECT_EQ(shop->Row(8)->paylabel->text(), "$" + TableDataManager::Instance()->m_packageitem[3].price);
    EXPECT_TRUE(shop->Row(5)->bestvalue->activeSelf());
    EXPECT_TRUE(shop->Row(1)->mostpopular->activeSelf());
    store->prices["gold_2000"] = "1,29 €";
    // A price that arrives later appears when the rows are filled again. It replaces the whole
    // text, currency included.
    shop->GridSetting();
    EXPECT_EQ(first->paylabel->text(), "1,29 €");
}

TEST_F(EconomyTest, TheAdFreeOfferBuysTheRemovalWhichClosesItAndCoversTheShopsRow) {
    ShopPop* shop = Open<ShopPop>(ShopPop::Index);
    // Opened on top of the shop, which stays open, so the purchase has to update the shop's row as
    // well as close the offer.
    auto* offer = Open<AD_Free>(AD_Free::Index);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->btn_label->text(), TableDataManager::Instance()->GetLocalizeText(4));
    offer->okbtnclick();
    EXPECT_EQ(store->purchases(), std::vector<std::string>{"ads_2200"});
    backend->Step(3);
    EXPECT_TRUE(Reloaded().AdsFreeChk);
    EXPECT_FALSE(popups->IsOpen(AD_Free::Index));
    EXPECT_TRUE(shop->_Shop_AdsFree->m_restorebg->activeSelf());
    // The covered row asks the store for nothing.
    shop->_Shop_AdsFree->BuyCoinClick();
    EXPECT_EQ(store->purchases().size(), 1u);
}

TEST_F(EconomyTest, ABoosterForGoldNeedsItsPriceAndOpensTheShopWithout) {
    // Has to be set before the popup opens. The kind Bomb leads to two different indices: row 5 of
    // the price table, and slot 1 of MyItemCnt, which the popup keeps as itemkind.
    scene->hud->ItemBuyKind = CashItem::Bomb;  // as the HUD asks for it
    const int price = TableDataManager::Instance()->m_buyprice[5].buyprice;
    Save().MyGold = price - 1;
    ItemBuyPop* buy = Open<ItemBuyPop>(ItemBuyPop::Index);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->itemkind, 1);
    EXPECT_EQ(buy->itemprice, price);
    // Forgets the push that opened this popup, so the list checked below holds just what the
    // refused buy pushed.
    engine::Recorders::ClearAll();
    buy->itembuy();
    EXPECT_EQ(Save().MyGold, price - 1);
    EXPECT_EQ(Save().MyItemCnt[1], 0);
    EXPECT_EQ(recorded::PushedPopups(), std::vector<int>{ShopPop::Index});
    // Exactly the price buys three and leaves nothing.
    Save().MyGold = price;
    buy->itembuy();
    EXPECT_EQ(Save().MyGold, 0);
    EXPECT_EQ(Reloaded().MyItemCnt[1], ItemBuyPop::GoldBuyCount);
    EXPECT_EQ(scene->hud->List_CashItemLabel[1]->text(), std::to_string(ItemBuyPop::GoldBuyCount));
}

TEST_F(EconomyTest, TheDailyRewardPaysTheDrawnRowAtCloseByTheNewestStage) {
    // With a single row the draw has one possible result. The second field 0 means gold; the third
    // is the amount up to stage 20 and the fourth the amount from stage 21.
    TableDataManager::Instance()->m_DailyReward = {{0, 0, 500, 1000}};
    for (auto [stage, gold] : {std::pair{20, 500}, std::pair{21, 1000}}) {
        list->TotalnowStage = stage;
        Save().MyGold = 0;
        auto* daily = Open<DailyRewardPop>(DailyRewardPop::Index);
        ASSERT_NE(daily, nullptr);
        EXPECT_EQ(daily->DailyRewardcnt, gold);
        // The reward is shown but not yet paid; closing the popup pays it.
        EXPECT_EQ(Save().MyGold, 0);
        daily->OnClickClose();
        ASSERT_TRUE(backend->RunUntil([&] { return !popups->IsOpen(DailyRewardPop::Index); }, 3.0f));
        EXPECT_EQ(Save().MyGold, gold) << stage;
    }
}

TEST_F(EconomyTest, TheDailyDrawUsesTheTablesRowsAndDoublingPaysTwice) {
    // A booster row doubled after a finished video: "name x2", two paid at close.
    TableDataManager::Instance()->m_DailyReward = {{0, 1, 1, 0}};
    auto* daily = Open<DailyRewardPop>(DailyRewardPop::Index);
    EXPECT_EQ(daily->itemtype, 1);
    // A video that was not finished leaves the amount at 1.
    daily->EndADCallback(false);
    EXPECT_EQ(daily->DailyRewardcnt, 1);
    daily->EndADCallback(true);
    // The second finished report must not double again: the count goes from 1 to 2 and stays
    // there, not 4.
    daily->EndADCallback(true);
    EXPECT_EQ(daily->DailyRewardcnt, 2);
    EXPECT_EQ(daily->DailyRewardLabel->text(), TableDataManager::Instance()->GetLocalizeText(49) + " x2");
    daily->OnClickClose();
    ASSERT_TRUE(backend->RunUntil([&] { return !popups->IsOpen(DailyRewardPop::Index); }, 3.0f));
    EXPECT_EQ(Reloaded().MyItemCnt[1], 2);
    // Twenty rows: every draw stays inside them and some fall past row 10.
    TableDataManager::Instance()->m_DailyReward.clear();
    // Row i carries the amount i for both stage ranges, so DailyRewardcnt tells which row was
    // drawn.
    for (int i = 0; i < 20; ++i) TableDataManager::Instance()->m_DailyReward.push_back({i, 0, i, i});
    int past = 0;
    // Rows 11 to 19 are nine of the twenty. With even draws, the chance that sixty of them all
    // miss is 0.55 to the power of 60, so the check on past does not fail by bad luck in practice.
    for (int n = 0; n < 60; ++n) {
        daily->DailyRewardSetting();
        ASSERT_LT(daily->DailyRewardcnt, 20);
        past += daily->DailyRewardcnt > 10 ? 1 : 0;
    }
    EXPECT_GT(past, 0);
}

TEST_F(EconomyTest, AFreeGoldVideoAdvancesTheRowOncePerPaymentAndTheClockSetBackKeepsTheWait) {
    // In each row the second field is the wait in seconds, the third the kind of reward with 0 for
    // gold, and the last the amount.
    TableDataManager::Instance()->m_FreeRewardlist = {{0, 600, 0, 1, 50}, {1, 900, 0, 2, 80}};
    Save().FreeRewardnowindex = 0;
    hud()->VideoRewardResultSetting();
    hud()->AdsRewardResult();
    EXPECT_EQ(Save().MyGold, 50);
    // Taken after the payment started the 600-second wait, so 601 seconds past this moment surely
    // lies beyond its end.
    const auto now = TimeManager::Now();
    // An hour earlier on the device clock: still waiting.
    TimeManager::SetClock([now] { return now - std::chrono::hours(1); });
    TimeManager::Instance()->TimerTick();
    EXPECT_TRUE(TimeManager::Instance()->freecoinchk);
    EXPECT_EQ(Save().FreeRewardnowindex, 0);
    // Past the end: the next row becomes current, once.
    TimeManager::SetClock([now] { return now + std::chrono::seconds(601); });
    TimeManager::Instance()->TimerTick();
    // The second tick finds the wait already over and must not advance again, or the index would
    // pass row 1.
    TimeManager::Instance()->TimerTick();
    EXPECT_FALSE(TimeManager::Instance()->freecoinchk);
    EXPECT_EQ(Save().FreeRewardnowindex, 1);
    // Drops the test's clock again, so the popup below runs on the normal time.
    TimeManager::SetClock({});
    // The list marks the current row.
    auto* listPop = Open<FreeRewardPop>(FreeRewardPop::Index);
    ASSERT_NE(listPop, nullptr);
    // This grid keeps the table's order: child 1 is row 1, the row that has just become current.
    // The marker has to stand at its height.
    auto* row = listPop->m_Grid->transform()->children()[1]->gameObject()->GetComponent<FreeRewarditem>();
    EXPECT_TRUE(row->nowreward->activeSelf());
    EXPECT_EQ(row->listindex->fontSize, FreeRewarditem::CurrentFontSize);
    EXPECT_NEAR(listPop->m_Current->transform()->position().y, row->transform()->position().y, 1e-3f);
}

TEST_F(EconomyTest, ABoosterRowOfFreeGoldOpensTheRewardPopupThatPaysOnlyTheBooster) {
    // Kind 1 is a booster. This row gives one piece of slot 2.
    TableDataManager::Instance()->m_FreeRewardlist = {{0, 600, 1, 3, 1}};
    // A daily draw would pay 500 gold here. The balance of 0 at the end proves that the popup was
    // shown for the booster without drawing a daily reward.
    TableDataManager::Instance()->m_DailyReward = {{0, 0, 500, 500}};
    Save().FreeRewardnowindex = 0;
    hud()->VideoRewardResultSetting();
    hud()->AdsRewardResult();
    ASSERT_TRUE(backend->RunUntil([&] { return popups->IsShown(DailyRewardPop::Index); }, 2.0f));
    backend->Step();
    auto* daily = popups->Popup<DailyRewardPop>(DailyRewardPop::Index);
    EXPECT_EQ(daily->title->text(), TableDataManager::Instance()->GetLocalizeText(145));
    EXPECT_EQ(daily->DailyRewardLabel->text(), TableDataManager::Instance()->GetLocalizeText(50));
    // The booster is already in the save while the popup is open. Closing must not add it again,
    // so the count is still 1 afterwards.
    EXPECT_EQ(Save().MyItemCnt[2], 1);
    daily->OnClickClose();
    ASSERT_TRUE(backend->RunUntil([&] { return !popups->IsOpen(DailyRewardPop::Index); }, 3.0f));
    EXPECT_EQ(Reloaded().MyItemCnt[2], 1);
    EXPECT_EQ(Save().MyGold, 0);
}

TEST_F(EconomyTest, AnotherScreensFreeGoldButtonWaitsForRestAndPaysItsRow) {
    TableDataManager::Instance()->m_FreeRewardlist = {{0, 600, 0, 1, 50}};
    Save().FreeRewardnowindex = 0;
    auto* button = engine::GameObject::Create("FreeCoin")->AddComponent<FreeCoinMovie>();
    AdManager* ads = AdManager::Instance;
    ASSERT_NE(ads, nullptr);
    // Either a started video or a pushed popup counts as a reaction to the click. The recorder is
    // cleared first, so earlier pushes do not count.
    auto asked = [&] { return ads->IsAdPlaying || !recorded::PushedPopups().empty(); };
    engine::Recorders::ClearAll();
    // Cooling, input locked, the board busy: no video is asked for.
    TimeManager::Instance()->freecoinchk = true;
    button->freecoinclick();
    // Each obstacle is lifted before the next is set up, so every refused click has exactly one
    // cause.
    TimeManager::Instance()->freecoinchk = false;
    scene->game->m_isTouch = false;
    button->freecoinclick();
    scene->game->m_isTouch = true;
    scene->match->m_StepType = StepType::Matching;
    button->freecoinclick();
    EXPECT_FALSE(asked());
    scene->match->m_StepType = StepType::Wait;
    button->freecoinclick();
    EXPECT_TRUE(asked());
    // A finished video pays the gold row and starts its cool-down; an unfinished one nothing.
    button->AdsRewardResult(false);
    EXPECT_EQ(Save().MyGold, 0);
    // The accepted click may have pushed a popup. Clearing it here makes the last check speak for
    // the payment alone: a gold row opens no reward popup.
    engine::Recorders::ClearAll();
    button->AdsRewardResult(true);
    EXPECT_EQ(Reloaded().MyGold, 50);
    EXPECT_TRUE(TimeManager::Instance()->freecoinchk);
    // The stored value is the end of the wait, which is why it lies after the present time.
    EXPECT_GT(SecurityPlayerPrefs::GetLong("FreeCoinTime", 0), TimeManager::NowTicks());
    EXPECT_TRUE(recorded::PushedPopups().empty());
}

TEST_F(EconomyTest, TheShopsFreeGoldVideoIsPaidByTheMapsHandler) {
    TableDataManager::Instance()->m_FreeRewardlist = {{0, 600, 0, 1, 50}};
    Save().FreeRewardnowindex = 0;
    ShopPop* shop = Open<ShopPop>(ShopPop::Index);
    AdManager* ads = AdManager::Instance;
    // Waits until a video is ready, so the click below can start one at once.
    ASSERT_TRUE(backend->RunUntil([&] { return ads->IsAdReady(); }, 5.0f));
    shop->freecoinclick();
    ASSERT_TRUE(ads->IsAdPlaying);
    // Fires the reward as a finished video would. The click came from the shop, but the payment
    // and the cool-down are handled by the map.
    AdManager::GameReward();
    EXPECT_EQ(Reloaded().MyGold, 50);
    EXPECT_TRUE(TimeManager::Instance()->freecoinchk);
    EXPECT_TRUE(shop->freecointime->gameObject()->activeSelf());
    EXPECT_FALSE(shop->freecointime->text().empty());
    // Cooling, the shop's button asks for no second video.
    AdManager::ClearAdPlaying();
    // The playing flag was cleared just before. If it were set again, this click would have
    // started a video during the wait.
    shop->freecoinclick();
    EXPECT_FALSE(ads->IsAdPlaying);
}

TEST_F(EconomyTest, TheStarChestKeepsItsPrizesUntilCollectedAndPaysThemOnce) {
    TableDataManager::Instance()->m_StarRewardlist = {{0, 30}};
    ShopPop* shop = Open<ShopPop>(ShopPop::Index);
    StarRewardBox* chest = shop->m_StarReward.get();
    ASSERT_NE(chest, nullptr);
    Save().MyRewardStar = 29;
    // The argument selects the mode: false pays with stars, true is the mode opened by a video.
    // The row asks for 30 stars, so 29 are refused.
    chest->OnClickReward(false);
    EXPECT_FALSE(popups->IsShown(StarRewardBox::Popup));  // one star short
    Save().MyRewardStar = 30;
    chest->OnClickReward(false);
    ASSERT_TRUE(popups->IsShown(StarRewardBox::Popup));
    chest->OnClickOpenBox();
    backend->Step(2);
    const auto first = std::pair{chest->_RandomItem, chest->_RandomItem_2};
    // Closed without collecting and opened again: the same prizes.
    chest->Init(false);
    chest->ReSetCallback(false);
    // Moves the shared random sequence on. A new draw would now take different numbers, so equal
    // prizes point to the kept ones.
    for (int i = 0; i < 7; ++i) engine::Random::Range(0, 4);
    chest->OnClickReward(false);
    chest->OnClickOpenBox();
    backend->Step(2);
    EXPECT_EQ((std::pair{chest->_RandomItem, chest->_RandomItem_2}), first);
    // A video only doubles when it finished.
    chest->EndAdCallback(false);
    const int before = chest->_RewardItemCount;
    chest->EndAdCallback(true);
    EXPECT_EQ(chest->_RewardItemCount, 2 * before);
    // Worked out after the doubling. Each of the two prizes may be gold, so both counts are looked
    // at.
    const int gold = (first.first == StarRewardBox::RandomItemType::Gold ? chest->_RewardItemCount : 0) +
                     (first.second == StarRewardBox::RandomItemType::Gold ? chest->_RewardItemCount_2 : 0);
    chest->GetReward();
    // The second call must pay nothing; the stored totals below would otherwise be twice as high.
    chest->GetReward();
    const GameData stored = Reloaded();
    EXPECT_EQ(stored.MyRewardStar, 0);
    EXPECT_EQ(stored.MyGold, gold);
    int boosters = 0;
    for (int n : stored.MyItemCnt) boosters += n;
    // Each prize is one unit, a booster or GoldPrize gold. With one of each, doubled, this is 2
    // boosters plus 2 * GoldPrize / GoldPrize, which makes 4.
    EXPECT_EQ(boosters + gold / StarRewardBox::GoldPrize, 4);  // two prizes, doubled
    // The last row repeats.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("RewardIndexKey", -1), 0);
    EXPECT_FALSE(popups->IsShown(StarRewardBox::Popup));
}

TEST_F(EconomyTest, TheAdModeChestSpendsNoStarsAndKeepsItsRow) {
    TableDataManager::Instance()->m_StarRewardlist = {{0, 5}, {1, 8}};
    ShopPop* shop = Open<ShopPop>(ShopPop::Index);
    StarRewardBox* chest = shop->m_StarReward.get();
    // Fewer stars than the 5 the row asks for, yet the chest opens, because a video pays for it.
    Save().MyRewardStar = 2;
    chest->Init(true);
    chest->ReSetCallback(true);
    chest->OnClickReward(true);
    chest->OnClickOpenBox();
    backend->Step(2);
    chest->GetADReward();
    EXPECT_EQ(Save().MyRewardStar, 2);
    // There is a second row to move on to, so an index still at 0 shows that this mode does not
    // advance it.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("RewardIndexKey", 0), 0);
}

TEST_F(EconomyTest, TheSpecialMissionRewardIsPaidOnceAndThePlayButtonStartsTheNextStage) {
    Save().NowMissionLevel = 2;
    auto* offer = Open<SpecialMissionPop>(SpecialMissionPop::Index);
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->missionlevel.size(), 5u);
    // At level 2 the pips 0 and 1 are lit and pip 3 is dark. Pip 2 is the blinking one, so its
    // state is not checked here.
    EXPECT_TRUE(offer->missionlevel[1]->activeSelf());
    EXPECT_FALSE(offer->missionlevel[3]->activeSelf());
    EXPECT_EQ(SpecialMissionPop::SpecialStage(0, 2), 10003);
    // The next pip blinks: hidden at 0.5 s, shown at 1 s.
    Save().NowMissionLevel = 3;
    offer->Init();
    // 31 frames at 60 per second are about 0.52 s, just past the first switch. The 30 frames below
    // bring it to about 1.02 s, just past the second.
    backend->Step(31);
    EXPECT_FALSE(offer->missionlevel[3]->activeSelf());
    EXPECT_TRUE(offer->missionlevel[2]->activeSelf());
    backend->Step(30);
    EXPECT_TRUE(offer->missionlevel[3]->activeSelf());

    // Play starts the special stage of the level once the popup has closed.
    Save().NowMissionLevel = 2;
    offer->PlayButtonClick();
    // The stage starts after the closing popup has gone, so the test waits for the stage index and
    // does not read it right after the click.
    ASSERT_TRUE(backend->RunUntil([&] { return scene->match->m_StageIndex == 10003; }, 3.0f));
    EXPECT_FALSE(popups->IsOpen(SpecialMissionPop::Index));

    // All five pips are filled, the state in which the reward is due. Collecting sets the level
    // back to 0.
    Save().NowMissionLevel = 5;
    const MissionGold& row = TableDataManager::Instance()->m_missiongold[0];
    auto* reward = Open<MissionRewardPop>(MissionRewardPop::Index);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardgold, row.rewardgold);
    reward->RewardClick();
    reward->RewardClick();
    EXPECT_EQ(Save().NowMissionLevel, 0);
    const GameData stored = Reloaded();
    EXPECT_EQ(stored.NowMissionLevel, 0);
    EXPECT_EQ(stored.MyGold, row.rewardgold);
    // The row's entry decides whether a booster is given, not how many: an entry of 3 would still
    // add one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stored.MyItemCnt[static_cast<std::size_t>(i)], row.item[static_cast<std::size_t>(i)] > 0 ? 1 : 0);
}

TEST_F(EconomyTest, TheShopsGoldCountsUpByTheAmountAndEndsOnTheTotal) {
    ShopPop* shop = Open<ShopPop>(ShopPop::Index);
    // The step grows with the amount in bands. 99 and 100 lie on the two sides of one border, with
    // steps of 20 and 50.
    for (auto [amount, step] : {std::pair{99, 20}, std::pair{100, 50}, std::pair{2000, 200}, std::pair{5001, 1000},
                                std::pair{50000, 10000}, std::pair{500000, 50000}}) {
        EXPECT_EQ(ShopPop::CountStep(amount), step) << amount;
    }
    Save().MyGold = 10;
    shop->GoldSetting(99);
    // The full amount is stored at once; only the label lags behind, so leaving during the count
    // loses no gold.
    EXPECT_EQ(Reloaded().MyGold, 109);
    backend->Step();
    EXPECT_EQ(shop->m_nowgold->text(), "50");  // 10 + 20 + 20
    ASSERT_TRUE(backend->RunUntil([&] { return !shop->CountingUp(); }, 2.0f));
    // Steps of 20 from 10 would run 30, 50, 70, 90, 110. The last one is cut so that the label
    // ends on 109.
    EXPECT_EQ(shop->m_nowgold->text(), "109");
    EXPECT_EQ(shop->m_nowgold->fontSize, ShopPop::RestFontSize);
}

TEST_F(EconomyTest, AnEmptyGoldBoxGiftShowsPlusZeroAndAddsNothing) {
    Save().MyGold = 70;
    // The popup reads this amount when it opens, so it has to be set first.
    list->LastGettedGold = 0;
    auto* gift = Open<Special_Gift>(Special_Gift::Index);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->gold_label->text(), "+0");
    EXPECT_EQ(Save().MyGold, 70);
    list->LastGettedGold = 300;
    // Fills the label and also pays: 70 + 300 = 370. Calling it just to refresh the text would add
    // the gold again.
    gift->GiftGodeSetting();
    EXPECT_EQ(gift->gold_label->text(), "+300");
    EXPECT_EQ(Reloaded().MyGold, 370);
}

TEST_F(EconomyTest, APackageOfferShowsItsTextsAndABoughtPackageIsNotOfferedAgain) {
    // Edited before the popup opens, since the rows take their texts from the table when they are
    // filled.
    TableDataManager::Instance()->m_packageitem[2].itemcnt = 5;
    auto* offer = Open<SpecialItemPop>(SpecialItemPop::Index);
    ASSERT_NE(offer, nullptr);
    auto row = [&](int i) { return offer->m_Grid->transform()->children()[static_cast<std::size_t>(i)]->gameObject()->GetComponent<Specialitem>(); };
    EXPECT_EQ(row(2)->itemsetcnt->text(), "Set x 5");
    EXPECT_EQ(row(2)->specialkind->spriteName(), "eco_step3");
    // The picture's number counts from 1, so row 2 shows step 3.
    EXPECT_EQ(row(2)->goldcoin->spriteName(), "eco_gold_05");
    EXPECT_EQ(row(0)->price->text(), "$" + TableDataManager::Instance()->m_packageitem[0].price);
    EXPECT_FALSE(row(1)->closebg->activeSelf());
    row(1)->SpecialbuyClick();
    backend->Step(3);
    EXPECT_TRUE(Save().Packageitem2buychk);
    // Fills the rows again from the save, after which the bought package is covered.
    offer->GridSetting();
    EXPECT_TRUE(row(1)->closebg->activeSelf());
    // Counted before the second click, so the check holds whatever was bought earlier: a covered
    // row must send nothing to the store.
    const std::size_t bought = store->purchases().size();
    row(1)->SpecialbuyClick();
    EXPECT_EQ(store->purchases().size(), bought);
}

}  // namespace
