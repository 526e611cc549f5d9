// Engine core costs: one frame of a populated scene, and the start-to-end cost of short
// sequences. This file holds the benchmark program's main.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace {

class Ticker : public engine::Component {
public:
    int ticks = 0;
    int resumes = 0;
    engine::Co Co_Loop(float seconds) {
        for (;;) {
            ++resumes;
            if (seconds > 0.0f) {
                co_await engine::WaitForSeconds(seconds);
            } else {
                co_await engine::NextFrame();
            }
        }
    }
    engine::Co Co_Short() {
        co_await engine::NextFrame();
        ++resumes;
    }

protected:
    void Update() override { ++ticks; }
};

// 2,000 objects (in 200 groups of a parent and 9 children) each with an updating
// component; 1,000 of them run a sequence, half waiting a frame, half a time wait.
void BM_FrameWith2000ObjectsAnd1000Sequences(benchmark::State& state) {
    engine::HeadlessBackend backend;
    int running = 0;
    for (int g = 0; g < 200; ++g) {
        engine::GameObject* parent = engine::GameObject::Create("Group");
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* go = i == 0 ? parent : engine::GameObject::Create("Cell", parent);
            Ticker* t = go->AddComponent<Ticker>();
            if ((g * 10 + i) % 2 == 0) {
                t->StartCoroutine(t->Co_Loop(running % 2 == 0 ? 0.0f : 0.1f));
                ++running;
            }
        }
    }
    backend.Step();
    for (auto _ : state) backend.Step();
    state.counters["objects"] = static_cast<double>(engine::World::ObjectCount());
    state.counters["sequences"] = static_cast<double>(engine::CoScheduler::Count());
}
BENCHMARK(BM_FrameWith2000ObjectsAnd1000Sequences)->Unit(benchmark::kMicrosecond);

// Starting 10,000 sequences that wait one frame, and the frame that finishes them.
void BM_StartAndFinish10000ShortSequences(benchmark::State& state) {
    engine::HeadlessBackend backend;
    Ticker* t = engine::GameObject::Create("Host")->AddComponent<Ticker>();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) t->StartCoroutine(t->Co_Short());
        backend.Step();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_StartAndFinish10000ShortSequences)->Unit(benchmark::kMillisecond);

void BM_RandomRange(benchmark::State& state) {
    engine::Random::InitState(1);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Random::Range(0, 6));
}
BENCHMARK(BM_RandomRange);

}  // namespace

BENCHMARK_MAIN();
