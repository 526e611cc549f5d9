#include "platform/ui/UISystem.h"

#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIBlocker.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

namespace engine {

namespace {
bool g_Installed = false;

// The enabled widgets whose object holds a BoxCollider2D, in creation order, with that
// collider: the only ones the layout pass has anything to fit. Made again whenever the
// enabled widgets or any object's components change, so a frame does not visit every
// widget, and each collider is the one box() gives until then.
struct BoxedWidget {
    UIWidget* widget;
    BoxCollider2D* box;
};
struct BoxedWidgets {
    std::vector<BoxedWidget> list;
    std::uint64_t widgets = ~0ull;
    std::uint64_t components = ~0ull;
};

BoxedWidgets& Boxed() {
    static auto* b = new BoxedWidgets();
    return *b;
}

const std::vector<BoxedWidget>& WidgetsWithBoxes() {
    BoxedWidgets& b = Boxed();
    if (b.widgets != UIWidget::enabledVersion() || b.components != World::ComponentsEpoch()) {
        b.list.clear();
        for (UIWidget* w : UIWidget::enabledView()) {
            if (BoxCollider2D* box = w->box()) b.list.push_back({w, box});
        }
        b.widgets = UIWidget::enabledVersion();
        b.components = World::ComponentsEpoch();
    }
    return b.list;
}

// While roots and anchors are placed, which enables no camera and changes none's layers or
// depth, the top camera of each layer is looked up once.
struct CameraMemo {
    bool on = false;
    std::uint32_t known = 0;
    Camera* top[32] = {};
};
CameraMemo g_CameraMemo;

// While anchors are placed, the world rectangles of the cameras they use. Placing an
// anchor changes nothing a camera's rectangle depends on but the position of the anchor's
// own object, so the rectangles hold until an anchor moves one.
struct RectMemo {
    bool on = false;
    std::size_t count = 0;
    const Camera* cam[4] = {};
    Rect rect[4];
};
RectMemo g_RectMemo;
}  // namespace

void UISystem::Install() {
    if (g_Installed) return;
    g_Installed = true;
    Engine::AddPhaseHook(FramePhase::LateUpdate, [] { LayoutNow(); });
    PointerRouter::SetRankHook([](const Collider2D& c, const Vector2& world) { return Rank(c, world); });
}

void UISystem::LayoutNow() {
    // Placing roots and anchors and fitting click areas enable nothing, so they walk the
    // enabled lists themselves; a grid may show or hide its children, so it walks a copy.
    g_CameraMemo.on = true;
    g_CameraMemo.known = 0;
    const std::vector<UIRoot*>& roots = UIRoot::enabledView();
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->UpdateScale();
    const std::vector<UIAnchor*>& anchors = UIAnchor::enabledView();
    g_RectMemo.on = true;
    g_RectMemo.count = 0;
    for (std::size_t i = 0; i < anchors.size(); ++i) anchors[i]->Reposition();
    g_RectMemo.on = false;
    g_CameraMemo.on = false;
    for (UIGrid* grid : UIGrid::all()) {
        if (grid->repositionNow) grid->Reposition();
    }
    for (const BoxedWidget& w : WidgetsWithBoxes()) w.widget->ResizeCollider(*w.box);
}

HitRank UISystem::Rank(const Collider2D& collider, const Vector2& world) {
    HitRank rank;
    const GameObject* go = collider.gameObject();
    const UIWidget* w = go->GetComponent<UIWidget>();
    if (w == nullptr) return rank;
    for (const GameObject* at = go; at != nullptr; at = at->parent()) {
        const UIPanel* clip = at->GetComponent<UIPanel>();
        if (clip == nullptr || clip->clipping == UIClipping::None) continue;
        const Vector3 local = at->transform()->InverseTransformPoint(Vector3(world.x, world.y, 0.0f));
        const Rect r = clip->clipRect();
        if (local.x < r.xMin() || local.x > r.xMax() || local.y < r.yMin() || local.y > r.yMax()) {
            rank.clipped = true;
            return rank;
        }
    }
    rank.ui = true;
    rank.widgetDepth = w->depth();
    if (const UIPanel* p = w->panel()) rank.panelDepth = p->depth();
    rank.blocker = go->GetComponent<UIBlocker>() != nullptr;
    return rank;
}

Camera* UISystem::CameraFor(const GameObject* go) {
    if (go == nullptr) return nullptr;
    const int layer = go->layer();
    CameraMemo& m = g_CameraMemo;
    if (!m.on || layer < 0 || layer >= 32) return Camera::TopFor(layer);
    const std::uint32_t bit = 1u << layer;
    if ((m.known & bit) == 0) {
        m.top[layer] = Camera::TopFor(layer);
        m.known |= bit;
    }
    return m.top[layer];
}

Rect UISystem::WorldRectOf(const Camera* cam) {
    RectMemo& m = g_RectMemo;
    if (!m.on) return cam->worldRect();
    for (std::size_t i = 0; i < m.count; ++i) {
        if (m.cam[i] == cam) return m.rect[i];
    }
    const Rect r = cam->worldRect();
    if (m.count < 4) {
        m.cam[m.count] = cam;
        m.rect[m.count] = r;
        ++m.count;
    }
    return r;
}

void UISystem::NoteAnchorMoved() { g_RectMemo.count = 0; }

}  // namespace engine
