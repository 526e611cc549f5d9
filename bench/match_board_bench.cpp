// The board: match finding around every cell of a full board, and building the 81 cells of
// a stage record (cells, layers, pieces) as the stage set-up does.
#include <benchmark/benchmark.h>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "support/MatchScene.h"

namespace {

// The engine and the match scene with its cells taken, for one benchmark run.
struct BenchScene {
    BenchScene() {
        engine::StaticResets::RunAll();
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        engine::Random::InitState(7);
        scene = std::make_unique<matchtest::MatchScene>();
        backend.Step();
    }
    engine::HeadlessBackend backend;
    std::unique_ptr<matchtest::MatchScene> scene;
};

const std::vector<std::string> kFullBoard(9, "?????????");

void BM_FindMatchesAroundEveryCell(benchmark::State& state) {
    BenchScene bench;
    bench.scene->BuildBoard(matchtest::MakeStage(kFullBoard));
    for (auto _ : state) {
        std::size_t found = 0;
        for (Board* cell : bench.scene->match->m_ListBoard) found += cell->FindMatchesAround(2).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 81);
}
BENCHMARK(BM_FindMatchesAroundEveryCell);

void BM_BuildBoardFromStageRecord(benchmark::State& state) {
    BenchScene bench;
    // A board with layers: cages, wafers, a warp pair, holes and fixed blocks among the pieces.
    const matchtest::Legend legend = {
        {'c', matchtest::Piece(ItemType::Normal, ColorType::Rnd, {matchtest::Layer(PanelType::Ice_Cage)})},
        {'w', matchtest::Piece(ItemType::Normal, ColorType::Rnd, {matchtest::Layer(PanelType::Wafer_floor, 2)})},
        {'i', matchtest::Piece(ItemType::Normal, ColorType::Rnd, {matchtest::Layer(PanelType::Warp_In, 1, 1)})},
        {'o', matchtest::Piece(ItemType::Normal, ColorType::Rnd, {matchtest::Layer(PanelType::Warp_Out, 1, 1)})},
    };
    const Stage stage = matchtest::MakeStage({"#???????#", "?ww???ww?", "??c???c??", "???XiX???", "?????????",
                                              "???XoX???", "??c???c??", "?ww???ww?", "#???????#"},
                                             legend);
    for (auto _ : state) {
        bench.scene->BuildBoard(stage);
        benchmark::DoNotOptimize(bench.scene->match->m_ListBoard.front()->m_Item.get());
    }
}
BENCHMARK(BM_BuildBoardFromStageRecord);

}  // namespace
