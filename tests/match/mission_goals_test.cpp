// The goal keeper's goals: the counts taken from the layout, the reports that count goals
// down (and the icons that bring the bar along), and the goals' limit of four.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "stage_fixture.h"

using namespace matchtest;

namespace {

const std::vector<std::string> kFullBoard(9, "?????????");

void AddLayer(Stage& s, int x, int y, PanelType type, int defence, int value = 0) {
    s.panels[static_cast<std::size_t>(x + 9 * y)].listinfo.push_back({type, defence, value, ""});
}

}  // namespace

TEST_F(StageTest, GoalsCountedFromTheLayout) {
    Stage s = MakeStage(kFullBoard);
    s.isOrderNMission = true;
    s.isOrderSMission = true;
    s.isWaferMission = true;
    s.isIceCreamMission = true;
    s.missionInfo = {Goal(MissionType::OrderN, MissionKind::Bread, 99), Goal(MissionType::OrderN, MissionKind::Cracker, 99),
                     Goal(MissionType::OrderN, MissionKind::Red, 12), Goal(MissionType::Wafer, MissionKind::Wafer, 99)};
    AddLayer(s, 0, 0, PanelType::Bread_Block, 2);
    AddLayer(s, 1, 0, PanelType::Bread_Block, 3);
    AddLayer(s, 2, 0, PanelType::Cracker, 3);
    AddLayer(s, 3, 0, PanelType::Cracker, 1);
    AddLayer(s, 4, 4, PanelType::Wafer_floor, 2);
    AddLayer(s, 5, 4, PanelType::Wafer_floor, -1);  // a never-breaking entry adds nothing
    // One stele over two cells: the anchor (index 60) and a cell that names it.
    AddLayer(s, 6, 6, PanelType::Stele, 1, 60);
    AddLayer(s, 7, 6, PanelType::Stele, 1, 60);
    auto stage = std::make_shared<Stage>(s);
    scene->mission->MissionSetting(stage);
    const std::vector<MissionInfo> expected = {
        Goal(MissionType::Stele, MissionKind::Stele, 1), Goal(MissionType::OrderN, MissionKind::Bread, 5),
        Goal(MissionType::OrderN, MissionKind::Cracker, 2), Goal(MissionType::OrderN, MissionKind::Red, 12)};
    EXPECT_EQ(scene->mission->List_MsInfo_PC, expected);
    EXPECT_EQ(scene->mission->List_MsInfo_UI, expected);
    // The recounted goals are written into the stage record; the fifth is left out of the bar.
    EXPECT_EQ(stage->missionInfo.size(), 5u);
    EXPECT_EQ(stage->missionInfo[4].count, 2);
    EXPECT_EQ(recorded::HudCalls("MissionInit"), 1);
}

TEST_F(StageTest, MoreThanFourGoalsKeepTheFirstFourWithAnError) {
    auto stage = std::make_shared<Stage>(MakeStage(kFullBoard));
    for (MissionKind k : {MissionKind::Red, MissionKind::Yellow, MissionKind::Green, MissionKind::Blue, MissionKind::Purple}) {
        stage->missionInfo.push_back(Goal(MissionType::OrderN, k, 3));
    }
    engine::Log::Capture cap;
    scene->mission->MissionSetting(stage);
    EXPECT_TRUE(cap.Contains("미션갯수가 4개 초과!!!!", engine::LogLevel::Error));
    ASSERT_EQ(scene->mission->List_MsInfo_PC.size(), 4u);
    EXPECT_EQ(scene->mission->List_MsInfo_PC[3].kind, MissionKind::Blue);
}

