// layout_png: renders one layout file offscreen to a PNG, so a screen or popup can be
// looked at without the game around it.
//
//   layout_png LAYOUT OUT.png [--size WxH] [--frames N] [--language CODE]
//
// LAYOUT is a resource path under the data folder ("UI/UI_ThreeMatch") or a .json file
// anywhere. The layout is put under a UI root on a UI camera (layer 5) of a WxH screen
// (720x1280 unless given), N frames run (30 unless given, so tweens and animators move
// on), and the last frame is written to OUT.png. Texts by id come from the packaged text
// table in the language CODE ("en" unless given; the game's codes: ko, en, ja, zh_TW,
// zh_CN, de, fr, ru, sp, ar, hi, pl). Errors of the layout are printed; the picture is
// written all the same. Exit status: 0 written, 1 not written, 2 bad arguments.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/layout/UILayout.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UILocalization.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "storage/TableDataManager.h"

namespace {

constexpr int kUILayer = 5;

struct Options {
    std::string layout;
    std::string out;
    int width = 720;
    int height = 1280;
    int frames = 30;
    std::string language = "en";
};

bool ParseInt(const std::string& text, int lo, int hi, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--size" && hasValue) {
            const std::string v = argv[++i];
            const std::size_t x = v.find('x');
            if (x == std::string::npos || !ParseInt(v.substr(0, x), 16, 8192, o.width) ||
                !ParseInt(v.substr(x + 1), 16, 8192, o.height)) {
                return false;
            }
        } else if (a == "--frames" && hasValue) {
            if (!ParseInt(argv[++i], 1, 100000, o.frames)) return false;
        } else if (a == "--language" && hasValue) {
            o.language = argv[++i];
        } else if (!a.empty() && a[0] != '-' && positional < 2) {
            (positional++ == 0 ? o.layout : o.out) = a;
        } else {
            return false;
        }
    }
    return positional == 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: layout_png LAYOUT OUT.png [--size WxH] [--frames N] [--language CODE]\n");
        return 2;
    }
    engine::ScopedPrefStore memoryPrefs;  // the player's save is never touched
    engine::SdlBackendOptions backendOptions;
    backendOptions.offscreen = true;
    backendOptions.window.logicalWidth = o.width;
    backendOptions.window.logicalHeight = o.height;
    backendOptions.window.windowWidth = o.width;
    backendOptions.window.windowHeight = o.height;
    engine::SdlBackend backend(backendOptions);
    if (!backend.ok()) {
        std::fprintf(stderr, "layout_png: no offscreen window could be opened\n");
        return 1;
    }

    TableDataManager* tables = TableDataManager::Instance();
    if (std::optional<TableDataManager::Language> lang = TableDataManager::LanguageFromGameCode(o.language)) {
        tables->currentLanguage = *lang;
    } else {
        std::fprintf(stderr, "layout_png: unknown language \"%s\"; English is used\n", o.language.c_str());
    }
    tables->Load_LocalizingTable();
    engine::UILocalization::SetProvider([tables](int id) -> std::optional<std::string> {
        return tables->GetLocalizeText(id);
    });

    engine::GameObject* camera = engine::GameObject::Create("UICamera");
    camera->SetLayer(kUILayer);
    camera->transform()->localPosition = engine::Vector3(0.0f, 0.0f, -10.0f);
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->cullingMask = 1u << kUILayer;
    cam->backgroundColor = engine::Color::FromBytes(72, 52, 120);

    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->SetLayer(kUILayer);
    root->AddComponent<engine::UIRoot>();
    root->AddComponent<engine::UIPanel>();

    int errors = 0;
    {
        engine::Log::Capture log(true);
        const std::filesystem::path file(o.layout);
        std::error_code ec;
        if (file.extension() == ".json" && std::filesystem::is_regular_file(file, ec)) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            engine::UILayout::InstantiateText(text.str(), file.filename().string(), root);
        } else {
            engine::UILayout::Instantiate(o.layout, root);
        }
        errors = log.Count(engine::LogLevel::Error);
    }
    backend.Step(o.frames);
    if (!backend.SaveScreenshot(o.out)) {
        std::fprintf(stderr, "layout_png: could not write %s\n", o.out.c_str());
        return 1;
    }
    std::printf("layout_png: %s after %d frames written to %s (%dx%d)%s\n", o.layout.c_str(), o.frames, o.out.c_str(),
                o.width, o.height, errors > 0 ? ", with layout errors (see above)" : "");
    engine::UILocalization::SetProvider({});
    return 0;
}
