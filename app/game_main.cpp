// The game program, in a window played with the mouse, or headless.
//
//   game                          opens the window on the start-up road: the opening movie,
//                                 the two logos, the title with its loading bar; a tap on
//                                 the title lands on the world map (stage 1 on the very
//                                 first play)
//   game --stage N                the same road, landing in stage N
//   game --seed S                 seeds the random source (default: from the clock)
//   game --map                    opens on the world map; a tapped stage is played
//   game --editor [--stage N]     opens the level editor on stage N (default 1): it paints
//                                 the stage with the mouse and writes its stage file; Play
//                                 plays it, and Escape in the stage comes back
//   game --screenshot FILE [--frames N]
//                                 plays stage N (1 unless --stage) straight away, renders N
//                                 frames (default 120) offscreen with SDL's software
//                                 renderer, no display needed, and writes FILE (PNG)
//   game --headless [--frames N]  plays stage N straight away in the very same scene without a
//                                 window on the headless backend (fixed 1/60 s frames, no
//                                 sound), for N frames or until the game quits, and prints
//                                 where the stage stands
//   game [--headless] --script FILE
//                                 plays a scenario file (app/ScenarioPlayer.h: taps on widget
//                                 paths, drags between cells, waits, screenshots, the widget
//                                 tree, expectations) on the start-up road, headless or in
//                                 the window; the status is 0 when it passed, 1 when it failed
//
// A screenshot and a headless run are the same every time: the random source is seeded 1
// unless --seed says otherwise, and the player's save is not touched (an empty one in
// memory). Closing the window quits; Escape is the device's back key. Without a display the program says so and
// points to --headless and the headless player; it exits with status 1 then.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/ScenarioPlayer.h"
#include "editor/EditorScene.h"

#include "match/MatchManager.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/core/ParseNumber.h"
#include "platform/core/Random.h"
#include "platform/json/EnumNames.h"
#include "platform/render/RenderSystem.h"
#include "platform/backend/sdl/Window.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/GameManager.h"
#include "shell/GameLibrary.h"
#include "shell/GameScene.h"
#include "shell/OpeningMovie.h"
#include "shell/StartupMarker.h"
#include "platform/core/SceneManager.h"
#include "shell/StageRunner.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace {

struct Options {
    int stage = 1;
    bool map = false;
    bool stageGiven = false;
    std::string screenshot;
    bool headless = false;
    int frames = 0;  // 0: the default (120 for a screenshot, until the game quits headless)
    std::string script;
    bool seeded = false;
    std::uint64_t seed = 1;
    bool editor = false;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: game [--stage N | --map] [--seed S] [--screenshot FILE [--frames N] | --headless [--frames N]]\n"
                 "            [--script FILE] [--editor]\n");
}

bool ParsePositive(const char* text, int& out) {
    const auto v = engine::ParseNumber<int>(text, 1, 1000000);
    if (v) out = *v;
    return v.has_value();
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--stage" && hasValue) {
            if (!ParsePositive(argv[++i], o.stage)) return false;
            o.stageGiven = true;
        } else if (a == "--frames" && hasValue) {
            if (!ParsePositive(argv[++i], o.frames)) return false;
        } else if (a == "--screenshot" && hasValue) {
            o.screenshot = argv[++i];
        } else if (a == "--map") {
            o.map = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--editor") {
            o.editor = true;
        } else if (a == "--script" && hasValue) {
            o.script = argv[++i];
        } else if (a == "--seed" && hasValue) {
            const auto seed = engine::ParseNumber<std::uint64_t>(argv[++i]);
            if (!seed) return false;
            o.seed = *seed;
            o.seeded = true;
        } else {
            return false;
        }
    }
    return !(o.headless && !o.screenshot.empty()) && !(!o.script.empty() && !o.screenshot.empty());
}

// The scenario player for --script, or null (the reason printed) when the file cannot be read
// or does not parse.
ScenarioPlayer* LoadScenario(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "game: cannot read the scenario %s\n", file.c_str());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    engine::GameObject* go = engine::GameObject::Create("ScenarioPlayer");
    engine::DontDestroyOnLoad(go);  // it plays on through the start-up scenes
    auto* player = go->AddComponent<ScenarioPlayer>();
    if (!player->Load(text.str(), file)) {
        std::fprintf(stderr, "game: the scenario %s does not parse (see above)\n", file.c_str());
        return nullptr;
    }
    return player;
}

// Headless screenshots: the last frame's draw list drawn into an offscreen window.
bool HeadlessScreenshot(const std::string& file) {
    static engine::Window* window = nullptr;
    if (window == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        engine::WindowOptions o;
        o.software = true;
        o.hidden = true;
        window = new engine::Window();
        if (!window->Open(o)) return false;
    }
    window->Draw(engine::RenderSystem::LastFrame());
    return window->SaveScreenshot(file);
}

// The game scene with the stage asked for, straight away (screenshots, headless runs); null
// when the scene could not be built.
GameScene* StartStage(const Options& options) {
    GameScene* scene = GameScene::LoadNow();
    if (scene == nullptr) return nullptr;
    if (!scene->templatesComplete) engine::Log::Warning("game: some piece or layer templates are missing");
    if (options.map) {
        scene->game->SetGameState(GAMESTATE::WorldMap);
    } else {
        scene->runner->GameStart(options.stage);
    }
    return scene;
}

// The level editor on the stage asked for; the game's scene comes when the editor plays its
// stage.
bool StartEditor(const Options& options) {
    return EditorScene::LoadNow({.stage = options.stage, .set = 0}) != nullptr;
}