TEST_F(StageTest, ReportsCountTheFirstOpenGoalDown) {
    MissionManager* mm = scene->mission;
    auto stage = std::make_shared<Stage>(MakeStage(kFullBoard));
    stage->isOrderNMission = true;
    stage->isJamMission = false;
    stage->missionInfo = {Goal(MissionType::OrderN, MissionKind::Red, 10), Goal(MissionType::OrderN, MissionKind::Blue, 2),
                          Goal(MissionType::OrderN, MissionKind::Blue, 3), Goal(MissionType::Score, MissionKind::Score, 500)};
    mm->MissionSetting(stage);
    engine::GameObject* piece = engine::GameObject::Create("Piece");

    // A burst of 12 reds: ten count, two are ignored; the bar follows as the icons arrive.
    for (int i = 0; i < 12; ++i) mm->MissionApply(piece, MissionType::OrderN, MissionKind::Red, 1);
    EXPECT_EQ(mm->List_MsInfo_PC[0].count, 0);
    EXPECT_EQ(mm->List_MsInfo_UI[0].count, 10);
    EXPECT_EQ(recorded::HudCalls("GetMissionItemAnim"), 10);
    ASSERT_TRUE(backend->RunUntil([&] { return mm->List_MsInfo_UI[0].count == 0; }, 5.0f));
    // Each landing sounds "move_make", at most once a frame.
    std::set<int> frames;
    int makes = 0;
    for (const SoundManager::Played& p : recorded::Sounds()) {
        if (p.clip != "move_make") continue;
        ++makes;
        frames.insert(p.frame);
    }
    EXPECT_GE(makes, 1);
    EXPECT_EQ(makes, static_cast<int>(frames.size()));

    // Two goals of one kind: the first until it is met, then the second.
    for (int i = 0; i < 3; ++i) mm->MissionApply(piece, MissionType::OrderN, MissionKind::Blue, 1);
    EXPECT_EQ(mm->List_MsInfo_PC[1].count, 0);
    EXPECT_EQ(mm->List_MsInfo_PC[2].count, 2);

    // A score report lowers the bar at once; a report of a family the stage lacks is ignored.
    mm->MissionApply(nullptr, MissionType::Score, MissionKind::Score, 120);
    EXPECT_EQ(mm->List_MsInfo_PC[3].count, 380);
    EXPECT_EQ(mm->List_MsInfo_UI[3].count, 380);
    stage->isOrderNMission = false;
    mm->MissionApply(piece, MissionType::OrderN, MissionKind::Blue, 1);
    EXPECT_EQ(mm->List_MsInfo_PC[2].count, 2);
    EXPECT_FALSE(mm->CheckMissionClear());

    // Order numbers of one slot climb to 5 and start again.
    EXPECT_EQ(mm->oder_speed[0], 10 % 6);
    mm->MissionPlusCount(MissionType::Score, MissionKind::Score, 5);
    EXPECT_EQ(mm->List_MsInfo_PC[3].count, 380);
    stage->isOrderNMission = true;
    mm->MissionPlusCount(MissionType::OrderN, MissionKind::Red, 4);
    EXPECT_EQ(mm->List_MsInfo_PC[0].count, 4);
    EXPECT_EQ(mm->List_MsInfo_UI[0].count, 4);
    EXPECT_EQ(mm->GetMissionLeftCnt(MissionType::OrderN, MissionKind::Blue), 0);
    EXPECT_EQ(mm->GetMissionLeftCnt(MissionType::OrderN, MissionKind::Green), 0);
}

TEST_F(StageTest, JamAndSteleReports) {
    MissionManager* mm = scene->mission;
    auto stage = std::make_shared<Stage>(MakeStage(kFullBoard));
    stage->isJamMission = true;
    stage->missionInfo = {Goal(MissionType::Jam, MissionKind::Jam, 0), Goal(MissionType::Stele, MissionKind::Stele, 2)};
    AddLayer(*stage, 0, 0, PanelType::Jam, -1);
    AddLayer(*stage, 1, 0, PanelType::Fixed_Block, 1);
    mm->MissionSetting(stage);
    // Jam can spread to every cell but the jam's own and the fixed block.
    EXPECT_EQ(mm->List_MsInfo_PC[0].count, 79);
    mm->MissionApply(nullptr, MissionType::Jam, MissionKind::Jam, 1);
    EXPECT_EQ(mm->List_MsInfo_UI[0].count, 78);
    EXPECT_EQ(recorded::HudCalls("GetMissionItemAnim"), 0);
    mm->MissionApply_Stele(nullptr, MissionType::Stele, MissionKind::Stele, 3);
    EXPECT_EQ(mm->List_MsInfo_PC[1].count, 1);
    EXPECT_EQ(mm->List_MsInfo_UI[1].count, 2);
    backend->Step(2);
    EXPECT_EQ(mm->List_MsInfo_UI[1].count, 1);
}

TEST_F(StageTest, IconsOfAPreviousPlayNeverLandOnTheNewBar) {
    MissionManager* mm = scene->mission;
    auto stage = std::make_shared<Stage>(MakeStage(kFullBoard));
    stage->isOrderNMission = true;
    stage->missionInfo = {Goal(MissionType::OrderN, MissionKind::Red, 10)};
    mm->MissionSetting(stage);
    mm->MissionApply(nullptr, MissionType::OrderN, MissionKind::Red, 1);
    mm->MissionSetting(std::make_shared<Stage>(*stage));
    backend->Step(3);
    EXPECT_EQ(mm->List_MsInfo_UI[0].count, 10);
}

TEST_F(StageTest, StageWithoutGoalsIsMet) {
    auto stage = std::make_shared<Stage>(MakeStage(kFullBoard));
    scene->mission->MissionSetting(stage);
    EXPECT_TRUE(scene->mission->CheckMissionClear());
}
