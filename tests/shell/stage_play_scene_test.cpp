// The scene built for stage play only (GameScene::Extent::StagePlay): what a stage never
// shows is made when first asked for, and the stage list reads the save as in a full scene.
#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"
#include "meta/StageItemManager.h"
#include "meta/UI_WorldMap.h"
#include "meta/map/ScrollStageItemData.h"
#include "platform/backend/HeadlessBackend.h"
#include "shell/GameManager.h"
#include "shell/stage/Popup_Manager.h"

namespace {

struct StageRecord {
    int clearState = 0;
    int acquiredStar = 0;
    int needStar = 0;
    bool operator==(const StageRecord&) const = default;
};

std::vector<StageRecord> Records() {
    std::vector<StageRecord> records;
    for (const auto& r : StageItemManager::Instance()->StageDataList) {
        records.push_back({static_cast<int>(r->ClearState()), r->AcquiredStar(), r->NeedStar()});
    }
    return records;
}

// The stage list as the scene's build leaves it, then after the save has progressed some
// way into the map and the list is read again.
std::vector<StageRecord> LoadWithProgress(GameScene::Extent extent, GameScene*& scene) {
    engine::Random::InitState(gametest::kSeed);
    scene = GameScene::LoadNow(extent);
    if (scene == nullptr) return {};
    std::vector<StageRecord> records = Records();
    GameData& save = scene->game->m_GameData;
    save.CurrentStage = 7;
    for (int s = 1; s <= 7; ++s) save.SetBestStarCount(s, 1 + s % 3, false);
    StageItemManager::Instance()->Init();
    const std::vector<StageRecord> later = Records();
    records.insert(records.end(), later.begin(), later.end());
    return records;
}

TEST(StagePlaySceneTest, StageListReadsTheSaveAsInAFullScene) {
    std::vector<StageRecord> full;
    {
        gametest::FreshRun run;
        engine::HeadlessBackend backend;
        GameScene* scene = nullptr;
        full = LoadWithProgress(GameScene::Extent::Full, scene);
        ASSERT_NE(scene, nullptr);
    }
    gametest::FreshRun run;
    engine::HeadlessBackend backend;
    GameScene* scene = nullptr;
    const std::vector<StageRecord> lean = LoadWithProgress(GameScene::Extent::StagePlay, scene);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(full.empty());
    EXPECT_EQ(lean, full);
    EXPECT_EQ(StageItemManager::Instance()->CurrentStage, 7);
}

// A fresh run with a stage-play scene built in it.
struct StagePlayRun {
    gametest::FreshRun run;
    engine::HeadlessBackend backend;
    GameScene* scene = Load();

    static GameScene* Load() {
        engine::Random::InitState(gametest::kSeed);
        return GameScene::LoadNow(GameScene::Extent::StagePlay);
    }
};

TEST(StagePlaySceneTest, LeftOutScreensAndPopupsAreMadeWhenFirstAskedFor) {
    StagePlayRun play;
    GameScene* scene = play.scene;
    engine::HeadlessBackend& backend = play.backend;
    ASSERT_NE(scene, nullptr);
    backend.Step(2);  // the manager's start: the stage's screen
    GameManager* game = scene->game.get();
    Popup_Manager* popups = scene->popups.get();
    EXPECT_EQ(game->GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_EQ(UI_WorldMap::Instance, nullptr);
    EXPECT_FALSE(scene->worldMap);
    for (int index : {2, 4, 17}) EXPECT_FALSE(popups->popup_list.built(index)) << index;
    EXPECT_TRUE(popups->popup_list.built(6));

    // A popup asked for is made (hidden) then, as every other popup of the stack.
    ASSERT_TRUE(popups->popup_list[17]);
    EXPECT_FALSE(popups->popup_list[17]->activeSelf());

    // Leaving the stage's screen makes the map, which then is the screen shown.
    game->SetGameState(GAMESTATE::WorldMap);
    ASSERT_NE(UI_WorldMap::Instance, nullptr);
    EXPECT_EQ(scene->worldMap.get(), UI_WorldMap::Instance.get());
    EXPECT_EQ(game->Root(GAMESTATE::WorldMap), UI_WorldMap::Instance.get());
    EXPECT_EQ(game->GetGameState(), GAMESTATE::WorldMap);
    EXPECT_TRUE(UI_WorldMap::Instance->gameObject()->activeSelf());
    EXPECT_FALSE(StageItemManager::Instance()->TotalStageList.empty());
    backend.Step(2);

    // Back to the stage and to the map again: the one map is reused.
    const UI_WorldMap* first = UI_WorldMap::Instance;
    game->SetGameState(GAMESTATE::ThreeMatch);
    game->SetGameState(GAMESTATE::WorldMap);
    EXPECT_EQ(UI_WorldMap::Instance.get(), first);
}

// Which stages ship follows the world record and the stage folder as they are at each read,
// also when the same scene reads its list again (the read is kept between games).
TEST(StagePlaySceneTest, ShippedStagesFollowTheWorldRecordAtEachRead) {
    StagePlayRun play;
    ASSERT_NE(play.scene, nullptr);
    auto& world = play.scene->game->m_WorldData.m_DicMissionType;
    auto available = [] { return std::vector<bool>{StageItemManager::Instance()->IsAvailable(4),
                                                   StageItemManager::Instance()->IsAvailable(5)}; };
    EXPECT_EQ(available(), (std::vector<bool>{true, true}));

    ASSERT_TRUE(world.contains("5"));
    const auto kind = world.at("5");
    world.erase("5");
    UI_WorldMap::ReadStageList();
    EXPECT_EQ(available(), (std::vector<bool>{true, false}));

    world.emplace("5", kind);
    UI_WorldMap::ReadStageList();
    EXPECT_EQ(available(), (std::vector<bool>{true, true}));
}

}  // namespace
