// The editor and stage files: every shipped stage opens in the editor and saves byte for
// byte as it was, and its cells show every square as the file holds it; a file that does
// not read opens an empty grid and is replaced only when asked twice; a stage without
// gravity is written without row spawn lines; the blank stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "editor/EditorPlaySession.h"
#include "editor_fixture.h"
#include "match/MatchManager.h"
#include "platform/core/SceneManager.h"
#include "shell/GameScene.h"
#include "shell/StageRunner.h"
#include "shell/stage/MissionPop.h"
#include "platform/core/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIToggle.h"
#include "storage/SecurityStageData.h"
#include "storage/StageCheck.h"

using editortest::EditorTest;
using engine::Log;

namespace {

// True when a file's square holds two entries for one editor layer (a background under a
// creator): the editor's layers keep one kind per layer, so such a square is shown by its
// upper entry.
bool TwoOnOneLayer(const Pannels& square) {
    bool seen[6] = {};
    for (const PanelData& entry : square.listinfo) {
        const auto layer = EditorLayers::Of(entry.paneltype);
        if (!layer) continue;
        bool& slot = seen[static_cast<int>(*layer)];
        if (slot) return true;
        slot = true;
    }
    return false;
}

// The square as the editor writes it: its entries in layer order, lowest first (a file may
// list them in another order; entries of kinds without a layer go last).
Pannels InLayerOrder(Pannels square) {
    auto rank = [](const PanelData& e) {
        const auto layer = EditorLayers::Of(e.paneltype);
        return layer ? static_cast<int>(*layer) : 6;
    };
    std::stable_sort(square.listinfo.begin(), square.listinfo.end(),
                     [&](const PanelData& a, const PanelData& b) { return rank(a) < rank(b); });
    return square;
}

// A square in a failure message: each entry as kind/defence/value.
std::string Dump(const Pannels& square) {
    std::string text;
    for (const PanelData& e : square.listinfo) {
        text += std::string(engine::EnumName(e.paneltype)) + "/" + std::to_string(e.defence) + "/" + std::to_string(e.value) + " ";
    }
    return text;
}

}  // namespace

TEST_F(EditorTest, EveryShippedStageOpensAndSavesByteForByte) {
    const std::vector<int> numbers = editortest::ShippedStageNumbers();
    ASSERT_FALSE(numbers.empty());
    ASSERT_NE(Open(numbers.front()), nullptr);
    for (int stage : numbers) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const std::string shipped = editortest::ReadBytes(editortest::ShippedStages() / (std::to_string(stage) + ".txt"));
        Log::Capture log;
        manager->m_Stage = stage;
        manager->LoadStage();
        EXPECT_FALSE(manager->LoadFailed()) << manager->Notice();
        EXPECT_FALSE(log.Contains("the palette has no")) << editortest::Joined(log);
        const Stage opened = manager->CSD;
        manager->SaveStage();
        EXPECT_EQ(editortest::FirstDifference(editortest::ReadBytes(StageFile(stage)), shipped), "");

        // Each cell written back from what it shows gives the square as the file holds it
        // (in layer order).
        for (int index = 0; index < Stage::CellCount; ++index) {
            const auto i = static_cast<std::size_t>(index);
            if (TwoOnOneLayer(opened.panels[i])) continue;
            Cell(index)->SaveCopyData();
            EXPECT_EQ(manager->CSD.panels[i], InLayerOrder(opened.panels[i]))
                << "cell " << index << ": " << Dump(manager->CSD.panels[i]) << "vs " << Dump(opened.panels[i]);
            EXPECT_EQ(manager->CSD.items[i], opened.items[i]) << "cell " << index;
            EXPECT_EQ(manager->CSD.colors[i], opened.colors[i]) << "cell " << index;
            EXPECT_EQ(manager->CSD.DropDirs[i], opened.DropDirs[i]) << "cell " << index;
        }
        EXPECT_EQ(manager->CSD.focus, opened.focus);
    }
}

TEST_F(EditorTest, AFileThatDoesNotReadOpensEmptyAndIsReplacedOnlyWhenAskedAgain) {
    const std::string damaged = "{ \"ps\": [ this is no stage";
    {
        std::ofstream out(StageFile(3), std::ios::binary | std::ios::trunc);
        out << damaged;
    }
    Log::Capture log;
    ASSERT_NE(Open(3), nullptr);
    EXPECT_TRUE(manager->LoadFailed());
    EXPECT_NE(manager->Notice().find("cannot be read"), std::string::npos) << manager->Notice();
    EXPECT_TRUE(log.Contains("cannot be read"));
    for (int index = 0; index < Stage::CellCount; ++index) {
        EXPECT_EQ(Cell(index)->LayerComp(PanelSort::Default), nullptr) << "cell " << index;
        EXPECT_FALSE(Cell(index)->HasPiece()) << "cell " << index;
    }

    // An edit, then play (which saves first): refused, the damaged file stays as it was.
    Select(PanelEntry(PanelType::Default_Full, -1));
    Click(40);
    manager->PlayGame();
    EXPECT_EQ(editortest::ReadBytes(StageFile(3)), damaged);
    EXPECT_NE(manager->Notice().find("again"), std::string::npos) << manager->Notice();

    // Asked again (the notice said so): the file is replaced by what the grid holds.
    manager->SaveStage();
    EXPECT_FALSE(manager->LoadFailed());
    const auto written = Written(3);
    ASSERT_TRUE(written.has_value());
    ASSERT_EQ(written->panels[40].listinfo.size(), 1u);
    EXPECT_EQ(written->panels[40].listinfo[0].paneltype, PanelType::Default_Full);
}

