// The sweep of the content checks (play --sweep): its pool of 8 workers on stages 1-10 × 16
// seeds, and the wall time of 292 stages × 100 seeds at that pace ("sweep_s"), next to the
// figure before (no sweep: one play process per game, 8 at a time, measured on the shared
// machine under the same load, Release) and the goal. Stages 1-10 stand in until the 292 ship.
#include <benchmark/benchmark.h>

#include "app/Sweep.h"
#include "platform/core/Log.h"

namespace {

constexpr double kSweepSecondsBefore = 806.0;

void BM_Sweep292x100(benchmark::State& state) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    player::SweepOptions options;
    for (int s = 1; s <= 10; ++s) options.stages.push_back(s);
    options.seeds = 16;
    options.jobs = 8;
    double seconds = 0.0;
    int games = 0;
    for (auto _ : state) {
        const player::SweepSummary summary = player::Sweep(options, {});
        seconds += summary.seconds;
        games += summary.games;
    }
    state.counters["sweep_s"] = games > 0 ? seconds / games * 292 * 100 : 0.0;
    state.counters["before_s"] = kSweepSecondsBefore;
    state.counters["goal_s"] = 60;
}
BENCHMARK(BM_Sweep292x100)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
