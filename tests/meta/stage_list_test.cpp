// The world map's stage list: the records built from the save, the scroll geometry with its
// snapping, stage entry, the clear applied on the map (the next stage opening, the progress
// stored and read back), the last stage and stages that do not ship yet.
#include <gtest/gtest.h>

#include "map_fixture.h"
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/UISpringPanel.h"
#include "shell/StageRunner.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

namespace {

// The geometry the numbers below are worked out for: a clip 1280 high without softness.
void UseFullScreenClip(StageItemManager* list) {
    engine::UIPanel* panel = list->m_Scroll->panel();
    panel->clipSize = {720.0f, 1280.0f};
    panel->clipSoftness = {0.0f, 0.0f};
    list->Init();
}

TEST_F(MapTest, ScrollLimitsSnapsAndJumpsFollowTheRowPitch) {
    UseFullScreenClip(list);
    ASSERT_EQ(list->m_ContentRoot->itemSize, 200.0f);
    ASSERT_EQ(list->StageButtonCount, 4);
    ASSERT_EQ(list->MaxStage, 292);
    EXPECT_FLOAT_EQ(list->ScrollMinPosition(), 562.0f);
    EXPECT_FLOAT_EQ(list->ScrollMaxPosition(), 14060.0f);
    for (float from : {1000.0f, 1099.0f}) EXPECT_FLOAT_EQ(list->GetSnapPosition(from), 1130.0f) << from;
    EXPECT_FLOAT_EQ(list->GetSnapPosition(-400.0f), 562.0f);
    EXPECT_FLOAT_EQ(list->GetSnapPosition(90000.0f), 14060.0f);

    list->ScrollToStage(0, false);
    EXPECT_FLOAT_EQ(ScrollY(), 562.0f);
    list->ScrollToStage(291, false);
    EXPECT_FLOAT_EQ(ScrollY(), 14060.0f);
    // Past the last stage (the newest index after the last clear) it stays on the last row.
    list->ScrollToStage(292, false);
    EXPECT_FLOAT_EQ(ScrollY(), 14060.0f);
}

TEST_F(MapTest, ASlowGlideSpringsToTheRowAndTheMarkerFollowsTheDistance) {
    map->gameObject()->SetActive(true);
    UseFullScreenClip(list);
    list->m_Scroll->MoveCustom({0.0f, 1050.0f, 0.0f});
    list->OnMoved(list->SnapMinimumMagnitude + 1.0f);  // still fast: no snap
    backend->Step(60);
    EXPECT_FLOAT_EQ(ScrollY(), 1050.0f);
    list->OnMoved(list->SnapMinimumMagnitude - 1.0f);
    backend->RunUntil([this] { return std::fabs(ScrollY() - 1130.0f) < 0.5f; }, 3.0f);
    EXPECT_NEAR(ScrollY(), 1130.0f, 0.5f);

    std::vector<bool> far;
    list->OnTotalNowStageVisible.Add([&far](bool f) { far.push_back(f); });
    list->TotalnowStage = 0;  // row 0: scrolled to, the list stands at 562
    for (float y : {562.0f + 419.0f, 562.0f + 420.0f, 562.0f}) {
        list->m_Scroll->MoveCustom({0.0f, y, 0.0f});
        backend->Step();
    }
    EXPECT_EQ(far, (std::vector<bool>{false, true, false}));
}

TEST_F(MapTest, AFlingOfTheListEndsOnARow) {
    map->Show();
    backend->Step(5);
    const float before = ScrollY();
    // A quick upward flick on the ground between two buttons (pixels, origin bottom-left).
    const engine::Vector2 from(360.0f, 500.0f);
    backend->PointerDown(from);
    backend->Step();
    for (int i = 1; i <= 6; ++i) {
        backend->PointerMove(from + engine::Vector2(0.0f, 45.0f * static_cast<float>(i)));
        backend->Step();
    }
    backend->PointerUp(from + engine::Vector2(0.0f, 270.0f));
    ASSERT_TRUE(backend->RunUntil([this] { return !list->m_Scroll->isMoving() && !list->m_Scroll->spring()->enabled(); }, 10.0f));
    const float y = ScrollY();
    EXPECT_GT(y, before + 200.0f);
    EXPECT_NEAR(std::fmod(y - 130.0f, 200.0f), 0.0f, 1.0f) << y;  // a row, snapped
    EXPECT_TRUE(started.empty());                                   // a fling plays nothing
}

TEST_F(MapTest, RecordsFollowTheSaveAndTheWorldRecord) {
    AllStagesShip();
    // A new player: only stage 1 is open, with its goal icon.
    Progress(0, 0);
    EXPECT_EQ(Record(0).ClearState(), StageClearState::Playable);
    EXPECT_FALSE(Record(0).MissionTypeSpriteName().empty());
    EXPECT_EQ(Record(1).ClearState(), StageClearState::Inaccessible);
    EXPECT_TRUE(Record(1).MissionTypeSpriteName().empty());

    // Stars make a stage completed; a passed stage without stars stays playable.
    Progress(3, 2);
    Save().BestStars[2] = 0;
    list->Init();
    EXPECT_EQ(Record(0).ClearState(), StageClearState::Completed);
    EXPECT_EQ(Record(0).AcquiredStar(), 2);
    EXPECT_EQ(Record(1).ClearState(), StageClearState::Playable);
    EXPECT_EQ(Record(3).ClearState(), StageClearState::Playable);
    EXPECT_EQ(Record(4).ClearState(), StageClearState::Inaccessible);

    EXPECT_EQ(StageItemManager::GetStageTypeString(MissionType::Score), "");
    EXPECT_EQ(StageItemManager::GetStageTypeString(MissionType::OrderS), "button0");
    EXPECT_EQ(StageItemManager::GetStageTypeString(MissionType::Stele), "button6");
}

TEST_F(MapTest, GoldBoxesAreMarkedOnlyFromTheNewestStageOn) {
    AllStagesShip();
    auto& rows = TableDataManager::Instance()->m_GoldBoxStage;
    rows = {{1, 2, 150}, {2, 6, 300}};
    Progress(4, 3);
    EXPECT_FALSE(Record(1).HasGoldBox());  // stage 2 is behind the player
    EXPECT_TRUE(Record(5).HasGoldBox());
    EXPECT_EQ(Record(5).RewardGold(), 300);
}

TEST_F(MapTest, ATapStartsAnOpenStageOnly) {
    AllStagesShip();
    Progress(4, 3);
    list->OnClickStageItem(&Record(5));  // locked
    list->OnClickStageItem(&Record(4));  // the newest
    EXPECT_TRUE(list->nextplaychk);
    list->OnClickStageItem(&Record(1));  // an older one keeps the flag
    EXPECT_TRUE(list->nextplaychk);
    EXPECT_EQ(list->nowplaystage, 1);
    MapFlow::Get().newstageclear() = true;  // a clear is being applied
    list->OnClickStageItem(&Record(2));
    EXPECT_EQ(started, (std::vector<int>{5, 2}));
}

TEST_F(MapTest, AClearOnTheMapOpensTheNextStageStoresItAndSurvivesARestart) {
    AllStagesShip();
    Progress(4, 2);
    list->OnClickStageItem(&Record(4));
    ResultOfClear(3);
    list->playExitchk = true;  // back to the map by the result popup's exit
    map->Show();
    backend->Step();

    EXPECT_EQ(Record(4).ClearState(), StageClearState::Completed);
    EXPECT_EQ(Record(4).AcquiredStar(), 3);
    EXPECT_EQ(Record(5).ClearState(), StageClearState::Playable);
    EXPECT_EQ(list->TotalnowStage, 5);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 5);
    EXPECT_FALSE(MapFlow::Get().newstageclear());
    EXPECT_EQ(started, std::vector<int>{5});  // it waits on the map
    ScrollStageItem* newest = list->FindStageItemByData(&Record(5));
    ASSERT_NE(newest, nullptr);
    EXPECT_TRUE(newest->IsHighlighting());