TEST_F(EditorTest, AStageWithoutFileOpensEmptyAndSavesAtOnce) {
    std::filesystem::remove(StageFile(7));
    ASSERT_NE(Open(7), nullptr);
    EXPECT_FALSE(manager->LoadFailed());
    EXPECT_EQ(manager->CSD.DropDirs.size(), 81u);  // filled with U before the first cell is painted
    manager->SaveStage();
    const auto written = Written(7);
    ASSERT_TRUE(written.has_value());
    EXPECT_FALSE(written->isUseGravity);
}

TEST_F(EditorTest, WithoutGravityTheRowSpawnLinesStayInTheEditorButNotInTheFile) {
    ASSERT_NE(Open(kTest), nullptr);
    ASSERT_FALSE(manager->CSD.isUseGravity);
    ASSERT_TRUE(manager->ToggleSwitch);
    // X mode: column 3 of the default group off; Y mode: row 5 off.
    manager->List_Toggle_Default[3]->Set(false, false);
    manager->ToggleSwitch->Set(false, false);
    backend->Step();
    EXPECT_EQ(manager->ToggleSwitchText->text(), "Y");
    manager->List_Toggle_Default[5]->Set(false, false);
    manager->ToggleSwitch->Set(true, false);
    backend->Step();
    EXPECT_FALSE(manager->List_Toggle_Default[3]->value());  // the X edit came back
    manager->SaveStage();
    auto written = Written(kTest);
    ASSERT_TRUE(written.has_value());
    EXPECT_FALSE(written->defaultSpawnLine[3]);
    const std::string text = editortest::ReadBytes(StageFile(kTest));
    EXPECT_EQ(text.find("\"dfsY\""), std::string::npos);
    // The editor keeps its row flags: back in Y mode row 5 is still off.
    manager->ToggleSwitch->Set(false, false);
    backend->Step();
    EXPECT_FALSE(manager->List_Toggle_Default[5]->value());
    EXPECT_TRUE(manager->List_Toggle_Default[4]->value());
}

TEST_F(EditorTest, NewStageWritesABlankStageAndLeavesTheGridAlone) {
    ASSERT_NE(Open(kTest), nullptr);
    const Stage before = manager->CSD;
    manager->NewStage();
    EXPECT_EQ(manager->CSD, before);
    const auto written = Written(kTest);
    ASSERT_TRUE(written.has_value());
    for (std::size_t i = 0; i < 81; ++i) {
        ASSERT_EQ(written->panels[i].listinfo.size(), 1u);
        EXPECT_EQ(written->panels[i].listinfo[0].paneltype, PanelType::Default_Full);
        EXPECT_EQ(written->panels[i].listinfo[0].defence, -1);
        EXPECT_EQ(written->items[i], ItemType::Normal);
        EXPECT_EQ(written->colors[i], ColorType::Rnd);
    }
    EXPECT_TRUE(written->defaultSpawnLine[0] && written->foodSpawnLine[8] && written->TimeBombSpawnLine[4]);
    EXPECT_FALSE(written->MysterySpawnLine[0] || written->ChameleonSpawnLine[0] || written->KeySpawnLine[0]);
    EXPECT_TRUE(written->appearColor[0] && written->appearColor[5]);
    EXPECT_TRUE(written->missionInfo.empty());
}

