// The refill: an emptied board filled from its spawn lines until nothing falls, one refill
// pass per simulated frame as the matching step runs it (headless). Reports the simulated
// frames per real second and the frames one refill takes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "support/DropLists.h"
#include "support/MatchScene.h"

namespace {

bool AnyFalling(const MatchManager& match) {
    for (const Board* cell : match.m_ListBoard) {
        if (cell->m_DropAnim) return true;
    }
    return false;
}

// Frames until two refill passes in a row leave nothing falling (bounded).
int RefillUntilSettled(engine::HeadlessBackend& backend, MatchManager& match) {
    int frames = 0;
    for (int quiet = 0; quiet < 2 && frames < 6000; ++frames) {
        for (Board* start : match.m_ListDropStart) start->GravityDropItemRow(nullptr);
        quiet = AnyFalling(match) ? 0 : quiet + 1;
        backend.Step();
    }
    return frames;
}

void BM_RefillEmptiedBoard(benchmark::State& state) {
    engine::StaticResets::RunAll();
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    engine::HeadlessBackend backend;
    engine::Random::InitState(11);
    auto scene = std::make_unique<matchtest::MatchScene>();
    backend.Step();
    // Holes, blocks and a warp pair, so lines pass holes, slide under blocks and warp.
    const matchtest::Legend legend = {
        {'i', {ItemType::None, ColorType::None, {matchtest::Layer(PanelType::Warp_In, 1, 1)}, true}},
        {'o', {ItemType::None, ColorType::None, {matchtest::Layer(PanelType::Warp_Out, 1, 1)}, true}},
    };
    const Stage stage = matchtest::MakeStage({"#.......#", ".........", "..X...X..", "....i....", "#########",
                                              "....o....", "..X...X..", ".........", "#.......#"},
                                             legend);
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene->BuildBoard(stage);
        matchtest::SetDropLists(*scene->match);
        state.ResumeTiming();
        frames += RefillUntilSettled(backend, *scene->match);
    }
    state.counters["sim_frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames_per_refill"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RefillEmptiedBoard)->Unit(benchmark::kMillisecond);

}  // namespace
