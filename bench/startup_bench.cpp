// The start-up road, headless (the movie decoded, nothing drawn):
//
// - BM_StartupToTitle: from an empty engine to the title's first interactive frame (the tap
//   lands): the opening scene with the movie, the logo scene, the game scene and its ten
//   loading steps. The movie's and the logos' own 3 s are simulated time, not waited for;
//   what is measured is the work of every frame on the way.
// - BM_LoadingSequence: the ten loading steps alone (tables, world record, save, language,
//   network time asked, stage list), the game scene already built.
#include <benchmark/benchmark.h>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StaticResets.h"
#include "platform/device/DeviceInfo.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/GameLibrary.h"
#include "shell/GameManager.h"
#include "shell/GameScene.h"
#include "shell/OpeningMovie.h"
#include "shell/StartupMarker.h"
#include "shell/UI_Main.h"

namespace {

void BM_StartupToTitle(benchmark::State& state) {
    for (auto _ : state) {
        engine::StaticResets::RunAll();
        engine::ScopedPrefStore prefs;
        engine::HeadlessBackend backend;
        engine::Random::InitState(1);
        GameLibrary::Register();
        StartupMarker::Create(0);
        engine::SceneManager::LoadSceneNow(OpeningMovie::SceneName);
        engine::DeviceInfo::SetOnlineOverride(false);
        bool ready = backend.RunUntil(
            [] {
                const UI_Main* title = UI_Main::Instance;
                return title != nullptr && title->loadingEnded();
            },
            10.0f);
        if (!ready) state.SkipWithError("the title did not finish loading");
        state.PauseTiming();
        engine::SceneManager::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToTitle)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadingSequence(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::StaticResets::RunAll();
        engine::ScopedPrefStore prefs;
        engine::HeadlessBackend backend;
        GameLibrary::Register();
        StartupMarker::Create(0);
        engine::SceneManager::LoadSceneNow(GameScene::SceneName);
        engine::DeviceInfo::SetOnlineOverride(false);
        state.ResumeTiming();
        backend.Step(10);
        state.PauseTiming();
        if (UI_Main::Instance == nullptr || !UI_Main::Instance->loadingEnded()) state.SkipWithError("loading did not end");
        engine::SceneManager::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadingSequence)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
