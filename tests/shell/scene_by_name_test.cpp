// The game's scene is one registered builder: started by its name, as every program starts
// it, it plays a stage with a scripted move of the mouse.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/SceneManager.h"
#include "shell/stage/TutorialManager.h"
#include "shell/GameLibrary.h"
#include "shell/StageRunner.h"
#include "support/PlayMoves.h"

namespace {

TEST(SceneByName, TheGameSceneStartsByNameAndPlaysAScriptedMove) {
    gametest::FreshRun run;
    engine::HeadlessBackend backend;
    engine::Random::InitState(gametest::kSeed);
    GameLibrary::Register();
    ASSERT_TRUE(engine::SceneManager::HasScene("Threematch"));
    engine::SceneManager::LoadSceneNow("Threematch");
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Threematch");
    GameScene* scene = GameScene::Instance;
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->templatesComplete);

    scene->tutorial->List_TutoInfo.clear();  // any legal move, not the tutorial's one
    gametest::StartAndPlay(*scene, [&](int n) { backend.Step(n); }, 1);
    ASSERT_TRUE(backend.RunUntil([&] { return scene->runner->IsPlaying() && matchtest::Resting(*scene->match); }, 5.0f));
    const std::vector<matchtest::LegalMove> moves = matchtest::LegalMoves(*scene->match);
    ASSERT_FALSE(moves.empty());
    const int before = scene->match->m_CSD->limit_Move;
    const matchtest::LegalMove& m = moves.front();
    gametest::Drag(*scene, [&](int n) { backend.Step(n); }, m.a->X, m.a->Y, m.b->X, m.b->Y);
    ASSERT_TRUE(gametest::Settle(backend, *scene));
    EXPECT_EQ(scene->match->m_CSD->limit_Move, before - 1);
    EXPECT_GT(scene->match->GameScore, 0);
}

}  // namespace
