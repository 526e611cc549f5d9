// The game draws pieces only where the board is: new pieces that wait above the top row
// before they fall in are hidden until they cross onto the board.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "game_fixture.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/render/RenderSystem.h"
#include "shell/StageRunner.h"
#include "support/PlayMoves.h"

namespace {

bool IsPieceSprite(const std::string& name) {
    for (const char* prefix : {"item_", "linex_", "liney_", "cross_", "bomb_", "butterfly_", "rainbow"}) {
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

}  // namespace

TEST(GameBoardMask, NewPiecesShowOnlyOnceTheyAreOnTheBoard) {
    gametest::FreshRun run;
    engine::HeadlessBackend backend;
    engine::Random::InitState(gametest::kSeed);
    GameScene* loaded = GameScene::LoadNow();
    ASSERT_NE(loaded, nullptr);
    GameScene& scene = *loaded;
    ASSERT_TRUE(scene.templatesComplete);
    gametest::StartAndPlay(scene, [&](int n) { backend.Step(n); }, 2);
    backend.Step(30);
    MatchManager& match = *scene.match;
    ASSERT_EQ(match.m_StepType, StepType::Wait);
    // The top edge of the board's first row, on the screen.
    const float top = scene.matchCamera->WorldToScreenPoint(match.GetBoard(4, 0)->GetBoardPos() + engine::Vector3(0, 0.36f, 0)).y;
    std::mt19937 rng(5);
    int cut = 0;
    for (int move = 0; move < 6 && match.m_MatchState == MatchState::Playing; ++move) {
        ASSERT_TRUE(matchtest::StartRandomMove(match, rng));
        for (int frame = 0; frame < 600 && !(matchtest::Resting(match) && frame > 30); ++frame) {
            backend.Step();
            for (const engine::DrawItem& item : engine::RenderSystem::LastFrame().items) {
                // Pieces at the board's depth, drawn by the board's camera (a swapped piece rises
                // in front while it moves; the HUD's goal pictures come through the screen camera).
                if (item.sprite == nullptr || !IsPieceSprite(item.SpriteName()) || std::fabs(item.z) > 0.01f) continue;
                if (item.camera != 0) continue;
                ASSERT_LE(item.screenRect.yMax(), top + 0.5f) << item.SpriteName() << " move " << move << " frame " << frame;
                cut += item.vertexCount != 4 ? 1 : 0;
            }
        }
    }
    // Pieces did come in through the masks.
    EXPECT_GT(cut, 0);
}
