// Particles: how many live particles one millisecond of simulation advances, and a frame
// of the board's effects at their busiest (a burst on every cell of a full board and the
// big blasts of a rainbow with a rainbow over it, all live) built and drawn with SDL's
// software renderer into an offscreen 720 x 1280 window, against the 16.7 ms frame.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/fx/EffectTemplates.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/backend/sdl/Window.h"

namespace {

using namespace engine;

// 40 looping systems keeping about 50 particles each alive.
void BM_ParticlesSimulate(benchmark::State& state) {
    HeadlessBackend backend;
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 40; ++i) {
        auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
        ps->main.loop = true;
        ps->main.startLifetime = MinMaxCurve(0.4f, 0.6f);
        ps->main.startSpeed = MinMaxCurve(1.0f, 3.0f);
        ps->main.gravityModifier = 0.5f;
        ps->limitVelocityOverLifetime.enabled = true;
        ps->limitVelocityOverLifetime.drag = 2.0f;
        ps->rotationOverLifetime.enabled = true;
        ps->rotationOverLifetime.z = MinMaxCurve(-3.0f, 3.0f);
        ps->emission.rateOverTime = 100.0f;
        ps->Play();
        systems.push_back(ps);
    }
    for (int i = 0; i < 60; ++i) {
        for (ParticleSystem* ps : systems) ps->Simulate(1.0f / 60.0f);
    }
    double updates = 0;
    for (auto _ : state) {
        for (ParticleSystem* ps : systems) {
            updates += ps->particleCount();
            ps->Simulate(1.0f / 60.0f);
        }
    }
    int live = 0;
    for (ParticleSystem* ps : systems) live += ps->particleCount();
    state.counters["particles"] = live;
    state.counters["particles_per_ms"] = benchmark::Counter(updates / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParticlesSimulate);

struct BusyBoard {
    std::vector<ParticleSystem*> systems;

    BusyBoard() {
        GameObject* cam = GameObject::Create("MatchCamera");
        cam->transform()->localPosition = Vector3(0, 0, -10);
        cam->AddComponent<Camera>()->backgroundColor = Color::FromBytes(60, 40, 90);
        Log::Capture quiet;  // the game's components are not part of this benchmark
        GameObject* piece = EffectTemplates::Instantiate("Effects/PF_DefaultPiece");
        GameObject* bigs[] = {EffectTemplates::Instantiate("Effects/PF_RainBowX2Effect"),
                              EffectTemplates::Instantiate("Effects/PF_BombBigEffect")};
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                GameObject* bg = GameObject::Create("Cell");
                bg->transform()->localPosition = Vector3(-2.88f + 0.72f * x, 2.88f - 0.72f * y, 1);
                bg->AddComponent<SpriteRenderer>()->SetSprite((x + y) % 2 ? "cell_bg_1" : "cell_bg_0");
                Add(piece, bg->transform()->localPosition + Vector3(0, 0, -2));
            }
        }
        for (int i = 0; i < 2; ++i) Add(bigs[i], Vector3(-0.36f + 0.72f * i, 0, -2));
    }
    void Add(GameObject* templ, Vector3 at) {
        GameObject* go = GameObject::Instantiate(templ, nullptr, true);
        go->transform()->localPosition = at;
        for (ParticleSystem* ps : go->GetComponentsInChildren<ParticleSystem>()) systems.push_back(ps);
    }
    // Every system bursts again, as a new wave of the combination.
    void Replay() {
        for (ParticleSystem* ps : systems) {
            ps->Stop(false);
            ps->Play(false);
        }
    }
    int Live() const {
        int n = 0;
        for (const ParticleSystem* ps : systems) n += ps->particleCount();
        return n;
    }
};

void BM_BusiestEffectsFrameSoftware(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    HeadlessBackend backend;
    Window window;
    WindowOptions options;
    options.software = true;
    options.hidden = true;
    if (!window.Open(options)) {
        state.SkipWithError("no offscreen window");
        return;
    }
    RenderSystem::SetOutput([&window](const DrawList& l) { window.Present(l); });
    BusyBoard board;
    board.Replay();
    backend.Step(6);  // the bursts are out and spreading
    int frame = 0, live = 0;
    for (auto _ : state) {
        // Frames 6 to 17 of each wave: every burst live, the flashes and rings at their widest.
        if (++frame % 12 == 0) {
            state.PauseTiming();
            board.Replay();
            backend.Step(6);
            state.ResumeTiming();
        }
        backend.Step();
        live = board.Live();
    }
    state.counters["particles"] = live;
    state.counters["budget_ms"] = 16.7;
    RenderSystem::SetOutput({});
    window.Close();
}
BENCHMARK(BM_BusiestEffectsFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
