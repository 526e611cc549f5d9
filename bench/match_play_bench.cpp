// The headless player on the shipped stages 1-10, 20 seeds each with the greedy bot: whole
// games played per real second and kept moves per real second (and simulated frames), and
// the real-time ratio (simulated seconds per real second) next to the ratio before the
// frame was lightened (same benchmark, Release, on the shared machine under the same load)
// and the goal.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/HeadlessPlayer.h"
#include "platform/core/Log.h"

namespace {

constexpr int kSeeds = 20;
constexpr double kFrameSeconds = 1.0 / 60.0;
// The real-time ratio of stages 1-10 before (index 0 unused).
constexpr double kRealTimeBefore[] = {0, 1010, 1109, 1005, 1062, 965, 1063, 1120, 1122, 1183, 1246};

void BM_PlayStage(benchmark::State& state) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    const int stage = static_cast<int>(state.range(0));
    std::int64_t games = 0;
    std::int64_t moves = 0;
    std::int64_t frames = 0;
    std::int64_t cleared = 0;
    for (auto _ : state) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            player::Options options;
            options.stage = stage;
            options.seed = static_cast<std::uint64_t>(seed);
            const player::Result r = player::PlayStage(options);
            benchmark::DoNotOptimize(r.score);
            ++games;
            moves += r.movesPlayed;
            frames += r.frames;
            cleared += r.outcome == player::Outcome::Cleared ? 1 : 0;
        }
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["realtime"] =
        benchmark::Counter(static_cast<double>(frames) * kFrameSeconds, benchmark::Counter::kIsRate);
    state.counters["realtime_before"] = kRealTimeBefore[stage];
    state.counters["realtime_goal"] = 3000;
    state.counters["cleared"] = benchmark::Counter(static_cast<double>(cleared) / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(BM_PlayStage)->DenseRange(1, 10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