    // A restart reads the progress back from the store.
    GameData reloaded;
    reloaded.LoadData_PlayerPrefs(false);
    Save() = reloaded;
    list->Init();
    EXPECT_EQ(list->TotalnowStage, 5);
    EXPECT_EQ(Record(4).ClearState(), StageClearState::Completed);
    EXPECT_EQ(Record(4).AcquiredStar(), 3);
    EXPECT_EQ(Record(5).ClearState(), StageClearState::Playable);
}

TEST_F(MapTest, ATapOnStageOnePlaysItAndItsClearShowsOnTheMap) {
    MapFlow::Get().StartStage = realStart;
    map->Show();
    backend->Step(5);
    ScrollStageItem* one = list->FindStageItemByData(&Record(0));
    ASSERT_NE(one, nullptr);
    backend->PointerDown(one->gameObject());
    backend->Step();
    backend->PointerUp(one->gameObject());
    backend->Step(60);
    EXPECT_FALSE(map->gameObject()->activeSelf());
    EXPECT_TRUE(scene->hud->gameObject()->activeSelf());
    EXPECT_EQ(scene->runner->Stage(), 1);
    EXPECT_TRUE(list->nextplaychk);

    // The result popup's part, then back on the map.
    ResultOfClear(2);
    list->playExitchk = true;
    scene->hud->gameObject()->SetActive(false);
    map->Show();
    backend->Step();
    one = list->FindStageItemByData(&Record(0));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->StageBG->spriteName(), "stage_bg_02");
    EXPECT_TRUE(one->star[0]->gameObject()->activeSelf());
    EXPECT_TRUE(one->star[1]->gameObject()->activeSelf());
    EXPECT_FALSE(one->star[2]->gameObject()->activeSelf());
    ScrollStageItem* two = list->FindStageItemByData(&Record(1));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(Record(1).ClearState(), StageClearState::Playable);
    EXPECT_TRUE(two->IsHighlighting());
}

