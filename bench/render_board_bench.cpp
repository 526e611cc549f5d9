// Rendering one frame of a full 9x9 board (81 cell backgrounds, 81 pieces, the outline)
// with every piece moving: building the draw list alone, and building plus drawing it
// with SDL's software renderer into an offscreen 720 x 1280 window (its CPU time against
// the figure before and the goal).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/sdl/Window.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {

struct BoardScene {
    std::vector<engine::Transform*> pieces;

    BoardScene() {
        using namespace engine;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform()->localPosition = Vector3(0, 0, -10);
        cam->AddComponent<Camera>();
        GameObject* board = GameObject::Create("Board");
        board->transform()->localPosition = Vector3(-2.88f, 3.27f, 0);
        static const char* kinds[] = {"item", "linex", "liney", "cross", "bomb", "butterfly"};
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                GameObject* bg = GameObject::Create("Cell", board);
                bg->transform()->localPosition = Vector3(0.72f * x, -0.72f * y, 1);
                bg->AddComponent<SpriteRenderer>()->SetSprite((x + y) % 2 ? "cell_bg_1" : "cell_bg_0");
                GameObject* piece = GameObject::Create("Piece", board);
                auto* sr = piece->AddComponent<SpriteRenderer>();
                int colour = (x * 7 + y * 3) % 6 + 1;
                const char* kind = (x + y) % 5 == 0 ? kinds[(x + y) % 6] : "item";
                sr->SetSprite(std::string(kind) + "_0" + std::to_string(colour));
                sr->sortingOrder = 1;
                pieces.push_back(piece->transform());
            }
        }
        GameObject* outline = GameObject::Create("Outline", board);
        auto* line = outline->AddComponent<LineRenderer>();
        line->useWorldSpace = false;
        line->positions = {{-0.36f, 0.36f, 0}, {6.12f, 0.36f, 0}, {6.12f, -6.12f, 0}, {-0.36f, -6.12f, 0}};
        line->loop = true;
        line->SetWidth(0.06f);
    }

    // Every piece falls a little, as in a cascade; with rotate they also sway (rotated
    // quads are drawn as triangles by the software renderer, not blitted).
    bool rotate = false;
    void Move(int frame) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            int x = static_cast<int>(i % 9), y = static_cast<int>(i / 9);
            float fall = 0.02f * static_cast<float>((frame + static_cast<int>(i)) % 36);
            pieces[i]->localPosition = engine::Vector3(0.72f * x, -0.72f * y + 0.36f - fall, 0);
            if (rotate) pieces[i]->localEulerAngles = engine::Vector3(0, 0, static_cast<float>((frame * 3 + static_cast<int>(i)) % 20) - 10.0f);
        }
    }
};

void BM_RenderBoardDrawListOnly(benchmark::State& state) {
    engine::HeadlessBackend backend;
    BoardScene scene;
    engine::DrawList list;
    int frame = 0;
    for (auto _ : state) {
        scene.Move(frame++);
        engine::RenderSystem::Build(list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_RenderBoardDrawListOnly);

// Argument 0: pieces fall; 1: they fall and sway.
void BM_RenderBoardSoftwareFrame(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    engine::HeadlessBackend backend;
    engine::Window window;
    engine::WindowOptions options;
    options.software = true;
    options.hidden = true;
    if (!window.Open(options)) {
        state.SkipWithError("no offscreen window");
        return;
    }
    BoardScene scene;
    scene.rotate = state.range(0) != 0;
    engine::DrawList list;
    int frame = 0;
    for (auto _ : state) {
        scene.Move(frame++);
        engine::RenderSystem::Build(list);
        window.Present(list);
    }
    state.counters["items"] = static_cast<double>(list.items.size());
    // The frame's CPU time before the canvas drew a screen-wide first clear as the screen's
    // clear (same benchmark, Release, this machine), and the goal: half a 60 Hz frame.
    state.counters["before_ms"] = scene.rotate ? 11.5 : 4.17;
    state.counters["goal_ms"] = 1000.0 / 60.0 / 2.0;
    window.Close();
}
BENCHMARK(BM_RenderBoardSoftwareFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
