// The board's effects on the screen: stage 1 in SDL's offscreen window with the software
// renderer; a line shot fired across row 4 shows its shots and their trails between the
// cells half way through its flight, where the frame before the shot showed the board.
// The frames are left in the temporary folder (effect_screenshot_*.png) to look at.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "effects/EffectManager.h"
#include "effects/LineEffect.h"
#include "effects/RainbowEffect.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Random.h"
#include "shell/stage/TutorialManager.h"
#include "shell/StageRunner.h"
#include "shell/game_fixture.h"

namespace {

constexpr std::int64_t kStepMicros = 16666;

// Mean brightness (0..255) of the square of side 2·half+1 around (cx, cy), y down.
double BrightnessAround(SDL_Surface* s, int cx, int cy, int half) {
    double sum = 0;
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y) {
        for (int x = cx - half; x <= cx + half; ++x) {
            if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
            Uint32 v = 0;
            std::memcpy(&v, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                        s->format->BytesPerPixel);
            Uint8 r, g, b, a;
            SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
            sum += (r + g + b) / 3.0;
            ++n;
        }
    }
    return n > 0 ? sum / n : 0.0;
}

// Stage 1 in the offscreen window, its board settled.
class EffectScreenshot : public ::testing::Test {
protected:
    static engine::SdlBackendOptions Options() {
        engine::SdlBackendOptions options;
        options.offscreen = true;
        options.fixedStepMicros = kStepMicros;
        return options;
    }
    void SetUp() override {
        if (!backend.ok()) return;
        engine::Random::InitState(gametest::kSeed);
        scene = GameScene::LoadNow();
        if (scene == nullptr) return;
        scene->tutorial->List_TutoInfo.clear();  // no overlay over the board
        gametest::StartAndPlay(*scene, [&](int n) { backend.Step(n); }, 1);
        backend.Step(90);
    }

    gametest::FreshRun run;
    engine::SdlBackend backend{Options()};
    GameScene* scene = nullptr;
};

TEST_F(EffectScreenshot, ALineShotShowsItsTrailsAcrossTheRow) {
    ASSERT_TRUE(backend.ok());
    ASSERT_NE(scene, nullptr);
    const auto dir = std::filesystem::temp_directory_path();
    const auto before = dir / "effect_screenshot_before.png";
    const auto during = dir / "effect_screenshot_line.png";
    ASSERT_TRUE(backend.SaveScreenshot(before.string()));

    LineEffect* line = EffectManager::Instance->GetLineEffect();
    ASSERT_NE(line, nullptr);
    line->LineXEffect(scene->match->GetBoard(4, 4)->GetBoardPos(), ColorType::BLUE);
    backend.Step(12);  // 0.2 s: the shots are two cells out, streaking back to the middle
    ASSERT_TRUE(backend.SaveScreenshot(during.string()));

    SDL_Surface* a = IMG_Load(before.string().c_str());
    SDL_Surface* b = IMG_Load(during.string().c_str());
    ASSERT_TRUE(a != nullptr && b != nullptr) << IMG_GetError();
    // Half-way between the middle cell and its neighbours, on the row: the trail's glow.
    for (int side : {-1, 1}) {
        const engine::Vector2 mid = gametest::CellOnScreen(*scene, 4, 4);
        const engine::Vector2 next = gametest::CellOnScreen(*scene, 4 + side, 4);
        const int px = static_cast<int>((mid.x + next.x) / 2.0f);
        const int py = b->h - 1 - static_cast<int>(mid.y);
        EXPECT_GT(BrightnessAround(b, px, py, 3), BrightnessAround(a, px, py, 3) + 20.0) << "side " << side;
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

TEST_F(EffectScreenshot, ABlastBurstsAndBoltsLightTheBoard) {
    ASSERT_TRUE(backend.ok());
    ASSERT_NE(scene, nullptr);
    const auto dir = std::filesystem::temp_directory_path();
    const auto before = dir / "effect_screenshot_board.png";
    const auto during = dir / "effect_screenshot_blast.png";
    ASSERT_TRUE(backend.SaveScreenshot(before.string()));

    EffectManager& fx = *EffectManager::Instance;
    MatchManager& mm = *scene->match;
    fx.BombEffect(mm.GetBoard(2, 2)->GetBoardPos(), ColorType::RED);
    fx.BombBigEffect(mm.GetBoard(2, 2)->GetBoardPos());
    for (int x = 1; x < 8; ++x) fx.PieceEffect(mm.GetBoard(x, 6)->GetBoardPos(), ColorType::GREEN);
    Item* rainbow = mm.GetBoard(6, 2)->m_Item.get();
    for (int y : {4, 5, 7}) {
        Item* struck = mm.GetBoard(6, y)->m_Item.get();
        if (rainbow == nullptr || struck == nullptr) continue;
        fx.GetLightningEffect()->SetInfo(rainbow->gameObject(), struck->gameObject(), 0.72f * static_cast<float>(y - 2), 1.0f,
                                         -2.0f);
    }
    backend.Step(9);
    ASSERT_TRUE(backend.SaveScreenshot(during.string()));

    SDL_Surface* a = IMG_Load(before.string().c_str());
    SDL_Surface* b = IMG_Load(during.string().c_str());
    ASSERT_TRUE(a != nullptr && b != nullptr) << IMG_GetError();
    const auto at = [&](int x, int y) {
        const engine::Vector2 p = gametest::CellOnScreen(*scene, x, y);
        return std::make_pair(static_cast<int>(p.x), b->h - 1 - static_cast<int>(p.y));
    };
    // Between cells, where the board alone is plain: the blast's glow, a burst's shards and
    // the middle of a bolt change what the board showed there.
    for (auto [x, y, dx, dy] : {std::array<int, 4>{2, 2, 1, 0}, std::array<int, 4>{4, 6, 1, 0}, std::array<int, 4>{6, 3, 0, 1}}) {
        const auto p = at(x, y);
        const auto q = at(x + dx, y + dy);
        const int px = (p.first + q.first) / 2, py = (p.second + q.second) / 2;
        EXPECT_GT(std::abs(BrightnessAround(b, px, py, 4) - BrightnessAround(a, px, py, 4)), 8.0) << x << "," << y;
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

}  // namespace
