// Helpers of the stage-file tests: a temporary folder that serves as the resource root
// and/or the writers' file root, the fixture folder, and the small full stage kept as a
// golden file.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "storage/DataManager.h"
#include "storage/JFileMgr.h"
#include "storage/Stage.h"

namespace stagetest {

inline std::filesystem::path FixtureRoot() { return std::filesystem::path(GAME_TEST_SOURCE_DIR) / "storage" / "fixtures"; }

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A fresh temporary folder used as both roots for the test's lifetime; the secured-stage
// hooks are cleared so no test leaks into another.
class StageFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_Dir = std::filesystem::temp_directory_path() /
                ("stage_files_" + std::to_string(rd()) + "_" + std::to_string(rd()));
        std::filesystem::create_directories(m_Dir);
        engine::Resources::SetRoot(m_Dir);
        JFileMgr::SetRoot(m_Dir);
        DataManager::SecuredStageLoad = nullptr;
        DataManager::SecureStage = nullptr;
    }
    void TearDown() override {
        DataManager::SecuredStageLoad = nullptr;
        DataManager::SecureStage = nullptr;
        engine::Resources::SetRoot({});
        JFileMgr::SetRoot({});
        engine::Settings::Set("storage.stage_write_folder", "");
        engine::Settings::Set("storage.stage_read_folder", "");
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }

    // Puts a packaged resource (e.g. "Data/Stage/5.txt") under the temporary root.
    void PutResource(const std::string& path, const std::string& text) { WriteBytes(m_Dir / path, text); }

    std::filesystem::path m_Dir;
};

// The small full stage of the golden file: a 9 by 9 board with holes in two corners, a
// cage, bread, a warp pair, a two-segment conveyer, gravity with a drop-list start, three
// goals and the spawn rules of several stage pieces.
inline Stage GoldenStage() {
    Stage s;
    s.isUseGravity = true;
    for (int i = 0; i < Stage::CellCount; ++i) s.DropDirs.push_back({DROP_DIR::U});
    s.DropDirs[4] = {DROP_DIR::List, DROP_DIR::U};
    s.DropDirs[40] = {DROP_DIR::L, DROP_DIR::U};
    s.DropDirs[41] = {DROP_DIR::R};
    for (int i = 0; i < Stage::CellCount; ++i) {
        s.panels[i].listinfo.push_back({PanelType::Default_Full, -1, 0, ""});
        s.items[i] = ItemType::Normal;
        s.colors[i] = ColorType::Rnd;
    }
    for (int i : {0, 8, 72, 80}) {
        s.panels[i].listinfo = {{PanelType::Default_Empty, -1, 0, ""}};
        s.items[i] = ItemType::None;
        s.colors[i] = ColorType::None;
    }
    s.panels[20].listinfo.push_back({PanelType::Ice_Cage, 2, 0, ""});
    s.panels[30].listinfo.push_back({PanelType::Bread_Block, 3, 0, ""});
    s.items[30] = ItemType::None;
    s.colors[30] = ColorType::None;
    s.panels[10].listinfo.push_back({PanelType::Warp_In, 1, 1, ""});
    s.panels[64].listinfo.push_back({PanelType::Warp_Out, 1, 1, ""});
    s.panels[50].listinfo.push_back(
        {PanelType::ConveyerBelt, 1, 0,
         "{\r\n\t\"Type\": \"Start\",\r\n\t\"Dir_In\": \"Left\",\r\n\t\"Dir_Out\": \"Right\",\r\n\t\"WaropIndex\": 50\r\n}"});
    s.panels[51].listinfo.push_back(
        {PanelType::ConveyerBelt, 1, 0,
         "{\r\n\t\"Type\": \"End\",\r\n\t\"Dir_In\": \"Left\",\r\n\t\"Dir_Out\": \"Bottom\",\r\n\t\"WaropIndex\": 50\r\n}"});
    s.items[44] = ItemType::Line_X;
    s.colors[44] = ColorType::BLUE;
    s.items[45] = ItemType::Donut;
    s.focus = {44, 45};
    for (int x = 1; x < 8; ++x) s.defaultSpawnLine[x] = true;
    s.DonutSpawnLine[4] = true;
    (*s.defaultSpawnLineY)[5] = false;
    s.appearColor = {true, true, true, true, true, false};
    s.scoreStar1 = 3000;
    s.scoreStar2 = 6000;
    s.scoreStar3 = 9000;
    s.limit_Move = 25;
    s.missionType = MissionType::OrderN;
    s.isOrderNMission = true;
    s.missionInfo = {{MissionType::OrderN, MissionKind::Red, 20},
                     {MissionType::OrderN, MissionKind::Bread, 1},
                     {MissionType::OrderN, MissionKind::Donut, 2}};
    s.Donut_MinExist = 1;
    s.Donut_MaxExist = 2;
    s.Donut_Interval = 5;
    s.Donut_SpawnCnt = 1;
    s.Mystery_SettingType = MysterySettingType::Mystery_Easy;
    s.S_Tree_SettingType = S_TreeSettingType::Normal;
    return s;
}

}  // namespace stagetest
