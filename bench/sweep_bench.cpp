// The sweep of the content checks (play --sweep): its pool of 8 workers on all 292 stages ×
// 3 seeds, and the wall time of 292 stages × 100 seeds at that pace ("sweep_s"), next to the
// figure before (the same run on the code before the frame and the scene set-up were
// lightened, Release, on the shared machine at a load of about 35 on 15 cores: wall times
// there are several times what an idle machine gives) and the goal.
#include <benchmark/benchmark.h>

#include "app/Sweep.h"
#include "platform/core/Log.h"

namespace {

constexpr int kStages = 292;
constexpr int kSeeds = 3;
constexpr double kSweepSecondsBefore = 812.0;

void BM_Sweep292x100(benchmark::State& state) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    player::SweepOptions options;
    for (int s = 1; s <= kStages; ++s) options.stages.push_back(s);
    options.seeds = kSeeds;
    options.jobs = 8;
    double seconds = 0.0;
    int games = 0;
    for (auto _ : state) {
        const player::SweepSummary summary = player::Sweep(options, {});
        seconds += summary.seconds;
        games += summary.games;
    }
    state.counters["sweep_s"] = games > 0 ? seconds / games * kStages * 100 : 0.0;
    state.counters["before_s"] = kSweepSecondsBefore;
    state.counters["goal_s"] = 60;
}
BENCHMARK(BM_Sweep292x100)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
