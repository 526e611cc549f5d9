// The world-map tests' scene: the game scene with its map built from the layouts, a fresh
// save, and the stage starts the map asks for recorded instead of played.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../shell/game_fixture.h"
#include "meta/StageItemManager.h"
#include "meta/UI_WorldMap.h"
#include "meta/WorldMapUI.h"
#include "meta/map/MapFlow.h"
#include "meta/map/ScrollStageItem.h"
#include "meta/map/ScrollStageItemContainer.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWrapContent.h"
#include "shell/GameScene.h"
#include "shell/stage/UI_ThreeMatch.h"

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = std::make_unique<engine::HeadlessBackend>();
        engine::Random::InitState(gametest::kSeed);
        scene = GameScene::LoadNow();
        ASSERT_NE(scene, nullptr);
        map = UI_WorldMap::Instance;
        ASSERT_NE(map, nullptr);
        list = StageItemManager::Instance();
        // The map is the screen shown (its entry has run once); the stage's HUD is not.
        scene->game->SetGameState(GAMESTATE::WorldMap);
        realStart = MapFlow::Get().StartStage;
        MapFlow::Get().StartStage = [this](int stage) { started.push_back(stage); };
    }
    void TearDown() override {
        scene = nullptr;
        backend.reset();
    }

    GameData& Save() { return scene->game->m_GameData; }
    // Progress as the save holds it: `current` is the newest playable stage (0-based) and
    // every stage before it has `stars`.
    void Progress(int current, int stars) {
        Save().CurrentStage = current;
        list->CurrentStage = current;
        for (int s = 1; s <= current; ++s) Save().SetBestStarCount(s, stars, false);
        list->Init();
    }
    // Every stage counts as shipped.
    void AllStagesShip() {
        list->StageAvailable = [](int) { return true; };
    }
    ScrollStageItemData& Record(int index) { return *list->StageDataList[static_cast<std::size_t>(index)]; }
    float ScrollY() const { return list->m_Scroll->transform()->localPosition.y; }
    // What the result popup leaves behind after a clear of the stage in play.
    void ResultOfClear(int stars) {
        Save().SetBestStarCount(list->nowplaystage + 1, stars, false);
        list->rewardstar = stars;
        if (list->nextplaychk) MapFlow::Get().newstageclear() = true;
    }

    gametest::FreshRun run;
    std::unique_ptr<engine::HeadlessBackend> backend;
    GameScene* scene = nullptr;
    UI_WorldMap* map = nullptr;
    StageItemManager* list = nullptr;
    std::vector<int> started;
    // The scene's own stage start (the map hides, the stage plays).
    std::function<void(int)> realStart;
};
