// render_demo: a board-like picture with every piece sprite, to look at the art and check
// the window backend.
//
//   render_demo                                  opens a window; pieces bob gently, a press
//                                                on a piece lifts it and plays a sound,
//                                                Escape or closing the window quits
//   render_demo --screenshot FILE [--frames N]   renders N frames (default 2) offscreen
//                                                with the software renderer and writes FILE
//
// The board stands where the match scene puts it: cells 0.72 units apart, the top-left
// cell at (-2.88, 3.27), the camera showing 12.8 units of height.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

using namespace engine;

namespace {

constexpr float kCell = 0.72f;
constexpr float kLeft = -2.88f;
constexpr float kTop = 3.2727273f;

// A piece on the board: bobs a little out of phase with its neighbours; a press lifts it.
class DemoPiece : public Component {
public:
    Vector3 home;
    float phase = 0.0f;
    bool moving = true;

protected:
    void Update() override {
        float lift = m_Pressed ? 1.18f : 1.0f;
        transform()->localScale = Vector3(lift, lift, 1.0f);
        if (!moving) return;
        float t = Time::time() * 3.0f + phase;
        transform()->localPosition = home + Vector3(0.0f, 0.03f * Mathf::Sin(t), 0.0f);
    }
    void OnPointerDown(const PointerEvent&) override {
        m_Pressed = true;
        if (auto* src = GetComponent<AudioSource>()) src->Play();
    }
    void OnPointerUp(const PointerEvent&) override { m_Pressed = false; }

private:
    bool m_Pressed = false;
};

// Escape quits the demo.
class DemoQuit : public Component {
protected:
    void Update() override {
        if (InputEvents::backKeyDown()) Engine::Quit();
    }
};

Vector3 CellPosition(int x, int y) { return {kLeft + kCell * x, kTop - kCell * y, 0.0f}; }

// What the demo shows on each of the 81 cells ("" for an empty cell, "-" for a hole).
std::vector<std::string> Layout() {
    std::vector<std::string> cells(81);
    auto row = [&](int y, std::vector<std::string> names) {
        for (int x = 0; x < 9 && x < static_cast<int>(names.size()); ++x) cells[static_cast<size_t>(x + 9 * y)] = names[static_cast<size_t>(x)];
    };
    auto kind = [](const std::string& k) {
        std::vector<std::string> v;
        for (int c = 1; c <= 6; ++c) v.push_back(k + "_0" + std::to_string(c));
        return v;
    };
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    row(0, join(kind("item"), {"rainbow", "bonus_bomb", "bonus_cross"}));
    row(1, join(kind("linex"), {"butterfly_01", "butterfly_02", "butterfly_03"}));
    row(2, join(kind("liney"), {"butterfly_04", "butterfly_05", "butterfly_06"}));
    row(3, join(kind("cross"), {"fixed_block_1", "fixed_block_2", "-"}));
    row(4, join(kind("bomb"), {"butterfly_01_fly", "butterfly_04_fly", "item_03"}));
    // A plausible board below: colours in a fixed pattern without ready matches.
    static const int pattern[4][9] = {{1, 2, 3, 4, 5, 6, 1, 2, 3},
                                      {4, 5, 1, 2, 3, 4, 6, 5, 1},
                                      {2, 3, 4, 5, 6, 1, 2, 3, 4},
                                      {5, 1, 2, 6, 4, 5, 3, 1, 2}};
    for (int y = 5; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) cells[static_cast<size_t>(x + 9 * y)] = "item_0" + std::to_string(pattern[y - 5][x]);
    }
    cells[static_cast<size_t>(4 + 9 * 7)] = "-";
    return cells;
}

