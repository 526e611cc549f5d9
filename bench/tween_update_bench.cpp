// Tween throughput: many tweens advanced per frame, and many short tweens created and
// finished. Counters: "tweens" per run, "tween_updates/s" and "tweens/s" as rates.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// 5,000 tweens playing at once (positions and values, endless yoyo so none ends), advanced
// one 1/60 s frame per iteration.
void BM_Tween5000ConcurrentPerFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Tweens are kept globally, so any left from an earlier run would be advanced and counted too.
    engine::Tween::Reset();
    // Sized once and never resized: the tweens hold references to the elements, and a reallocation
    // would leave those dangling.
    std::vector<engine::Vector3> positions(static_cast<std::size_t>(count));
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto& p = positions[static_cast<std::size_t>(i)];
        auto& v = values[static_cast<std::size_t>(i)];
        // Even indices move a vector, odd ones a float. The vector durations run from 0.5 to 0.598
        // s, so their turns spread over several frames; i = 10 goes to (1, 5, 0) in 0.51 s.
        if (i % 2 == 0) {
            engine::Tween::To([&p] { return p; }, [&p](const engine::Vector3& x) { p = x; },
                              engine::Vector3(static_cast<float>(i % 9), 5.0f, 0.0f), 0.5f + 0.001f * static_cast<float>(i % 100))
                .SetLoops(-1, engine::LoopType::Yoyo);
        } else {
            // These all last 0.3 s, about 18 frames, so they restart together.
            engine::Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.3f)
                .SetEase(engine::Ease::OutBack)
                .SetLoops(-1, engine::LoopType::Restart);
        }
    }
    for (auto _ : state) {
        engine::Tween::Update(kFrame);
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(values.data());
    }
    // Read before the Reset below, so it shows how many tweens are really still playing.
    state.counters["tweens"] = static_cast<double>(engine::Tween::PlayingCount());
    // 5,000 tweens over 600 iterations make 3,000,000 updates, which the library divides by the
    // elapsed time.
    state.counters["tween_updates/s"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The endless tweens refer to the local vectors, so they must go before the function returns.
    engine::Tween::Reset();
}
BENCHMARK(BM_Tween5000ConcurrentPerFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);

// 10,000 short tweens started, then one update that finishes them all (completion called).
void BM_TweenCreateAndFinish10000(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Tween::Reset();
    std::vector<float> values(static_cast<std::size_t>(count));
    int completions = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            float& v = values[static_cast<std::size_t>(i)];
            engine::Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.1f).OnComplete([&completions] {
                ++completions;
            });
        }
        // One step of 0.2 s passes the 0.1 s duration, so no tween carries over into the next
        // iteration.
        engine::Tween::Update(0.2f);
        benchmark::DoNotOptimize(values.data());
    }
    // Every tween must complete exactly once: 50 iterations of 10,000 need 500,000 calls. A
    // missing or a repeated call fails the run.
    if (completions != count * static_cast<int>(state.iterations())) state.SkipWithError("a completion was missed");
    state.counters["tweens"] = static_cast<double>(count);
    state.counters["tweens/s"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::Tween::Reset();
}
BENCHMARK(BM_TweenCreateAndFinish10000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
