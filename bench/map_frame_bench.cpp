// The world map: the game scene with its map screen shown, drawn into an offscreen window
// with SDL's software renderer.
//
// - BM_MapFlingThrough292Stages: whole engine frames (input, the map's updates, the recycled
//   rows refilling, the draw list, the drawing) while the list glides from stage 1 to stage
//   292 and back at a brisk fling's pace; time per frame against the 16.7 ms of 60 Hz.
// - BM_MapStartFromTitle: the switch onto the map from the title: the screen shown, its entry
//   (counters, the clear applied, the newest stage highlighted) and its first frame drawn.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "meta/StageItemManager.h"
#include "meta/UI_WorldMap.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/sdl/Window.h"
#include "platform/core/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UIScrollView.h"
#include "shell/GameScene.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr float kFlingStep = 70.0f;  // UI units a frame: a brisk glide

struct MapGame {
    engine::ScopedPrefStore prefs;
    engine::HeadlessBackend backend;
    engine::Window window;
    GameScene* scene = nullptr;
    UI_WorldMap* map = nullptr;
    StageItemManager* list = nullptr;
    bool ok = false;

    MapGame() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        engine::WindowOptions options;
        options.software = true;
        options.hidden = true;
        if (!window.Open(options)) return;
        engine::Random::InitState(7);
        scene = GameScene::LoadNow();
        if (scene == nullptr || UI_WorldMap::Instance == nullptr) return;
        map = UI_WorldMap::Instance;
        list = StageItemManager::Instance();
        list->StageAvailable = [](int) { return true; };
        scene->hud->gameObject()->SetActive(false);
        engine::RenderSystem::SetOutput([this](const engine::DrawList& l) { window.Present(l); });
        ok = true;
    }
    ~MapGame() {
        engine::RenderSystem::SetOutput({});
        scene = nullptr;
        window.Close();
    }
};

void BM_MapFlingThrough292Stages(benchmark::State& state) {
    MapGame game;
    if (!game.ok) {
        state.SkipWithError("the map did not build");
        return;
    }
    game.map->Show();
    game.backend.Step();
    engine::UIScrollView* view = game.list->m_Scroll;
    const float top = game.list->ScrollMinPosition();
    const float bottom = game.list->ScrollMaxPosition();
    float direction = 1.0f;
    long frames = 0;
    double total = 0.0;
    for (auto _ : state) {
        const float y = view->transform()->localPosition.y;
        if (y >= bottom) direction = -1.0f;
        if (y <= top) direction = 1.0f;
        const auto start = std::chrono::steady_clock::now();
        view->MoveRelative({0.0f, direction * kFlingStep, 0.0f});
        game.backend.Step();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    const double ms = total / static_cast<double>(frames);
    state.counters["ms_per_frame"] = ms;
    state.counters["of_budget"] = ms / kFrameBudgetMs;
    state.counters["stages"] = static_cast<double>(game.list->MaxStage);
}
BENCHMARK(BM_MapFlingThrough292Stages)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MapStartFromTitle(benchmark::State& state) {
    MapGame game;
    if (!game.ok) {
        state.SkipWithError("the map did not build");
        return;
    }
    for (auto _ : state) {
        game.map->Show();
        game.backend.Step();
        state.PauseTiming();
        game.map->gameObject()->SetActive(false);
        game.backend.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MapStartFromTitle)->Unit(benchmark::kMillisecond);

}  // namespace