TEST_F(MapTest, AClearWithoutAnExitStartsTheNextStageAtOnce) {
    AllStagesShip();
    Progress(4, 2);
    list->OnClickStageItem(&Record(4));
    ResultOfClear(3);
    map->Show();
    EXPECT_EQ(started, (std::vector<int>{5, 6}));
    EXPECT_EQ(list->nowplaystage, 5);
}

TEST_F(MapTest, TheLastClearOpensNothingBeyondTheList) {
    AllStagesShip();
    Progress(291, 1);
    list->OnClickStageItem(&Record(291));
    ResultOfClear(2);
    map->Show();
    EXPECT_EQ(list->TotalnowStage, 292);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 292);
    EXPECT_EQ(started, std::vector<int>{292});  // no stage 293
    EXPECT_EQ(Record(291).ClearState(), StageClearState::Completed);
    EXPECT_LE(ScrollY(), list->ScrollMaxPosition());

    Save().CurrentStage = 292;
    list->Init();
    for (const auto& r : list->StageDataList) EXPECT_NE(r->ClearState(), StageClearState::Inaccessible);
    list->StartCurLevelStage();
    EXPECT_EQ(started.back(), 292);
}

TEST_F(MapTest, StagesThatDoNotShipShowAsNotAvailable) {
    // The game's own list knows the shipped stages by their files.
    EXPECT_TRUE(list->IsAvailable(1));
    EXPECT_FALSE(list->IsAvailable(293));
    // Stages 1-50 ship, the rest not yet.
    const int last = 50;
    list->StageAvailable = [](int stage) { return stage <= last; };
    Progress(last - 1, 3);
    list->OnClickStageItem(&Record(last - 1));
    ResultOfClear(3);
    map->Show();
    EXPECT_EQ(list->TotalnowStage, last);
    EXPECT_EQ(Record(last).ClearState(), StageClearState::Inaccessible);  // not available
    EXPECT_EQ(started, std::vector<int>{last});                           // nothing more starts
    list->OnClickStageItem(&Record(last));
    list->StartCurLevelStage();
    EXPECT_EQ(started, std::vector<int>{last});
    // Shipped later, the stage opens at the next start.
    list->StageAvailable = [](int) { return true; };
    list->Init();
    EXPECT_EQ(Record(last).ClearState(), StageClearState::Playable);
}