void BuildScene(bool moving) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->transform()->localPosition = Vector3(0.0f, 0.0f, -10.0f);
    Camera* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = Color::FromBytes(72, 52, 120);

    GameObject* board = GameObject::Create("Board");
    std::vector<std::string> cells = Layout();
    const AudioClip* press = AudioClips::Find("blockchange");
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const std::string& what = cells[static_cast<size_t>(x + 9 * y)];
            Vector3 at = CellPosition(x, y);
            if (what == "-") {
                GameObject* hole = GameObject::Create("Hole", board);
                hole->transform()->localPosition = at + Vector3(0, 0, 1.0f);
                hole->AddComponent<SpriteRenderer>()->SetSprite("hole");
                continue;
            }
            GameObject* bg = GameObject::Create("Cell", board);
            bg->transform()->localPosition = at + Vector3(0, 0, 1.0f);
            bg->AddComponent<SpriteRenderer>()->SetSprite((x + y) % 2 == 0 ? "cell_bg_0" : "cell_bg_1");
            if (what.empty()) continue;
            GameObject* piece = GameObject::Create(what, board);
            piece->transform()->localPosition = at;
            auto* sr = piece->AddComponent<SpriteRenderer>();
            sr->SetSprite(what);
            sr->sortingOrder = 1;
            auto* dp = piece->AddComponent<DemoPiece>();
            dp->home = at;
            dp->phase = 0.7f * x + 1.3f * y;
            dp->moving = moving && what.rfind("fixed", 0) != 0;
            piece->AddComponent<BoxCollider2D>()->size = Vector2(kCell, kCell);
            auto* src = piece->AddComponent<AudioSource>();
            src->clip = press;
        }
    }
    // Markers at cell edges: a warp entrance under (2, 8)'s neighbour above, its exit, and a
    // food exit at the bottom of column 6.
    auto marker = [&](const char* sprite, int x, int y, float dy) {
        GameObject* m = GameObject::Create(sprite, board);
        m->transform()->localPosition = CellPosition(x, y) + Vector3(0, dy, -0.5f);
        auto* sr = m->AddComponent<SpriteRenderer>();
        sr->SetSprite(sprite);
        sr->sortingOrder = 4;
    };
    marker("warp_in_1", 1, 6, -0.36f);
    marker("warp_out_1", 7, 5, 0.36f);
    marker("food_exit_1", 6, 8, -0.36f);

    // The board's outline, around the 9 x 9 cells.
    GameObject* outline = GameObject::Create("Outline", board);
    auto* line = outline->AddComponent<LineRenderer>();
    float l = kLeft - kCell / 2, r = kLeft + kCell * 8.5f, t = kTop + kCell / 2, b = kTop - kCell * 8.5f;
    line->positions = {{l, t, 0}, {r, t, 0}, {r, b, 0}, {l, b, 0}};
    line->loop = true;
    line->SetWidth(0.14f);
    line->sprite = SpriteAtlas::Find("board_line");
    line->sortingOrder = 3;

    // A soft additive glow over the rainbow piece shows additive blending.
    GameObject* glow = GameObject::Create("Glow", board);
    glow->transform()->localPosition = CellPosition(6, 0) + Vector3(0, 0, -1.0f);
    glow->transform()->localScale = Vector3(0.8f, 0.8f, 1.0f);
    auto* gsr = glow->AddComponent<SpriteRenderer>();
    gsr->SetSprite("white");
    gsr->color = Color(0.16f, 0.13f, 0.04f, 1.0f);
    gsr->blendMode = BlendMode::Additive;
    gsr->sortingOrder = 0;

    GameObject* title = GameObject::Create("Title");
    title->transform()->localPosition = Vector3(0.0f, 4.9f, 0.0f);
    auto* label = title->AddComponent<TextLabel>();
    label->text = "Sweet Match";
    label->fontSize = 0.8f;
    label->bold = true;
    label->color = Color::FromBytes(255, 236, 120);
    label->outlineColor = Color::FromBytes(120, 40, 90);
    label->outlineWidth = 0.05f;

    GameObject* note = GameObject::Create("Note");
    note->transform()->localPosition = Vector3(0.0f, -4.4f, 0.0f);
    auto* noteLabel = note->AddComponent<TextLabel>();
    noteLabel->text = "Press a piece · 스테이지 · ステージ · 关卡";
    noteLabel->fontSize = 0.36f;
    noteLabel->color = Color(1, 1, 1, 0.92f);

    GameObject::Create("Quit")->AddComponent<DemoQuit>();
}

}  // namespace

int main(int argc, char** argv) {
    std::string screenshot;
    int frames = 2;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (a == "--frames" && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: render_demo [--screenshot FILE [--frames N]]\n");
            return 2;
        }
    }
    SdlBackendOptions options;
    options.window.title = "Sweet Match - sprites";
    options.offscreen = !screenshot.empty();
    SdlBackend backend(options);
    if (!backend.ok()) return 1;
    BuildScene(screenshot.empty());
    if (screenshot.empty()) {
        backend.Run();
        return 0;
    }
    backend.Step(frames);
    if (!backend.SaveScreenshot(screenshot)) return 1;
    std::printf("render_demo: wrote %s after %d frames\n", screenshot.c_str(), frames);
    return 0;
}
