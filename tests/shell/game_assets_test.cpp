// Every sprite and sound clip the board uses exists: the pictures of the pieces a match or
// bonus time can make, everything that stands on the board of each shipped stage once it has
// started, the goal pictures of their goals, and the effects a played move asks for.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game_fixture.h"
#include "match/MissionManager.h"
#include "pieces/ItemManager.h"
#include "pieces/Panel.h"
#include "platform/audio/AudioClip.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/StageRunner.h"
#include "shell/stage/GoalItem.h"
#include "shell/stage/SoundManager.h"
#include "support/Recorded.h"

namespace {

// Each test gets a new fixture, so the static reset and the in-memory save in run happen once per
// test, while Begin can be called many times within one test to move to another stage.
class GameAssetsTest : public ::testing::Test {
protected:
    void Begin(int stage) {
        scene = nullptr;
        // The old backend is destroyed before the new one is built. Assigning the make_unique
        // result alone would construct the second while the first still existed.
        backend.reset();
        backend = std::make_unique<engine::HeadlessBackend>();
        // Seeding on every call starts each stage from the same random state, whatever the stages
        // before it drew.
        engine::Random::InitState(gametest::kSeed);
        scene = GameScene::LoadNow();
        gametest::StartAndPlay(*scene, [&](int n) { backend->Step(n); }, stage);
        backend->Step(30);
    }
    void TearDown() override {
        scene = nullptr;
        backend.reset();
    }

    // Declared first so that the statics are reset before a backend exists, and the save store
    // outlives it, as members are destroyed in reverse order.
    gametest::FreshRun run;
    std::unique_ptr<engine::HeadlessBackend> backend;
    // Not deleted here; it is set to null before the backend goes, so no stale pointer is left
    // behind.
    GameScene* scene = nullptr;
};

TEST_F(GameAssetsTest, ThePiecesAMatchOrBonusTimeMakesHaveTheirPictures) {
    Begin(1);
    const std::set<ItemType> made = {ItemType::Normal, ItemType::Line_X,   ItemType::Line_Y,     ItemType::Line_C,
                                     ItemType::Bomb,   ItemType::Rainbow,  ItemType::Butterfly,  ItemType::BonusCross,
                                     ItemType::BonusBomb};
    int kinds = 0;
    for (const ItemObj& obj : scene->items->List_Item) {
        if (!made.count(obj.m_ItemType)) continue;
        ++kinds;
        const Item* item = obj.m_ItemObj->GetComponent<Item>();
        ASSERT_NE(item, nullptr);
        for (const Item::ItemSprite& set : item->List_KindSprite) {
            for (const std::string& name : set._Sprites) {
                EXPECT_TRUE(engine::SpriteAtlas::Exists(name)) << engine::EnumName(obj.m_ItemType) << ": " << name;
            }
        }
    }
    // Catches a kind with no entry in List_Item, which the loop would pass over silently: eight
    // matching entries against the nine kinds in the set fail here.
    EXPECT_EQ(kinds, static_cast<int>(made.size()));
}

TEST_F(GameAssetsTest, EveryShippedStageShowsAPictureForAllThatStandsOnItsBoard) {
    std::vector<int> stages;
    {
        Begin(1);
        // The stage numbers are copied out first because the Begin calls below replace the scene
        // that owns this map. The keys are text, and stoi throws on one that does not start with a
        // number.
        for (const auto& entry : scene->game->m_WorldData.m_DicMissionType) stages.push_back(std::stoi(entry.first));
    }
    // With no stages the loop below would check nothing and still pass.
    ASSERT_FALSE(stages.empty());
    for (int stage : stages) {
        Begin(stage);
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_TRUE(scene->runner->IsPlaying());
        for (const Board* cell : scene->match->m_ListBoard) {
            const std::string at = "(" + std::to_string(cell->X) + ", " + std::to_string(cell->Y) + ")";
            if (cell->IsItemExist()) {
                for (const auto& layer : cell->m_Item->m_SpriteRender) {
                    ASSERT_TRUE(layer);
                    EXPECT_NE(layer->sprite, nullptr) << "the piece on " << at << " shows no picture";
                }
            }
            std::vector<const Panel*> layers;
            if (cell->m_DefaultPanel) layers.push_back(cell->m_DefaultPanel.get());
            for (const auto& p : cell->m_ListPanel) layers.push_back(p.get());
            for (const Panel* panel : layers) {
                // A panel that lists no sprites or has no renderer has nothing to show, so a null
                // sprite counts only for the others.
                if (panel->List_Sprite.empty() || !panel->m_SpriteRender) continue;
                EXPECT_NE(panel->m_SpriteRender->sprite, nullptr)
                    << engine::EnumName(panel->m_PanelType) << " on " << at << " shows no picture";
            }
        }
        for (const MissionInfo& goal : scene->mission->List_MsInfo_UI) {
            if (goal.kind == MissionKind::Score) continue;
            EXPECT_TRUE(engine::SpriteAtlas::Exists(GoalItem::GetMissionSpriteName(goal.kind)))
                << "goal " << engine::EnumName(goal.kind);
        }
    }
}

TEST_F(GameAssetsTest, TheEffectsAMoveAsksForExist) {
    Begin(1);
    gametest::Drag(*scene, [&](int n) { backend->Step(n); }, 4, 4, 5, 4);
    ASSERT_TRUE(gametest::Settle(*backend, *scene));
    // A second swap, kept or slid back.
    gametest::Drag(*scene, [&](int n) { backend->Step(n); }, 1, 1, 2, 1);
    // A fixed run of frames suits both outcomes, so nothing about the board is asserted after this
    // swap.
    backend->StepSeconds(3.0f);
    const std::vector<std::string> clips = recorded::EffectClips();
    EXPECT_FALSE(clips.empty());
    // The set drops repeats, so a missing clip that was played several times is reported once.
    for (const std::string& clip : std::set<std::string>(clips.begin(), clips.end())) {
        EXPECT_TRUE(engine::AudioClips::Exists(clip)) << clip;
    }
}

}  // namespace
