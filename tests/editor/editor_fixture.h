// The level editor's scene on the headless backend, over a temporary copy of the shipped
// stage folder (the game reads and the editor writes there, so the data folder is never
// touched), with helpers that press, drag and release on cells through the engine's input
// (mouse buttons, the pointer entering and leaving cells).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "editor/CompManager.h"
#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "editor/EditorScene.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "storage/DataManager.h"

namespace editortest {

inline std::filesystem::path ShippedStages() { return engine::Resources::Root() / "Data" / "Stage"; }

// The shipped stage numbers, in order.
inline std::vector<int> ShippedStageNumbers() {
    std::vector<int> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedStages())) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".txt" && !stem.empty() && stem.find_first_not_of("0123456789") == std::string::npos) {
            numbers.push_back(std::stoi(stem));
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// A stage the edits start from, whatever the shipped stages hold: ground and a random plain
// piece on every cell (a few of fixed colours), four colours, 20 moves, a goal of 20 reds,
// no gravity (written without row spawn lines).
inline Stage TestStage() {
    Stage s;
    for (auto& cell : s.panels) cell.listinfo = {PanelData{PanelType::Default_Full, -1, 0, ""}};
    s.items.fill(ItemType::Normal);
    s.colors.fill(ColorType::Rnd);
    s.colors[0] = ColorType::RED;
    s.colors[10] = ColorType::YELLOW;
    s.colors[20] = ColorType::GREEN;
    s.CreateGravity();
    s.defaultSpawnLine.fill(true);
    for (Stage::RowFlags* rows : {&s.defaultSpawnLineY, &s.foodSpawnLineY, &s.SpiralSpawnLineY, &s.DonutSpawnLineY,
                                  &s.TimeBombSpawnLineY, &s.MysterySpawnLineY, &s.ChameleonSpawnLineY, &s.KeySpawnLineY}) {
        rows->reset();
    }
    for (int c = 0; c < 4; ++c) s.appearColor[static_cast<std::size_t>(c)] = true;
    s.limit_Move = 20;
    s.scoreStar1 = 1000;
    s.scoreStar2 = 2000;
    s.scoreStar3 = 3000;
    s.missionType = MissionType::OrderN;
    s.isOrderNMission = true;
    s.missionInfo = {MissionInfo{MissionType::OrderN, MissionKind::Red, 20}};
    return s;
}

class EditorTest : public ::testing::Test {
protected:
    // The number of TestStage in the stage folder.
    static constexpr int kTest = 901;

    void SetUp() override {
        ASSERT_FALSE(temp.Path().empty());
        stages = temp.Path() / "Stage";
        std::filesystem::create_directories(stages);
        for (const auto& entry : std::filesystem::directory_iterator(ShippedStages())) {
            if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), stages / entry.path().filename());
        }
        engine::Settings::Set("storage.stage_read_folder", stages.string());
        engine::Settings::Set("storage.stage_write_folder", stages.string());
        ASSERT_TRUE(DataManager::SaveToFile(StageFile(kTest).string(), TestStage()));
        backend = std::make_unique<engine::HeadlessBackend>();
    }
    void TearDown() override {
        backend.reset();
        engine::Settings::Set("storage.stage_read_folder", "");
        engine::Settings::Set("storage.stage_write_folder", "");
    }

    // The editor on a stage, after its first frame (grid built, stage opened).
    EditorManager* Open(int stage) {
        manager = EditorScene::LoadNow({stage, 0});
        if (manager != nullptr) backend->Step();
        return manager;
    }

    std::filesystem::path StageFile(int stage) const { return stages / (std::to_string(stage) + ".txt"); }
    EBoard* Cell(int index) const { return manager->GetEBoard(index); }

    void Select(Comp* entry) { manager->SetSelectComp(entry); }
    static PanelComp* PanelEntry(PanelType kind, int defence) { return CompManager::GetPanelComp(kind, defence); }
    static ItemComp* ItemEntry(ItemType kind, ColorType color) { return CompManager::GetItemComp(kind, color); }
    static DropComp* DropEntry(DROP_DIR dir) { return CompManager::GetDropComp(dir); }

    engine::GameObject* CellObject(int index) const { return Cell(index)->gameObject(); }
    // A press and release on one cell (the pointer stays over it).
    void Click(int index, MouseButton button = MouseButton::Left) { Drag({index}, button); }
    // A press on the first cell, the pointer through the others, the release on the last.
    void Drag(const std::vector<int>& path, MouseButton button = MouseButton::Left) {
        backend->MouseDown(CellObject(path.front()), button);
        backend->Step();
        for (std::size_t i = 1; i < path.size(); ++i) {
            backend->PointerMove(CellObject(path[i]));
            backend->Step();
        }
        backend->MouseUp(CellObject(path.back()), button);
        backend->Step();
    }
    // Left Ctrl held down or let go (the controller reads it on the next frame).
    void HoldControl(bool held) {
        if (held) {
            backend->KeyDown(engine::KeyCode::LeftControl);
        } else {
            backend->KeyUp(engine::KeyCode::LeftControl);
        }
        backend->Step();
    }

    // The stage file as the editor wrote it (shape rules only).
    std::optional<Stage> Written(int stage) const { return DataManager::LoadFromFile<Stage>(StageFile(stage).string()); }

    testsupport::TempFolder temp{"editor_test"};
    std::filesystem::path stages;
    std::unique_ptr<engine::HeadlessBackend> backend;
    EditorManager* manager = nullptr;
};

inline std::string Joined(const engine::Log::Capture& log) {
    std::string text;
    for (const auto& line : log.Lines()) text += line.text + "\n";
    return text;
}

// Where two texts first differ, with a little of each from there ("" when equal).
inline std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t from = i > 40 ? i - 40 : 0;
    return "at byte " + std::to_string(i) + ": \"" + a.substr(from, 120) + "\" vs \"" + b.substr(from, 120) + "\"";
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace editortest
