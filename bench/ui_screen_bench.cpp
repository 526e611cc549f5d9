// The UI toolkit against the 16.7 ms frame at 60 frames per second: laying out and drawing
// a screen of 300 widgets (sprites of every kind, labels, a clipped list) every frame, as
// the draw list alone and drawn by SDL's software renderer into an offscreen 720 x 1280
// window; and instantiating a popup from its layout file.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/sdl/Window.h"
#include "platform/core/GameObject.h"
#include "platform/layout/UIComponents.h"
#include "platform/layout/UILayout.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"

namespace {

// 1000 / 60 gives about 16.67 ms.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Builds the test screen in the engine's world and keeps plain pointers to the two widgets that
// change. It destroys nothing itself, and the callers create the backend before it.
struct Screen300 {
    engine::UISprite* gauge = nullptr;
    engine::UILabel* score = nullptr;

    Screen300() {
        using namespace engine;
        GameObject* cam = GameObject::Create("UICamera");
        cam->transform()->localPosition = Vector3(0, 0, -10);
        cam->AddComponent<Camera>();
        GameObject* root = GameObject::Create("UI Root");
        root->AddComponent<UIRoot>();
        root->AddComponent<UIPanel>();
        // 100 cards of a sliced frame, an icon and a label; a clipped list of 60 more rows.
        static const char* icons[] = {"ui_icon_gold", "ui_icon_heart", "ui_star_on", "ui_icon_bomb"};
        // Three widgets a card make 240, the 30 rows below add two each, and the gauge and the
        // score bring the total to 302.
        for (int i = 0; i < 80; ++i) {
            GameObject* card = GameObject::Create("Card", root);
            // Eight cards to a row, 86 apart for a size of 80, which leaves gaps of 6. Card 13 is
            // column 5, row 1, at x 130, y 474.
            card->transform()->localPosition = Vector3(-300.0f + (i % 8) * 86.0f, 560.0f - (i / 8) * 86.0f, 0);
            auto* frame = card->AddComponent<UISprite>();
            frame->SetSpriteName("ui_slot");
            frame->type = UISpriteType::Sliced;
            frame->SetDimensions(80, 80);
            auto* icon = GameObject::Create("Icon", card)->AddComponent<UISprite>();
            icon->SetSpriteName(icons[i % 4]);
            icon->SetDimensions(48, 48);
            icon->SetDepth(1);
            // Every fifth card, 16 of the 80, has a grey icon, so both looks are in the draw list.
            icon->isGray = i % 5 == 0;
            auto* label = GameObject::Create("Count", card)->AddComponent<UILabel>();
            label->fontSize = 18;
            label->outlineColor = Color::black();
            label->outlineWidth = 2;
            label->SetText(std::to_string(i) + "x");
            // Within a card the label has the highest depth, above the icon at 1, so the count
            // stays readable where they overlap.
            label->SetDepth(2);
            label->transform()->localPosition = Vector3(0, -28, 0);
        }
        GameObject* list = GameObject::Create("List", root);
        list->transform()->localPosition = Vector3(0, -400, 0);
        // The list has a panel of its own because clipping is set per panel; the cards, the gauge
        // and the score belong to the root's panel and are not cut.
        auto* clip = list->AddComponent<UIPanel>();
        clip->SetDepth(1);
        clip->clipping = UIClipping::SoftClip;
        clip->SetClipRegion({0, 0}, {640, 300});
        // Softness is set for the vertical direction only, so rows fade at the top and bottom and
        // not at the sides.
        clip->clipSoftness = {0, 24};
        for (int i = 0; i < 30; ++i) {
            GameObject* row = GameObject::Create("Row", list);
            // Rows go down in steps of 40 from y 180 to y -980, while the clip region is only 300
            // high. Most of them therefore lie outside it, as in a long scrolling list.
            row->transform()->localPosition = Vector3(0, 180.0f - i * 40.0f, 0);
            auto* back = row->AddComponent<UISprite>();
            back->SetSpriteName("ui_button_blue");
            back->type = UISpriteType::Sliced;
            back->SetDimensions(600, 36);
            auto* text = GameObject::Create("Text", row)->AddComponent<UILabel>();
            text->fontSize = 20;
            text->SetText(std::to_string(i + 1) + ". Stage");
            text->SetDepth(1);
        }
        // The gauge and the score are kept in members because Move changes them in every frame.
        gauge = GameObject::Create("Gauge", root)->AddComponent<UISprite>();
        gauge->SetSpriteName("ui_gauge_fill");
        gauge->type = UISpriteType::Filled;
        gauge->SetDimensions(400, 24);
        gauge->transform()->localPosition = Vector3(0, -600, 0);
        score = GameObject::Create("Score", root)->AddComponent<UILabel>();
        score->fontSize = 40;
        score->transform()->localPosition = Vector3(0, -560, 0);
    }

