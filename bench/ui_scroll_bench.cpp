// The world map's way of showing a long list: 292 stage entries scrolled for 600 frames
// through seven recycled rows (each row refilled as it wraps), against the same list built
// as 292 buttons that are all laid out every frame. Whole engine frames (input, updates,
// the UI's layout pass and the draw list), time per frame against the 16.7 ms of 60 Hz.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/input/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWrapContent.h"

namespace {

// One frame at 60 Hz lasts 1000 / 60 = 16.67 ms; the of_budget counter divides by this.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr int kEntries = 292;
constexpr int kFrames = 600;
// Distance between row origins. Rows are 180 high, so 20 units stay free between neighbours.
constexpr float kPitch = 200.0f;

// One row: a button with its frame, a number label and an icon.
engine::GameObject* Row(engine::GameObject* parent, int entry) {
    using namespace engine;
    GameObject* row = GameObject::Create("Row", parent);
    // Entries run downwards: entry 3 sits at y = -600.
    row->transform()->localPosition = Vector3(0, -kPitch * static_cast<float>(entry), 0);
    auto* frame = row->AddComponent<UISprite>();
    frame->SetSpriteName("ui_button_blue");
    frame->type = UISpriteType::Sliced;
    frame->SetDimensions(600, 180);
    row->AddComponent<BoxCollider2D>();
    row->AddComponent<UIButton>();
    auto* number = GameObject::Create("Number", row)->AddComponent<UILabel>();
    number->fontSize = 48;
    number->outlineColor = Color::black();
    number->outlineWidth = 2;
    // Depth 2 draws the number over the icon, which has depth 1.
    number->SetDepth(2);
    number->SetText(std::to_string(entry + 1));
    auto* icon = GameObject::Create("Icon", row)->AddComponent<UISprite>();
    icon->SetSpriteName("ui_star_on");
    icon->SetDepth(1);
    icon->SetDimensions(60, 60);
    icon->transform()->localPosition = Vector3(200, 0, 0);
    return row;
}

// Builds the scene under test and keeps what the measuring loop needs: the view to scroll and the
// number of refills. The refill callback holds this object's address, so it must stay in place
// while the scene runs.
struct StageList {
    engine::UIScrollView* view = nullptr;
    int fills = 0;

    explicit StageList(bool recycled) {
        using namespace engine;
        GameObject* cam = GameObject::Create("UICamera");
        cam->transform()->localPosition = Vector3(0, 0, -10);
        cam->AddComponent<Camera>();
        GameObject* root = GameObject::Create("UI Root");
        root->AddComponent<UIRoot>();
        root->AddComponent<UIPanel>();
        GameObject* list = GameObject::Create("List", root);
        auto* clip = list->AddComponent<UIPanel>();
        clip->SetDepth(1);
        clip->clipping = UIClipping::SoftClip;
        // Centre and size: the window reaches from y = 0 down to -1080. Seven rows span 7 * 200 =
        // 1400 units, which leaves spare height for a row to wrap out of sight.
        clip->SetClipRegion({0, -540}, {640, 1080});
        clip->clipSoftness = {0, 20};
        view = list->AddComponent<UIScrollView>();
        GameObject* content = GameObject::Create("Content", list);
        content->transform()->localPosition = Vector3(0, -100, 0);
        if (!recycled) {
            for (int i = 0; i < kEntries; ++i) Row(content, i);
            return;
        }
        // Switched off until the settings, the callback and the seven rows are in place, so that
        // the wrapper first runs with all of them.
        content->SetActive(false);
        auto* wrap = content->AddComponent<UIWrapContent>();
        wrap->itemSize = kPitch;
        // Indices fall as the list goes down, from 0 for the first entry to -291 for the last. The
        // callback turns them back into numbers: -real + 1 gives 1 for 0 and 292 for -291.
        wrap->minIndex = -(kEntries - 1);
        wrap->onInitializeItem.Add([this](GameObject* row, int, int real) {
            ++fills;
            row->GetComponentInChildren<UILabel>(true)->SetText(std::to_string(-real + 1));
        });
        for (int i = 0; i < 7; ++i) Row(content, i);
        wrap->SortBasedOnScrollMovement();
        content->SetActive(true);
    }
};

void RunScroll(benchmark::State& state, bool recycled) {
    engine::HeadlessBackend backend;
    StageList list(recycled);
    // The first step takes in the newly built scene, so its setup cost stays out of the
    // measurement.
    backend.Step();
    double total = 0.0;
    for (auto _ : state) {
        // The return to the start and the step that follows stay out of total, although the
        // benchmark's own time for the iteration includes them.
        list.view->MoveCustom({0, 0, 0});
        backend.Step();
        const auto start = std::chrono::steady_clock::now();
        // Down the list at a brisk glide's pace.
        for (int f = 0; f < kFrames; ++f) {
            // 600 moves of 70 units make 42000, less than the 292 * 200 = 58400 units of the list,
            // so the scroll does not run out of entries. That passes about 210 rows.
            list.view->MoveRelative({0, 70.0f, 0});
            backend.Step();
        }
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // Mean over iterations and frames: 3000 ms over 5 iterations gives 3000 / 5 / 600 = 1 ms per
    // frame, or 0.06 of the budget.
    const double ms = total / static_cast<double>(state.iterations()) / kFrames;
    state.counters["ms_per_frame"] = ms;
    state.counters["budget_ms"] = kFrameBudgetMs;
    state.counters["of_budget"] = ms / kFrameBudgetMs;
    // A running sum over the whole run, not per iteration; it stays 0 for the list without
    // recycling.
    state.counters["row_fills"] = static_cast<double>(list.fills);
}

void BM_UiScroll292EntriesThroughSevenRows(benchmark::State& state) { RunScroll(state, true); }
BENCHMARK(BM_UiScroll292EntriesThroughSevenRows)->Unit(benchmark::kMillisecond);

void BM_UiScroll292ButtonsWithoutRecycling(benchmark::State& state) { RunScroll(state, false); }
BENCHMARK(BM_UiScroll292ButtonsWithoutRecycling)->Unit(benchmark::kMillisecond);

}  // namespace
