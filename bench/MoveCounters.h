// The figures every board benchmark prints beside its time: simulated frames per second
// and frames per move, from the frames its moves took.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace benchsupport {

inline void SetMoveCounters(benchmark::State& state, std::int64_t frames) {
    state.counters["sim_frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames_per_move"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

}  // namespace benchsupport