    // One frame of changes: the gauge fills, the score counts, the list scrolls.
    void Move(int frame) {
        // The fill goes from 0 to 0.99 in steps of 0.01 and starts again: frame 250 gives 0.5.
        gauge->SetFillAmount(static_cast<float>(frame % 100) / 100.0f);
        // The text differs in each frame (frame 12 shows 120), so a label layout kept from the
        // frame before cannot serve.
        score->SetText(std::to_string(frame * 10));
    }
};

// Expects the summed milliseconds of all iterations, measured by the caller's own clock. A total
// of 500 ms over 60 iterations is 8.33 ms a frame, an of_budget of 0.5; above 1 the frame misses
// its budget.
void Report(benchmark::State& state, double totalMs) {
    const double ms = totalMs / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = ms;
    state.counters["budget_ms"] = kFrameBudgetMs;
    state.counters["of_budget"] = ms / kFrameBudgetMs;
}

// Frames of the 300-widget screen: laid out and built into a draw list, and drawn into
// the window when there is one.
void RunScreenFrames(benchmark::State& state, engine::Window* window) {
    // Built before the loop, so creating the widgets is not part of the frame time.
    Screen300 screen;
    engine::DrawList list;
    int frame = 0;
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The changes come first, then the layout, then the draw list built from it, so each
        // frame's drawing includes its own changes.
        screen.Move(frame++);
        engine::UISystem::LayoutNow();
        engine::RenderSystem::Build(list);
        // With no window the frame ends at the draw list; the difference between the two
        // benchmarks is the cost of drawing.
        if (window != nullptr) window->Present(list);
        benchmark::DoNotOptimize(list.items.data());
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // Written by hand from the loops in Screen300, so it has to change with them.
    state.counters["widgets"] = 302;
    // The number of items in the last frame's list, not a sum over the run.
    state.counters["items"] = static_cast<double>(list.items.size());
    Report(state, total);
}

void BM_UiScreen300LayoutAndDrawList(benchmark::State& state) {
    // The backend is made first so that it is in place when the screen's objects are created.
    engine::HeadlessBackend backend;
    RunScreenFrames(state, nullptr);
}
BENCHMARK(BM_UiScreen300LayoutAndDrawList)->Unit(benchmark::kMillisecond);

void BM_UiScreen300SoftwareFrame(benchmark::State& state) {
    // SDL reads this hint when its video part starts, so it has to be set before the window is
    // opened. The offscreen driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    engine::HeadlessBackend backend;
    engine::Window window;
    engine::WindowOptions options;
    options.software = true;
    options.hidden = true;
    // Without a window the benchmark is reported as an error and its loop never runs.
    if (!window.Open(options)) {
        state.SkipWithError("no offscreen window");
        return;
    }
    RunScreenFrames(state, &window);
    window.Close();
}
BENCHMARK(BM_UiScreen300SoftwareFrame)->Unit(benchmark::kMillisecond);

// A result-like popup: frame, ribbon and title, three stars with tweens, score lines, three
// buttons with handlers: parsed and built each time.
const char* kPopup = R"({"name": "Popup", "panel": {"depth": 10}, "components": ["PopupReceiver"], "children": [
  {"name": "Dim", "sprite": {"name": "ui_dim", "size": [720, 1280], "color": "#00000099"}, "blocker": true},
  {"name": "Frame", "sprite": {"name": "ui_panel", "type": "Sliced", "size": [600, 760], "depth": 1}, "children": [
    {"name": "Ribbon", "pos": [0, 360], "sprite": {"name": "ui_ribbon", "type": "Sliced", "size": [460, 90], "depth": 2},
     "children": [{"name": "Title", "label": {"text": "Stage 12", "fontSize": 44, "outline": "#7e1a48", "depth": 3}}]},
    {"name": "Stars", "pos": [0, 200], "grid": {"cellWidth": 150, "pivot": "Center"}, "children": [
      {"name": "Star1", "sprite": {"name": "ui_star_on", "depth": 2},
       "tweens": [{"type": "Scale", "from": 0, "to": 1, "duration": 0.3, "ease": "OutBack"}]},
      {"name": "Star2", "sprite": {"name": "ui_star_on", "depth": 2},
       "tweens": [{"type": "Scale", "from": 0, "to": 1, "duration": 0.3, "delay": 0.2, "ease": "OutBack"}]},
      {"name": "Star3", "sprite": {"name": "ui_star_off", "depth": 2}}]},
    {"name": "ScoreCaption", "pos": [0, 60], "label": {"text": "Score", "fontSize": 30, "color": "#7a4aa0", "depth": 2}},
    {"name": "Score", "pos": [0, 10], "label": {"text": "12340", "fontSize": 48, "color": "#4a1a7e", "depth": 2}},
    {"name": "Best", "pos": [0, -50], "label": {"text": "Best 15000", "fontSize": 26, "color": "#7a4aa0", "depth": 2}},
    {"name": "Gold", "pos": [0, -130], "sprite": {"name": "ui_panel_inner", "type": "Sliced", "size": [300, 70], "depth": 2},
     "children": [{"name": "Icon", "pos": [-100, 0], "sprite": {"name": "ui_icon_gold", "depth": 3}},
                  {"name": "Amount", "pos": [30, 0], "label": {"text": "+30", "fontSize": 36, "depth": 3}}]},
    {"name": "Buttons", "pos": [0, -280], "grid": {"cellWidth": 180, "pivot": "Center"}, "children": [
      {"name": "Exit", "sprite": {"name": "ui_button_pink", "type": "Sliced", "size": [160, 100], "depth": 2},
       "button": {"onClick": "Noop"}, "children": [{"name": "Icon", "sprite": {"name": "ui_icon_home", "depth": 3}}]},
      {"name": "Replay", "sprite": {"name": "ui_button_blue", "type": "Sliced", "size": [160, 100], "depth": 2},
       "button": {"onClick": "Noop"}, "children": [{"name": "Icon", "sprite": {"name": "ui_icon_replay", "depth": 3}}]},
      {"name": "Next", "sprite": {"name": "ui_button_green", "type": "Sliced", "size": [160, 100], "depth": 2},
       "button": {"onClick": "Noop"}, "children": [{"name": "Icon", "sprite": {"name": "ui_icon_play", "depth": 3}}]}]}
  ]}
]})";

