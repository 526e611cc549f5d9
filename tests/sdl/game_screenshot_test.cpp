// The game in the window draws the board the logic holds: stage 1, played with one mouse
// drag, once headless (pointer events) and once in SDL's offscreen window with the software
// renderer (SDL mouse events), from the same seed. Both boards end alike, and the screenshot has the window's size and, at
// every cell centre, the colour of the piece the headless board has there.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/render/SpriteAtlas.h"
#include "shell/stage/TutorialManager.h"
#include "shell/StageRunner.h"
#include "shell/game_fixture.h"
#include "storage/DataManager.h"

namespace {

using gametest::CellPiece;

constexpr int kFramesBeforeMove = 60;
constexpr int kFramesAfterMove = 300;
// The window's fixed step is whole microseconds; the headless run takes the same.
constexpr std::int64_t kStepMicros = 16666;

struct Rgb {
    double r = 0, g = 0, b = 0;
    double DistanceTo(const Rgb& o) const { return (r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b); }
};

// Mean colour of the square of side 2·half+1 around (cx, cy) (y down), weighted by alpha.
Rgb MeanAround(SDL_Surface* s, int cx, int cy, int half) {
    Rgb sum;
    double weight = 0;
    for (int y = cy - half; y <= cy + half; ++y) {
        for (int x = cx - half; x <= cx + half; ++x) {
            if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
            Uint32 v = 0;
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
            std::memcpy(&v, p, s->format->BytesPerPixel);
            Uint8 r, g, b, a;
            SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
            sum.r += r * a;
            sum.g += g * a;
            sum.b += b * a;
            weight += a;
        }
    }
    if (weight > 0) sum = {sum.r / weight, sum.g / weight, sum.b / weight};
    return sum;
}

// The colour at the centre of a sprite's picture (its file), over the same area the screen
// samples: the board draws 144-pixel sprites at 72 screen pixels, so twice the size.
Rgb SpriteCentre(const std::string& name, int screenHalf) {
    const engine::Sprite* sprite = engine::SpriteAtlas::Find(name);
    if (sprite == nullptr || sprite->file.empty()) return {};
    SDL_Surface* img = IMG_Load(sprite->file.string().c_str());
    if (img == nullptr) return {};
    const int scale = static_cast<int>(sprite->pixelsPerUnit / 100.0f + 0.5f);
    Rgb c = MeanAround(img, img->w / 2, img->h / 2, screenHalf * scale);
    SDL_FreeSurface(img);
    return c;
}

// The board after the scripted play: the move (4,4) <-> (5,4) lines up three reds.
template <class StepFn, class PostFn>
std::vector<CellPiece> PlayStageOne(GameScene& scene, StepFn step, PostFn post) {
    scene.tutorial->List_TutoInfo.clear();  // no tutorial overlay over the board
    gametest::StartAndPlay(scene, step, 1);
    step(kFramesBeforeMove);
    gametest::Drag(scene, step, post, 4, 4, 5, 4);
    step(kFramesAfterMove);
    return gametest::BoardPieces(scene);
}

// The mouse of the window: SDL button and motion events at the window's pixels.
void PushMouse(SDL_Renderer* renderer, engine::InputEventType type, engine::Vector2 screen) {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer, &w, &h);
    int wx = 0, wy = 0;
    SDL_RenderLogicalToWindow(renderer, screen.x, static_cast<float>(h) - screen.y, &wx, &wy);
    SDL_Event e{};
    if (type == engine::InputEventType::PointerMove) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = wx;
        e.motion.y = wy;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.type = type == engine::InputEventType::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = wx;
        e.button.y = wy;
        e.button.clicks = 1;
    }
    SDL_PushEvent(&e);
}

