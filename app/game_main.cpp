// The game program: a window with stage 1 (or the stage asked for), played with the mouse.
//
//   game                          opens the window and plays stage 1
//   game --stage N                plays stage N
//   game --seed S                 seeds the random source (default: from the clock)
//   game --screenshot FILE [--frames N]
//                                 renders N frames (default 120) offscreen with SDL's
//                                 software renderer, no display needed, and writes FILE
//                                 (PNG); the random source is seeded 1 unless --seed says
//                                 otherwise, and the player's save is not touched
//
// Escape or closing the window quits. Without a display the program says so and points to
// the headless player; it exits with status 1 then.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/core/ParseNumber.h"
#include "platform/core/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/GameScene.h"
#include "shell/SoundManager.h"
#include "shell/StageRunner.h"
#include "storage/SecurityStageData.h"

namespace {

struct Options {
    int stage = 1;
    std::string screenshot;
    int frames = 120;
    bool seeded = false;
    std::uint64_t seed = 1;
};

// The desktop's back key leaves the game.
class QuitOnBack : public engine::Component {
protected:
    void Update() override {
        if (engine::InputEvents::backKeyDown()) engine::Engine::Quit();
    }
};

void Usage() {
    std::fprintf(stderr, "usage: game [--stage N] [--seed S] [--screenshot FILE [--frames N]]\n");
}

bool ParsePositive(const char* text, int& out) {
    const auto v = engine::ParseNumber<int>(text, 1, 1000000);
    if (v) out = *v;
    return v.has_value();
}

// SDL falls back to its offscreen (or dummy) video driver when no display answers: the
// window then exists but nobody can see it.
bool HasDisplay(const engine::SdlBackend& backend) {
    if (!backend.ok()) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    return name != "offscreen" && name != "dummy";
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--stage" && hasValue) {
            if (!ParsePositive(argv[++i], o.stage)) return false;
        } else if (a == "--frames" && hasValue) {
            if (!ParsePositive(argv[++i], o.frames)) return false;
        } else if (a == "--screenshot" && hasValue) {
            o.screenshot = argv[++i];
        } else if (a == "--seed" && hasValue) {
            const auto seed = engine::ParseNumber<std::uint64_t>(argv[++i]);
            if (!seed) return false;
            o.seed = *seed;
            o.seeded = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    // The shipped stage files are secured.
    SecurityStageData::Install();
    const bool offscreen = !options.screenshot.empty();
    // A picture is the same every time and leaves the player's save alone.
    std::unique_ptr<engine::ScopedPrefStore> memoryPrefs;
    if (offscreen) memoryPrefs = std::make_unique<engine::ScopedPrefStore>();

    engine::SdlBackendOptions backendOptions;
    backendOptions.window.title = "Sweet Match";
    backendOptions.offscreen = offscreen;
    engine::SdlBackend backend(backendOptions);
    if (offscreen ? !backend.ok() : !HasDisplay(backend)) {
        // The headless player is built next to this program.
        const std::string self = argc > 0 ? argv[0] : "game";
        const std::size_t slash = self.find_last_of('/');
        const std::string folder = slash == std::string::npos ? std::string() : self.substr(0, slash + 1);
        std::fprintf(stderr,
                     "game: no window could be opened: there is no display here (or SDL could not use it).\n"
                     "      Play without a window with the headless player:  %splay --stage %d\n"
                     "      or take a picture of the game offscreen:          %s --screenshot FILE\n",
                     folder.c_str(), options.stage, self.c_str());
        return 1;
    }
    std::uint64_t seed = options.seed;
    if (!options.seeded && !offscreen) {
        seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    engine::Random::InitState(seed);

    int status = 0;
    {
        GameScene scene;
        if (!scene.templatesComplete) engine::Log::Warning("game: some piece or layer templates are missing");
        if (!offscreen) {
            scene.m_GameManager.m_GameData.LoadData_PlayerPrefs(false);
            scene.sound->isBGM = scene.m_GameManager.m_GameData.Bg_Snd;
            scene.sound->isEffect = scene.m_GameManager.m_GameData.Effect_Snd;
        }
        engine::GameObject::Create("QuitOnBack")->AddComponent<QuitOnBack>();
        scene.runner->GameStart(options.stage);
        if (offscreen) {
            backend.Step(options.frames);
            if (backend.SaveScreenshot(options.screenshot)) {
                std::printf("game: stage %d after %d frames written to %s\n", options.stage, options.frames,
                            options.screenshot.c_str());
            } else {
                std::fprintf(stderr, "game: could not write %s\n", options.screenshot.c_str());
                status = 1;
            }
        } else {
            backend.Run();
        }
    }
    return status;
}