TEST_F(MapTest, RowsCycleTheirBoardsAndShowThePrepareBoardPastTheEnd) {
    ScrollStageItemContainer* row = list->StageItemContainers.front().get();
    engine::GameObject* go = row->gameObject();
    const std::vector<std::pair<int, int>> boards = {{0, 1}, {-1, 2}, {-2, 3}, {-3, 4}, {-4, 1}};
    for (auto [real, board] : boards) {
        list->OnInitailizeItem(go, 0, real);
        EXPECT_EQ(row->BackGround->spriteName(), "stage_backboard_" + std::to_string(board)) << real;
    }
    list->OnInitailizeItem(go, 0, -73);
    for (ScrollStageItem* b : row->Children()) EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(row->PrepareBoard->activeSelf());

    // Five buttons a row: row -58 holds stages 291 and 292 only.
    engine::GameObject* extra = engine::GameObject::Instantiate(row->Children().back()->gameObject(), go, true);
    extra->SetName("Button4");
    row->Children().push_back(extra->GetComponent<ScrollStageItem>());
    list->StageButtonCount = 5;
    list->OnInitailizeItem(go, 0, -58);
    std::vector<int> shown;
    for (ScrollStageItem* b : row->Children()) {
        if (b->gameObject()->activeSelf()) shown.push_back(b->StageNumber() + 1);
    }
    EXPECT_EQ(shown, (std::vector<int>{291, 292}));
    EXPECT_FALSE(row->PrepareBoard->activeSelf());

    engine::Log::Capture log;
    EXPECT_EQ(row->Item(static_cast<int>(row->Children().size())), nullptr);
    EXPECT_TRUE(log.Contains("[ScrollStageItemContainer] index is Out of Range"));
}

TEST_F(MapTest, AButtonFollowsItsRecord) {
    AllStagesShip();
    map->gameObject()->SetActive(true);
    Progress(2, 1);
    backend->Step();
    ScrollStageItem* button = list->FindStageItemByData(&Record(2));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject()->activeInHierarchy());

    // Completed while on screen, not quietly: the stars show at once, the slots stay.
    Record(2).SetClearState(StageClearState::Completed);
    Record(2).SetAcquiredStar(2);
    Record(2).InvokeEvent(false);
    EXPECT_TRUE(button->star[0]->gameObject()->activeSelf());
    EXPECT_TRUE(button->star[1]->gameObject()->activeSelf());
    EXPECT_FALSE(button->star[2]->gameObject()->activeSelf());
    EXPECT_EQ(button->StarBG[0]->spriteName(), "star_blank_03");
    EXPECT_EQ(button->StageBG->spriteName(), "stage_bg_02");

    // Turned inaccessible, not quietly: the background stays as it was.
    Record(2).SetClearState(StageClearState::Inaccessible);
    Record(2).InvokeEvent(false);
    EXPECT_EQ(button->StageBG->spriteName(), "stage_bg_02");
    Record(2).SetClearState(StageClearState::Inaccessible);
    Record(2).InvokeEvent(true);
    EXPECT_EQ(button->StageBG->spriteName(), "stage_bg_01");

    // No listener: the bits wait.
    ScrollStageItemData loose;
    loose.SetNeedStar(3);
    EXPECT_FALSE(loose.InvokeEvent(true));
    EXPECT_TRUE(EnumFlagsHelper::IsSet(loose.UpdateState, ChangeFlag::NeedStar));

    // The star routine shows the stars one by one under a touch lock.
    button->StageStarSetting(StageClearState::Completed, 0);
    button->StartCoroutine(button->AquiredStarSetting(3));
    EXPECT_FALSE(MapFlow::Get().m_isTouch());
    EXPECT_TRUE(button->star[0]->gameObject()->activeSelf());
    EXPECT_FALSE(button->star[1]->gameObject()->activeSelf());
    ASSERT_TRUE(backend->RunUntil([] { return MapFlow::Get().m_isTouch(); }, 2.0f));
    EXPECT_TRUE(button->star[2]->gameObject()->activeSelf());

    engine::Log::Capture log;
    button->Data = nullptr;
    button->StageSelect();
    EXPECT_TRUE(log.Contains("[ScrollStageItem]StageSelect but Data is Null"));
    EXPECT_TRUE(started.empty());
}

TEST_F(MapTest, TheGateWaitsForItsStars) {
    AllStagesShip();
    TableDataManager::Instance()->m_GateWay = {{1, 7, 30, 1}};  // the gate before stage 7
    Progress(5, 3);
    ASSERT_EQ(Record(6).NeedStar(), 30);
    Save().MyStar = 29;
    EXPECT_FALSE(list->GateWayChk());
    EXPECT_EQ(list->NeedStar(), 30);
    Save().MyStar = 30;
    EXPECT_TRUE(list->GateWayChk());
    // No gate before the next stage, or no next stage: the way is open.
    Progress(8, 3);
    Save().MyStar = 0;
    EXPECT_TRUE(list->GateWayChk());
}

}  // namespace
