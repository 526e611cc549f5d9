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
    detail::g_UICameraMemo.on = true;
    detail::g_UICameraMemo.known = 0;
    const std::vector<UIRoot*>& roots = UIRoot::enabledView();
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->UpdateScale();
    const std::vector<UIAnchor*>& anchors = UIAnchor::enabledView();
    detail::g_UIRectMemo.on = true;
    detail::g_UIRectMemo.count = 0;
    for (std::size_t i = 0; i < anchors.size(); ++i) anchors[i]->Reposition();
    detail::g_UIRectMemo.on = false;
    detail::g_UICameraMemo.on = false;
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

Camera* UISystem::LookUpCamera(int layer) {
    detail::UICameraMemo& m = detail::g_UICameraMemo;
    if (!m.on || layer < 0 || layer >= 32) return Camera::TopFor(layer);
    m.top[layer] = Camera::TopFor(layer);
    m.known |= 1u << layer;
    return m.top[layer];
}

Rect UISystem::WorkOutRect(const Camera* cam) {
    detail::UIRectMemo& m = detail::g_UIRectMemo;
    const Rect r = cam->worldRect();
    if (m.on && m.count < 4) {
        m.cam[m.count] = cam;
        m.rect[m.count] = r;
        ++m.count;
    }
    return r;
}

}  // namespace engine
