// The game's frame with a full 9 x 9 board whose every piece moves: the game scene (HUD,
// cameras, cells, pieces), an offscreen window drawing with SDL's software renderer.
//
// - BM_GameRenderFrame: drawing one frame alone (the draw list built from both cameras and
//   drawn), every piece displaced as in a fall.
// - BM_GameWholeFrame: one whole frame of the engine (input, the step machine, the falls,
//   tweens, the draw list) with the board refilling: whenever it has settled, every piece is
//   taken off (outside the timing) and the refill drops 81 new ones. Argument 0: headless,
//   the logic and the draw list only (nothing drawn); 1: logic plus drawing in the window.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/sdl/Window.h"
#include "platform/core/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/GameScene.h"
#include "shell/StageRunner.h"
#include "support/MatchScene.h"

namespace {

// The game scene with a full board of random pieces in play, and an offscreen window.
struct FullBoardGame {
    engine::ScopedPrefStore prefs;
    engine::HeadlessBackend backend;
    engine::Window window;
    GameScene* scene = nullptr;
    bool ok = false;

    FullBoardGame() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        engine::WindowOptions options;
        options.software = true;
        options.hidden = true;
        if (!window.Open(options)) return;
        engine::Random::InitState(7);
        scene = GameScene::LoadNow();
        backend.Step();  // the controller takes its cells
        std::vector<std::string> rows(9, "?????????");
        Stage stage = matchtest::MakeStage(rows);
        stage.limit_Move = 1000000;
        stage.missionInfo = {{MissionType::Score, MissionKind::Score, 100000000}};
        stage.isScoreMission = true;
        stage.scoreStar1 = 1000;
        stage.scoreStar2 = 2000;
        stage.scoreStar3 = 3000;
        if (!scene->match->StartGame(stage)) return;
        backend.StepSeconds(0.5f);
        scene->match->SetMatchState(MatchState::Playing);
        ok = backend.RunUntil([this] { return Settled(); }, 20.0f);
    }
    ~FullBoardGame() {
        engine::RenderSystem::SetOutput({});
        scene = nullptr;
        window.Close();
    }

    bool Settled() const {
        const MatchManager& m = *scene->match;
        if (m.m_StepType != StepType::Wait) return false;
        for (const Board* cell : m.m_ListBoard) {
            if (cell->m_DropAnim || cell->m_ItemBrusting) return false;
        }
        return true;
    }

    // Every piece off the board; the refill brings 81 new ones falling from the top.
    void EmptyBoard() {
        MatchManager& m = *scene->match;
        for (Board* cell : m.m_ListBoard) {
            cell->ItemDestroy();
            cell->m_MatchingCheck = true;
        }
        m.SetStep(StepType::Matching);
    }

    // Every piece a little off its cell, as in a fall, by frame.
    void Displace(int frame) {
        int i = 0;
        for (Board* cell : scene->match->m_ListBoard) {
            Item* item = cell->m_Item.get();
            ++i;
            if (item == nullptr) continue;
            const float fall = 0.02f * static_cast<float>((frame + i) % 36);
            item->transform()->SetPosition(cell->GetBoardPos() + engine::Vector3(0.0f, 0.36f - fall, 0.0f));
        }
    }
};

void BM_GameRenderFrame(benchmark::State& state) {
    FullBoardGame game;
    if (!game.ok) {
        state.SkipWithError("the full board did not start");
        return;
    }
    engine::DrawList list;
    int frame = 0;
    for (auto _ : state) {
        game.Displace(frame++);
        engine::RenderSystem::Build(list);
        game.window.Present(list);
    }
    state.counters["items"] = static_cast<double>(list.items.size());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameRenderFrame)->Unit(benchmark::kMillisecond);

void BM_GameWholeFrame(benchmark::State& state) {
    FullBoardGame game;
    if (!game.ok) {
        state.SkipWithError("the full board did not start");
        return;
    }
    const bool draw = state.range(0) != 0;
    if (draw) engine::RenderSystem::SetOutput([&game](const engine::DrawList& l) { game.window.Present(l); });
    int refills = 0;
    for (auto _ : state) {
        if (game.Settled()) {
            state.PauseTiming();
            game.EmptyBoard();
            ++refills;
            state.ResumeTiming();
        }
        game.backend.Step();
    }
    state.counters["refills"] = static_cast<double>(refills);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameWholeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
