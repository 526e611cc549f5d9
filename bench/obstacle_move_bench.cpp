// Obstacles, headless: one move on a board holding every obstacle kind and a conveyer belt,
// played through the real swap and every once-per-move step until the board rests (real
// time and simulated frames per move); the once-per-move steps alone on a settled board
// (ice cream growing, the belt carrying its pieces, magic colour); the outline mesh of a
// board with holes, built once per stage start.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/MoveCounters.h"
#include "match/Border.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "platform/render/Mesh.h"
#include "support/ObstacleBoards.h"
#include "support/PlayMoves.h"

namespace {

const std::vector<std::string> kObstacleBoard = {
    "?w?i?c?b?", "?ABw?GH?t", "?CD??IJ?e", "SMMMMMMMN", "?m?l?r?jE",
    "???????e?", "?w?o?t?c?", "??ww??i??", "?b??m??w?",
};

class ObstacleBench {
public:
    explicit ObstacleBench(std::uint32_t seed) : m_Rng(seed) {
        engine::StaticResets::RunAll();
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        m_Backend = std::make_unique<engine::HeadlessBackend>();
        engine::Random::InitState(seed);
        m_Scene = std::make_unique<matchtest::MatchScene>();
        m_Backend->Step();
        NewBoard();
    }

    void NewBoard() {
        Stage stage = matchtest::EndlessStage(kObstacleBoard, matchtest::ObstacleLegend());
        matchtest::AddStele(stage, 1, 5);
        stage.IceCream_Interval = 1;
        stage.IceCreamCreator_Interval = 2;
        matchtest::ReadyPlay(*m_Scene, stage, true);
        m_Scene->items->Init();  // the tree table
        m_Scene->match->ConveyerBeltAddSetting();
        m_Scene->match->SetMatchState(MatchState::Playing);
        Rest();
    }

    int Rest() { return matchtest::StepUntilResting(*m_Backend, *m_Scene->match); }

    int PlayMove() {
        MatchManager& match = *m_Scene->match;
        if (match.m_MatchState != MatchState::Playing || !matchtest::StartRandomMove(match, m_Rng)) {
            NewBoard();
            if (!matchtest::StartRandomMove(match, m_Rng)) return 0;
        }
        return Rest();
    }

    // The steps a kept move runs once the board has settled, from TimeBomb to the rest.
    int OncePerMoveSteps() {
        BaseStep::isItemStep = true;
        m_Scene->match->SetStep(StepType::TimeBomb);
        return Rest();
    }

private:
    std::mt19937 m_Rng;
    std::unique_ptr<engine::HeadlessBackend> m_Backend;
    std::unique_ptr<matchtest::MatchScene> m_Scene;
};

void BM_ObstacleBoardMove(benchmark::State& state) {
    ObstacleBench bench(11);
    std::int64_t frames = 0;
    for (auto _ : state) frames += bench.PlayMove();
    benchsupport::SetMoveCounters(state, frames);
}
BENCHMARK(BM_ObstacleBoardMove)->Unit(benchmark::kMillisecond);

void BM_OncePerMoveSteps(benchmark::State& state) {
    ObstacleBench bench(13);
    std::int64_t frames = 0;
    int passes = 0;
    for (auto _ : state) {
        frames += bench.OncePerMoveSteps();
        // Ice cream keeps growing over the board: a fresh board now and then.
        if (++passes % 20 == 0) {
            state.PauseTiming();
            bench.NewBoard();
            state.ResumeTiming();
        }
    }
    state.counters["frames_per_pass"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OncePerMoveSteps)->Unit(benchmark::kMillisecond);

void BM_BorderMesh(benchmark::State& state) {
    // A board with a notch, an inner hole and a diagonal join.
    std::vector<Point> cells;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const bool hole = (x >= 3 && x <= 5 && y >= 3 && y <= 4) || (x >= 7 && y <= 1) || (x == 0 && y == 8);
            if (!hole) cells.push_back({x, y});
        }
    }
    for (auto _ : state) {
        auto mesh = Border::CreateBorderMesh(cells, 0.72f, 0.09f, 0.14f, 3.0f);
        benchmark::DoNotOptimize(mesh->vertices.data());
    }
}
BENCHMARK(BM_BorderMesh)->Unit(benchmark::kMicrosecond);

}  // namespace