TEST_F(EditorTest, PlayStartsTheEditedStageInTheGameAndTheBackKeyReturns) {
    ASSERT_NE(Open(kTest), nullptr);
    Select(PanelEntry(PanelType::Wafer_floor, 1));
    Click(40);
    manager->PlayGame();
    backend->Step(3);  // the game's scene loads, then its runner starts the stage
    ASSERT_EQ(engine::SceneManager::activeSceneName(), GameScene::SceneName);
    // The stage opens with its goal popup; Play starts it.
    ASSERT_TRUE(backend->RunUntil([] { return GameScene::Instance && GameScene::Instance->missionPop->shown(); }));
    GameScene::Instance->missionPop->Click_MissionPop();
    ASSERT_TRUE(backend->RunUntil([] { return GameScene::Instance && GameScene::Instance->runner->IsPlaying(); }));
    const MatchManager* match = GameScene::Instance->match.get();
    EXPECT_EQ(match->m_StageIndex, kTest);
    ASSERT_NE(match->m_CSD, nullptr);
    EXPECT_EQ(match->m_CSD->panels[40].listinfo.back().paneltype, PanelType::Wafer_floor);

    backend->BackKey();
    backend->Step(2);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), EditorScene::SceneName);
    ASSERT_NE(EditorManager::Instance, nullptr);
    backend->Step();
    manager = EditorManager::Instance;
    EXPECT_EQ(manager->m_Stage, kTest);
    ASSERT_NE(Cell(40)->LayerComp(PanelSort::Floor), nullptr);
    EXPECT_EQ(Cell(40)->LayerComp(PanelSort::Floor)->m_PanelType, PanelType::Wafer_floor);
}

TEST_F(EditorTest, AGroupsMasterToggleSetsEveryToggleOfTheGroup) {
    ASSERT_NE(Open(kTest), nullptr);
    engine::GameObject* master = engine::GameObject::Find("EditorMode/CheckGroups/AllCheckGroups/FOOD");
    ASSERT_NE(master, nullptr);
    backend->Click(master, MouseButton::Left);
    backend->Step();
    for (const auto& toggle : manager->List_Toggle_Food) EXPECT_TRUE(toggle->value());
    for (const auto& toggle : manager->List_Toggle_Spiral) EXPECT_FALSE(toggle->value());
    manager->SaveStage();
    const auto written = Written(kTest);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->foodSpawnLine, (Stage::LineFlags{true, true, true, true, true, true, true, true, true}));
}

TEST_F(EditorTest, ASecuredStageOpensRestoredAndIsWrittenSecuredAsItWas) {
    auto plain = Written(kTest);
    ASSERT_TRUE(plain.has_value());
    Stage secured = *plain;
    for (Stage::RowFlags* rows : {&secured.defaultSpawnLineY, &secured.foodSpawnLineY, &secured.SpiralSpawnLineY,
                                  &secured.DonutSpawnLineY, &secured.TimeBombSpawnLineY, &secured.MysterySpawnLineY,
                                  &secured.ChameleonSpawnLineY, &secured.KeySpawnLineY}) {
        rows->reset();  // written without gravity, as the shipped stages are
    }
    ASSERT_TRUE(SecurityStageData::SecureStage(kTest, secured));
    ASSERT_NE(secured.colors, plain->colors);  // the cells are stored out of order
    ASSERT_TRUE(DataManager::SaveToFile(StageFile(kTest).string(), secured));
    const std::string bytes = editortest::ReadBytes(StageFile(kTest));

    ASSERT_NE(Open(kTest), nullptr);
    EXPECT_FALSE(manager->LoadFailed()) << manager->Notice();
    EXPECT_EQ(manager->CSD.items, plain->items);
    EXPECT_EQ(manager->CSD.panels, plain->panels);
    manager->SaveStage();
    EXPECT_EQ(editortest::FirstDifference(editortest::ReadBytes(StageFile(kTest)), bytes), "");

    // Edited, it stays secured and the game reads the edit.
    Select(PanelEntry(PanelType::Wafer_floor, 1));
    Click(40);
    manager->SaveStage();
    auto read = Written(kTest);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->_SecurityKey, secured._SecurityKey);
    const auto played = DataManager::LoadStage(kTest, 0);
    ASSERT_TRUE(played.has_value());
    EXPECT_EQ(played->panels[40].listinfo.back().paneltype, PanelType::Wafer_floor);
}

TEST_F(EditorTest, AfterThePlayedStageEndsAClickOnItsNoticeReturnsToTheEditor) {
    ASSERT_NE(Open(kTest), nullptr);
    manager->PlayGame();
    ASSERT_TRUE(backend->RunUntil([] { return GameScene::Instance && GameScene::Instance->missionPop->shown(); }));
    GameScene::Instance->missionPop->Click_MissionPop();
    ASSERT_TRUE(backend->RunUntil([] { return GameScene::Instance && GameScene::Instance->runner->IsPlaying(); }));
    GameScene::Instance->match->SetMatchState(MatchState::GameFail);  // no failure reason: no popup
    backend->Step(2);
    const StageRunner* runner = GameScene::Instance->runner.get();
    ASSERT_TRUE(runner->m_Notice && runner->m_Notice->activeSelf());
    EXPECT_EQ(runner->m_NoticeHint->text(), EditorPlaySession::BackHint);
    const auto* button = engine::FindObjectOfType<StageNoticeButton>();
    ASSERT_NE(button, nullptr);
    backend->Click(button->gameObject());
    backend->Step(2);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), EditorScene::SceneName);
    EXPECT_EQ(EditorPlaySession::Current(), nullptr);
}