// The start-up road: the opening movie, the logos and the title, which loads the player's
// save and lands on the world map or the stage asked for.
bool StartRoad(const Options& options) {
    GameLibrary::Register();
    StartupMarker::Create(options.stageGiven ? options.stage : 0);
    engine::SceneManager::LoadSceneNow(OpeningMovie::SceneName);
    return engine::SceneManager::activeSceneName() == OpeningMovie::SceneName;
}

int RunHeadless(const Options& options) {
    // Only a scenario's screenshots and widget checks look at what was drawn.
    engine::HeadlessBackend backend(engine::HeadlessOptions{.recordDrawing = !options.script.empty()});
    engine::Random::InitState(options.seed);
    std::int64_t frames = 0;
    if (!options.script.empty()) {
        // With --map the scenario starts on the world map, else on the start-up road.
        if (options.map ? StartStage(options) == nullptr : !StartRoad(options)) return 1;
        ScenarioPlayer* player = LoadScenario(options.script);
        if (player == nullptr) return 2;
        player->screenshot = HeadlessScreenshot;
        while (!engine::Engine::quitRequested()) frames += backend.Step();
        std::printf("game: scenario %s %s after %lld frames\n", options.script.c_str(),
                    player->failed() ? "failed" : "passed", static_cast<long long>(frames));
        return player->failed() ? 1 : 0;
    }
    if (options.editor ? !StartEditor(options) : StartStage(options) == nullptr) return 1;
    if (options.frames > 0) {
        frames = backend.Step(options.frames);
    } else {
        while (!engine::Engine::quitRequested()) frames += backend.Step();
    }
    if (GameScene::Instance == nullptr) {
        std::printf("game: headless, the level editor on stage %d after %lld frames\n", options.stage,
                    static_cast<long long>(frames));
        return 0;
    }
    const GameScene* scene = GameScene::Instance;
    const MatchManager* match = scene->match;
    const std::string state = match != nullptr ? std::string(engine::EnumName(match->m_MatchState)) : "-";
    std::printf("game: headless, stage %d after %lld frames: %s, score %d, moves left %d\n", scene->runner->Stage(),
                static_cast<long long>(frames), state.c_str(), match != nullptr ? match->GameScore : 0,
                match != nullptr && match->m_CSD ? match->m_CSD->limit_Move : 0);
    return 0;
}

int RunWindow(const Options& options, const char* self) {
    const bool offscreen = !options.screenshot.empty();
    engine::SdlBackendOptions backendOptions;
    backendOptions.window.title = "Sweet Match";
    if (options.editor) {
        // The editor's screen is laid out for a landscape window (its grid beside the palette).
        backendOptions.window.title = "Sweet Match - level editor";
        backendOptions.window.logicalWidth = 1280;
        backendOptions.window.logicalHeight = 960;
    }
    // A scenario asked to play in SDL's offscreen window gets the offscreen backend (software
    // drawing, fixed frames, no sound), as a screenshot does.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool offscreenScript = !options.script.empty() && driver != nullptr && std::string(driver) == "offscreen";
    backendOptions.offscreen = offscreen || offscreenScript;
    engine::SdlBackend backend(backendOptions);
    // A scenario may play in an offscreen window (SDL_VIDEODRIVER=offscreen), as CI does.
    const bool anyWindow = offscreen || !options.script.empty();
    if (anyWindow ? !backend.ok() : !backend.HasDisplay()) {
        // The headless player is built next to this program.
        const std::string program = self;
        const std::size_t slash = program.find_last_of('/');
        const std::string folder = slash == std::string::npos ? std::string() : program.substr(0, slash + 1);
        std::fprintf(stderr,
                     "game: no window could be opened: there is no display here (or SDL could not use it).\n"
                     "      Run the game without a window:                    %s --headless --stage %d\n"
                     "      play it to its end with the headless player:      %splay --stage %d\n"
                     "      or take a picture of the game offscreen:          %s --screenshot FILE\n",
                     program.c_str(), options.stage, folder.c_str(), options.stage, program.c_str());
        return 1;
    }
    std::uint64_t seed = options.seed;
    if (!options.seeded && !offscreen) {
        seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    engine::Random::InitState(seed);
    if (options.editor ? !StartEditor(options) : (offscreen || options.map) ? StartStage(options) == nullptr : !StartRoad(options)) {
        return 1;
    }
    if (!options.script.empty()) {
        ScenarioPlayer* player = LoadScenario(options.script);
        if (player == nullptr) return 2;
        player->screenshot = [&backend](const std::string& file) { return backend.SaveScreenshot(file); };
        backend.Run();
        std::printf("game: scenario %s %s\n", options.script.c_str(), player->failed() ? "failed" : "passed");
        return player->failed() ? 1 : 0;
    }
    if (!offscreen) {
        backend.Run();
        return 0;
    }
    const int frames = options.frames > 0 ? options.frames : 120;
    backend.Step(frames);
    if (!backend.SaveScreenshot(options.screenshot)) {
        std::fprintf(stderr, "game: could not write %s\n", options.screenshot.c_str());
        return 1;
    }
    std::printf("game: stage %d after %d frames written to %s\n", options.stage, frames, options.screenshot.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    // A picture or a headless run is the same every time and leaves the player's save alone.
    std::unique_ptr<engine::ScopedPrefStore> memoryPrefs;
    if (options.headless || !options.screenshot.empty() || !options.script.empty()) {
        memoryPrefs = std::make_unique<engine::ScopedPrefStore>();
    }
    return options.headless ? RunHeadless(options) : RunWindow(options, argc > 0 ? argv[0] : "game");
}