TEST(GameScreenshot, TheWindowShowsThePiecesTheHeadlessBoardHas) {
    std::vector<CellPiece> headless;
    int headlessMoves = 0;
    {
        gametest::FreshRun run;
        engine::HeadlessBackend backend;
        backend.SetFixedStep(kStepMicros, 1000000);
        engine::Random::InitState(gametest::kSeed);
        GameScene* loaded = GameScene::LoadNow();
        ASSERT_NE(loaded, nullptr);
        GameScene& scene = *loaded;
        ASSERT_TRUE(scene.templatesComplete);
        headless = PlayStageOne(scene, [&](int n) { backend.Step(n); },
                                [](engine::InputEventType type, engine::Vector2 at) { engine::InputEvents::PostPointer(type, at); });
        headlessMoves = scene.match->m_CSD ? scene.match->m_CSD->limit_Move : -1;
    }
    // The drag reached the pieces and the swap stayed: one move spent.
    const int startMoves = DataManager::LoadStage(1, 0).value().limit_Move;
    EXPECT_EQ(headlessMoves, startMoves - 1);

    const auto file = std::filesystem::temp_directory_path() / "game_screenshot_test.png";
    std::vector<CellPiece> windowed;
    std::vector<engine::Vector2> centres;
    int windowedMoves = 0;
    {
        gametest::FreshRun run;
        engine::SdlBackendOptions options;
        options.offscreen = true;
        options.fixedStepMicros = kStepMicros;
        engine::SdlBackend backend(options);
        ASSERT_TRUE(backend.ok());
        engine::Random::InitState(gametest::kSeed);
        GameScene* loaded = GameScene::LoadNow();
        ASSERT_NE(loaded, nullptr);
        GameScene& scene = *loaded;
        SDL_Renderer* renderer = backend.window().sdlRenderer();
        windowed = PlayStageOne(scene, [&](int n) { backend.Step(n); },
                                [renderer](engine::InputEventType type, engine::Vector2 at) { PushMouse(renderer, type, at); });
        windowedMoves = scene.match->m_CSD ? scene.match->m_CSD->limit_Move : -1;
        for (int i = 0; i < 81; ++i) centres.push_back(gametest::CellOnScreen(scene, i % 9, i / 9));
        ASSERT_TRUE(backend.SaveScreenshot(file.string()));
    }
    EXPECT_EQ(windowedMoves, startMoves - 1) << "the window's mouse reached the pieces";
    ASSERT_EQ(windowed, headless) << "the same seed and the same drag gave another board in the window";

    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);

    // Most of the piece's body: the white arrows of line and cross pieces sit at its centre.
    constexpr int kHalf = 10;
    std::map<std::pair<ItemType, ColorType>, Rgb> references;
    auto reference = [&](ItemType kind, ColorType color) {
        auto key = std::make_pair(kind, color);
        if (!references.count(key)) {
            const std::string prefix = kind == ItemType::Normal ? "item_0" : kind == ItemType::Line_X ? "linex_0"
                                       : kind == ItemType::Line_Y ? "liney_0" : kind == ItemType::Line_C ? "cross_0"
                                       : kind == ItemType::Bomb ? "bomb_0" : "butterfly_0";
            references[key] = SpriteCentre(prefix + std::to_string(static_cast<int>(color)), kHalf);
        }
        return references[key];
    };
    int pieces = 0;
    for (int i = 0; i < 81; ++i) {
        const CellPiece& want = headless[static_cast<std::size_t>(i)];
        if (want.kind == ItemType::None || want.color == ColorType::None) continue;
        ++pieces;
        const int px = static_cast<int>(centres[static_cast<std::size_t>(i)].x);
        const int py = shot->h - 1 - static_cast<int>(centres[static_cast<std::size_t>(i)].y);
        const Rgb seen = MeanAround(shot, px, py, kHalf);
        // The nearest of the kind's six colours is the piece's own.
        ColorType nearest = ColorType::None;
        double best = 1e18;
        for (int c = 1; c <= 6; ++c) {
            const double d = seen.DistanceTo(reference(want.kind, static_cast<ColorType>(c)));
            if (d < best) {
                best = d;
                nearest = static_cast<ColorType>(c);
            }
        }
        EXPECT_EQ(nearest, want.color) << "cell (" << i % 9 << ", " << i / 9 << ") at pixel (" << px << ", " << py
                                       << ") seen as " << seen.r << "," << seen.g << "," << seen.b;
    }
    EXPECT_EQ(pieces, 49) << "stage 1 has 7 x 7 cells, each with a piece once settled";
    SDL_FreeSurface(shot);
}

}  // namespace
