/*
 * Measures one Range(0, 6) draw per iteration; the fixed seed repeats the sequence.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Random.h"

static void BM_RandomRange(benchmark::State& state) {
    engine::Random::InitState(1);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Random::Range(0, 6));
}
BENCHMARK(BM_RandomRange);
BENCHMARK_MAIN();
