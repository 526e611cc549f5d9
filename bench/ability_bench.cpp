// The heaviest combination: two rainbows swapped together on a full board (the whole board
// bursts ring by ring with every effect live, the refill and the cascades follow) played
// through the real swap until the board rests, headless and drawn by the software renderer.
// Reports the real time per simulated frame, mean and worst, against the 16.7 ms budget of
// a frame at 60 frames per second.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "platform/render/RenderSystem.h"
#include "platform/backend/sdl/Window.h"
#include "support/MatchScene.h"
#include "support/PlayMoves.h"
#include "support/Recorded.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

class RainbowPairBench {
public:
    RainbowPairBench() {
        engine::StaticResets::RunAll();
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        m_Backend = std::make_unique<engine::HeadlessBackend>();
        engine::Random::InitState(11);
        m_Scene = std::make_unique<matchtest::MatchScene>();
        m_Backend->Step();
    }

    // A full board of plain pieces with the two rainbows in its middle, resting in Wait.
    void NewBoard() {
        std::vector<std::string> rows(9, "?????????");
        rows[4] = "????ww???";
        const matchtest::Legend legend = {{'w', matchtest::Piece(ItemType::Rainbow, ColorType::None)}};
        engine::Recorder<EffectManager::Request>::Clear();
        engine::Recorder<SoundManager::Played>::Clear();
        matchtest::ReadyPlay(*m_Scene, matchtest::EndlessStage(rows, legend), true);
        m_Scene->match->SetMatchState(MatchState::Playing);
        Rest(nullptr);
    }

    // Whole-board blasts played so far on this board.
    int Blasts() const { return recorded::EffectCount("RainbowX2Effect"); }
    // Swaps the two rainbows.
    void Swap() { m_Scene->match->Switching(m_Scene->PieceAt(4, 4), m_Scene->PieceAt(5, 4)); }

    // Frames until the board rests (bounded at a simulated minute); each frame's real time
    // in milliseconds goes to times when given.
    int Rest(std::vector<double>* times) {
        int frames = 0;
        while ((m_Scene->match->IsSwitching() || !matchtest::Resting(*m_Scene->match)) && frames < 3600) {
            const auto start = std::chrono::steady_clock::now();
            m_Backend->Step();
            const auto end = std::chrono::steady_clock::now();
            if (times != nullptr) times->push_back(std::chrono::duration<double, std::milli>(end - start).count());
            ++frames;
        }
        return frames;
    }

private:
    std::unique_ptr<engine::HeadlessBackend> m_Backend;
    std::unique_ptr<matchtest::MatchScene> m_Scene;
};

// With drawing: every frame's list (the board, the HUD and every live effect of the
// combination: bursts, bolts, big blasts) drawn by SDL's software renderer into an
// offscreen 720 x 1280 window.
void RainbowPairFrames(benchmark::State& state, bool draw) {
    RainbowPairBench bench;
    engine::Window window;
    if (draw) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        engine::WindowOptions options;
        options.software = true;
        options.hidden = true;
        if (!window.Open(options)) {
            state.SkipWithError("no offscreen window");
            return;
        }
        engine::RenderSystem::SetOutput([&window](const engine::DrawList& l) { window.Present(l); });
    }
    std::vector<double> times;
    int blasts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.NewBoard();
        state.ResumeTiming();
        bench.Swap();
        bench.Rest(&times);
        blasts += bench.Blasts();
    }
    double total = 0.0;
    double worst = 0.0;
    for (double t : times) {
        total += t;
        worst = std::max(worst, t);
    }
    const double frames = static_cast<double>(times.size());
    // 1 when every move blasted the board.
    state.counters["blasts_per_move"] = static_cast<double>(blasts) / static_cast<double>(state.iterations());
    state.counters["frames_per_move"] = frames / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = frames > 0 ? total / frames : 0.0;
    state.counters["worst_frame_ms"] = worst;
    state.counters["budget_ms"] = kFrameBudgetMs;
    state.counters["worst_of_budget"] = worst / kFrameBudgetMs;
    if (draw) {
        engine::RenderSystem::SetOutput({});
        window.Close();
    }
}

void BM_RainbowPlusRainbowFrames(benchmark::State& state) { RainbowPairFrames(state, false); }
BENCHMARK(BM_RainbowPlusRainbowFrames)->Unit(benchmark::kMillisecond);

void BM_RainbowPlusRainbowFramesSoftware(benchmark::State& state) { RainbowPairFrames(state, true); }
BENCHMARK(BM_RainbowPlusRainbowFramesSoftware)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
