// A move on a board that holds every stage piece (mystery boxes, donuts, spirals, keys, time
// bombs, food with its exits, jelly bears with their starts, a jelly monster, chameleons and
// owls), played through the real swap and every once-per-move step until the board rests in
// Wait again; and the once-per-move steps alone on a settled board (time bombs, chameleons
// changing colour, bears jumping and appearing) until Wait.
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

const std::vector<std::string> kPicture = {
    "?m?d?s?k?", "c?t?j?c?w", "?e?m?d?s?", "j?c?t?k?j", "?d?w?m?c?",
    "s?j?c?t?d", "?k?m?j?s?", "c?t?d?c?j", "EESEESEES",
};

matchtest::Legend PieceLegend() {
    using matchtest::Layer;
    using matchtest::Piece;
    return {
        {'m', Piece(ItemType::Mystery, ColorType::Rnd)},  {'d', Piece(ItemType::Donut, ColorType::None)},
        {'s', Piece(ItemType::Spiral, ColorType::None)},  {'k', Piece(ItemType::Key, ColorType::Rnd)},
        {'t', Piece(ItemType::TimeBomb, ColorType::Rnd)}, {'j', Piece(ItemType::JellyBear, ColorType::Rnd)},
        {'e', Piece(ItemType::JellyMon, ColorType::Rnd)}, {'c', Piece(ItemType::Chameleon, ColorType::Rnd)},
        {'w', Piece(ItemType::Ghost, ColorType::None)},
        {'S', Piece(ItemType::Normal, ColorType::Rnd, {Layer(PanelType::JellyBearStart)})},
        {'E', Piece(ItemType::Misson_Food1, ColorType::None, {Layer(PanelType::FoodArrive)})},
    };
}

class StagePieceBench {
public:
    explicit StagePieceBench(std::uint32_t seed) : m_Rng(seed) {
        engine::StaticResets::RunAll();
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        m_Backend = std::make_unique<engine::HeadlessBackend>();
        engine::Random::InitState(seed);
        m_Scene = std::make_unique<matchtest::MatchScene>();
        m_Backend->Step();
        NewBoard();
    }

    void NewBoard() {
        // The piece factory's per-stage start (it also loads the mystery table once).
        m_Scene->items->Init();
        Stage stage = matchtest::EndlessStage(kPicture, PieceLegend());
        stage.TimeBomb_FirstCount = 1000000;
        stage.Bear_MaxExist = 4;
        stage.Bear_Interval = 1;
        stage.Chameleon_MaxExist = 6;
        stage.Chameleon_Interval = 1;
        stage.Chameleon_SpawnCnt = 1;
        stage.ChameleonSpawnLine.fill(true);
        matchtest::ReadyPlay(*m_Scene, stage, true);
        m_Scene->match->SetMatchState(MatchState::Playing);
        m_Scene->match->SetStep(StepType::Matching);
        Rest();
    }

    int Rest() {
        int frames = 0;
        while (!matchtest::Resting(*m_Scene->match) && frames < 3600) {
            m_Backend->Step();
            ++frames;
        }
        return frames;
    }

    int PlayMove() {
        MatchManager& match = *m_Scene->match;
        std::vector<matchtest::LegalMove> moves = matchtest::LegalMoves(match);
        if (match.m_MatchState != MatchState::Playing || moves.empty()) {
            NewBoard();
            moves = matchtest::LegalMoves(match);
            if (moves.empty()) return 0;
        }
        const matchtest::LegalMove m = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(m_Rng)];
        match.Switching(m.a->m_Item.get(), m.b->m_Item.get());
        return Rest();
    }

    // The special-item steps of one move on the settled board, as a kept move opens them.
    int StepsOfAMove() {
        MatchManager& match = *m_Scene->match;
        if (match.m_MatchState != MatchState::Playing) NewBoard();
        MatchManager::SwitchingApply.Invoke();
        BaseStep::isItemStep = true;
        match.SetStep(StepType::TimeBomb);
        return Rest();
    }

private:
    std::mt19937 m_Rng;
    std::unique_ptr<engine::HeadlessBackend> m_Backend;
    std::unique_ptr<matchtest::MatchScene> m_Scene;
};

void BM_MoveWithEveryStagePiece(benchmark::State& state) {
    StagePieceBench bench(11);
    std::int64_t frames = 0;
    for (auto _ : state) frames += bench.PlayMove();
    benchsupport::SetMoveCounters(state, frames);
}
BENCHMARK(BM_MoveWithEveryStagePiece)->Unit(benchmark::kMillisecond);

void BM_OncePerMoveStepsOfAMove(benchmark::State& state) {
    StagePieceBench bench(12);
    std::int64_t frames = 0;
    for (auto _ : state) frames += bench.StepsOfAMove();
    benchsupport::SetMoveCounters(state, frames);
}
BENCHMARK(BM_OncePerMoveStepsOfAMove)->Unit(benchmark::kMillisecond);

}  // namespace
