// The stage screen's cost per frame during bonus time: the HUD with the skip button
// pulsing, the bonus banner, a chain's floating scores (one per scoring cell, each rising
// for 2.4 s) and goal pictures flying to the bar, all live at once. The game scene runs
// headless (the logic and the draw list of both cameras, nothing drawn).
//
// - BM_HudBonusFrame: one frame of the engine with that HUD load; every 30 frames a further
//   chain of 24 floating scores and 8 goal flights starts (outside the timing), so about 60
//   floating scores and 20 pictures are in the air; the board itself is at rest.
#include <benchmark/benchmark.h>

#include <memory>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/GameScene.h"
#include "shell/StageRunner.h"
#include "shell/stage/MissionPop.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace {

struct BonusHud {
    engine::ScopedPrefStore prefs;
    engine::HeadlessBackend backend;
    GameScene* scene = nullptr;
    bool ok = false;

    BonusHud() {
        engine::Random::InitState(11);
        scene = GameScene::LoadNow();
        scene->runner->GameStart(1);
        backend.Step(10);
        if (scene->missionPop) scene->missionPop->Click_MissionPop();
        ok = backend.RunUntil([this] { return scene->runner->IsPlaying(); }, 5.0f);
        scene->hud->SetSkipButtonState(true);
        scene->hud->BonusTime();
    }

    // A chain's floating scores over the board and goal pictures towards the first slot.
    void Chain(int round) {
        MatchManager& match = *scene->match;
        MissionManager& mission = *scene->mission;
        for (int i = 0; i < 24; ++i) {
            Board* cell = match.GetBoard((i + round) % 9, (i / 9 + round) % 9);
            if (cell != nullptr) scene->hud->ScoreText(60, cell->GetBoardPos(), static_cast<ColorType>(1 + i % 6));
        }
        for (int i = 0; i < 8; ++i) {
            mission.List_MsInfo_PC[0].count = 1000;
            mission.List_MsInfo_UI[0].count = 1000;
            if (Board* cell = match.GetBoard(i, round % 9)) {
                mission.MissionApply(cell->gameObject(), MissionType::OrderN, MissionKind::Red, 1);
            }
        }
    }
};

void BM_HudBonusFrame(benchmark::State& state) {
    auto game = std::make_unique<BonusHud>();
    if (!game->ok) {
        state.SkipWithError("the stage did not start");
        return;
    }
    int frame = 0;
    int round = 0;
    for (int i = 0; i < 90; ++i) {  // fill the air before measuring
        if (i % 30 == 0) game->Chain(round++);
        game->backend.Step();
    }
    for (auto _ : state) {
        if (++frame % 30 == 0) {
            state.PauseTiming();
            game->Chain(round++);
            state.ResumeTiming();
        }
        game->backend.Step();
    }
    state.counters["flying"] = static_cast<double>(game->scene->hud->MissionCount[0]);
}
BENCHMARK(BM_HudBonusFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