// The target of the popup's buttons. Its handlers do nothing, so only the work of building and
// binding is measured.
class PopupReceiver : public engine::Component {
public:
    void Noop() {}
    void ButtonClick(engine::GameObject*) {}
};
// Runs while the program's globals are initialised, before any benchmark, because the layout text
// refers to the component and its handler by name. The && stops at the first registration that
// returns false, so the later ones are then not made.
const bool kPopupReceiver = engine::Methods::Register("Noop", &PopupReceiver::Noop) &&
                            engine::Methods::Register("ButtonClick", &PopupReceiver::ButtonClick) &&
                            engine::UIComponents::Register<PopupReceiver>("PopupReceiver");

void BM_UiPopupFromLayout(benchmark::State& state) {
    engine::HeadlessBackend backend;
    engine::GameObject* cam = engine::GameObject::Create("UICamera");
    cam->transform()->localPosition = engine::Vector3(0, 0, -10);
    cam->AddComponent<engine::Camera>();
    // One root serves all iterations; only the host below it is made anew.
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    root->AddComponent<engine::UIPanel>();
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::GameObject* host = engine::GameObject::Create("Host", root);
        engine::UILayout::InstantiateText(kPopup, "UI/ResultLike.json", host);
        // The time is taken before the pause and the clean-up, so ms_per_frame covers only
        // creating the host and building the popup.
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        engine::GameObject::Destroy(host);
        // Destroy only marks the object, and this call carries the removal out. Without it the old
        // popups would pile up under the root and weigh on later iterations.
        engine::World::RunPendingDestroys();
        state.ResumeTiming();
    }
    Report(state, total);
}
BENCHMARK(BM_UiPopupFromLayout)->Unit(benchmark::kMillisecond);

// The in-stage HUD from its file (data/UI/UI_ThreeMatch.json, read once and kept, as the
// game does), applied to a fresh object each time.
void BM_UiHudFromLayoutFile(benchmark::State& state) {
    engine::HeadlessBackend backend;
    engine::GameObject* cam = engine::GameObject::Create("UICamera");
    cam->transform()->localPosition = engine::Vector3(0, 0, -10);
    cam->AddComponent<engine::Camera>();
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::GameObject* hud = engine::GameObject::Create("UI_ThreeMatch");
        // Added by hand before the layout is applied, so the handlers are already on the object;
        // the popup above names this component in its own layout text instead.
        hud->AddComponent<PopupReceiver>();
        engine::UILayout::Apply("UI/UI_ThreeMatch", hud);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        engine::GameObject::Destroy(hud);
        // Clears the HUD outside the timed part, so each iteration starts with only the camera in
        // the world.
        engine::World::RunPendingDestroys();
        state.ResumeTiming();
    }
    Report(state, total);
}
BENCHMARK(BM_UiHudFromLayoutFile)->Unit(benchmark::kMillisecond);

}  // namespace
