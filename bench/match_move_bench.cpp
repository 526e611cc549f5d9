// One move, headless: a legal swap on a full board played through the real swap until the
// board rests in Wait again (simulated frames per real second, real time and frames per
// move), and a seeded game of 1,000 moves (real time for the whole game).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/MoveCounters.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "support/PlayMoves.h"

namespace {

// A full board of random plain pieces with moves enough for any game, and a goal no game
// reaches, readied as a stage start leaves it.
class MoveBench {
public:
    explicit MoveBench(std::uint32_t seed) : m_Rng(seed) {
        engine::StaticResets::RunAll();
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        m_Backend = std::make_unique<engine::HeadlessBackend>();
        engine::Random::InitState(seed);
        m_Scene = std::make_unique<matchtest::MatchScene>();
        m_Backend->Step();
        NewBoard();
    }

    void NewBoard() {
        matchtest::ReadyPlay(*m_Scene, matchtest::EndlessStage(std::vector<std::string>(9, "?????????")), true);
        m_Scene->match->SetMatchState(MatchState::Playing);
        Rest();
    }

    // Frames until the board rests (bounded at a simulated minute).
    int Rest() { return matchtest::StepUntilResting(*m_Backend, *m_Scene->match); }

    // One random legal move played to rest; the frames it took (a new board when none is left).
    int PlayMove() {
        MatchManager& match = *m_Scene->match;
        if (match.m_MatchState != MatchState::Playing || !matchtest::StartRandomMove(match, m_Rng)) {
            NewBoard();
            if (!matchtest::StartRandomMove(match, m_Rng)) return 0;
        }
        return Rest();
    }

private:
    std::mt19937 m_Rng;
    std::unique_ptr<engine::HeadlessBackend> m_Backend;
    std::unique_ptr<matchtest::MatchScene> m_Scene;
};

void BM_SwapToSettledBoard(benchmark::State& state) {
    MoveBench bench(7);
    std::int64_t frames = 0;
    for (auto _ : state) frames += bench.PlayMove();
    benchsupport::SetMoveCounters(state, frames);
}
BENCHMARK(BM_SwapToSettledBoard)->Unit(benchmark::kMillisecond);

void BM_ThousandMoveGame(benchmark::State& state) {
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MoveBench bench(2024);
        state.ResumeTiming();
        for (int move = 0; move < 1000; ++move) frames += bench.PlayMove();
    }
    state.counters["sim_frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ThousandMoveGame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
