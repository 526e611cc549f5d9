/*
 * Turns a panel's widgets into draw items for one view. Emit maps the soft-clip rectangle to
 * screen pixels, then walks the widgets in depth order and calls OnDraw on the visible ones with a
 * Context, through which they add Quads, Text or Hosted renderers. Context carries state for the
 * current widget (matrix, inherited alpha, reached flag), so Emit sets it before each OnDraw and
 * reads reached afterwards. Sprites are cut here in screen space, while text and hosted renderers
 * are given a clip rectangle on their items.
 */
#include "platform/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/UIRendererWidget.h"
#include "platform/ui/UIWidget.h"

namespace engine {

namespace {

struct PV {
    Vector2 p;
    Vector2 uv;
    Color c;
};
using Poly = std::vector<PV>;

PV Mix(const PV& a, const PV& b, float t) {
    return {Vector2::LerpUnclamped(a.p, b.p, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
            Color(a.c.r + (b.c.r - a.c.r) * t, a.c.g + (b.c.g - a.c.g) * t, a.c.b + (b.c.b - a.c.b) * t,
                  a.c.a + (b.c.a - a.c.a) * t)};
}

// The part of the polygon on one side of the line axis = bound (keepAbove: values >= bound).
void ClipAxis(const Poly& in, Poly& out, bool xAxis, float bound, bool keepAbove) {
    // The output is cleared first, so in and out must be different vectors.
    out.clear();
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PV& a = in[i];
        const PV& b = in[(i + 1) % n];
        const float va = (xAxis ? a.p.x : a.p.y) - bound, vb = (xAxis ? b.p.x : b.p.y) - bound;
        const bool ina = keepAbove ? va >= 0.0f : va <= 0.0f;
        const bool inb = keepAbove ? vb >= 0.0f : vb <= 0.0f;
        if (ina) out.push_back(a);
        // The two tests differ only when va and vb lie on different sides, so va - vb is not zero
        // here: va = -2 and vb = 6 give t = -2 / -8 = 0.25, a quarter of the way from a to b.
        if (ina != inb) out.push_back(Mix(a, b, va / (va - vb)));
    }
    if (out.size() < 3) out.clear();
}

Rect Bounds(const Vector2* pts, int n) {
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, pts[i].x);
        x1 = std::max(x1, pts[i].x);
        y0 = std::min(y0, pts[i].y);
        y1 = std::max(y1, pts[i].y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
           inner.yMax() <= outer.yMax();
}

bool Disjoint(const Rect& a, const Rect& b) {
    return a.xMax() < b.xMin() || a.xMin() > b.xMax() || a.yMax() < b.yMin() || a.yMin() > b.yMax();
}

}  // namespace

struct UIPanel::Context final : UIDrawContext {
    const UIPanel& panel;
    DrawList& list;
    const RenderView& view;
    bool clip = false;
    Rect outer;   // screen pixels
    Rect inner;   // outer less the softness
    Vector2 soft;  // screen pixels
    Matrix4x4 matrix;
    float inherited = 1.0f;
    // Set once geometry gets past culling and clipping; Emit resets it for each widget and passes
    // it to MarkDrawn.
    bool reached = false;
    int drawIndex = 0;  // the widget's place in the panel's drawing order
    Poly a, b, tmp;
    std::vector<Poly> pieces, next;

    Context(const UIPanel& p, DrawList& l, const RenderView& v) : panel(p), list(l), view(v) {}

    // The edge fade at a screen point, used only while clipping: distance to the nearer edge over
    // the softness, one factor for each axis. With outer from 0 to 100 and soft.x = 20, x = 5 and
    // x = 95 both give 0.25. A softness of zero is left out, which also avoids dividing by it.
    float SoftFactor(const Vector2& p) const {
        float f = 1.0f;
        if (soft.x > 0.0f) f *= Mathf::Clamp01(std::min(p.x - outer.xMin(), outer.xMax() - p.x) / soft.x);
        if (soft.y > 0.0f) f *= Mathf::Clamp01(std::min(p.y - outer.yMin(), outer.yMax() - p.y) / soft.y);
        return f;
    }

    DrawItem& Begin(const UIWidget& w, DrawKind kind, const Sprite* sprite, const Color& tint) {
        DrawItem& item = panel.BeginItem(list, kind, view, sprite, tint);
        item.object = w.gameObject()->name();
        item.z = w.transform()->position().z;
        return item;
    }

    // Splits every piece along the line, keeping both sides.
    void Split(bool xAxis, float at) {
        next.clear();
        for (const Poly& p : pieces) {
            ClipAxis(p, tmp, xAxis, at, false);
            if (!tmp.empty()) next.push_back(tmp);
            ClipAxis(p, tmp, xAxis, at, true);
            if (!tmp.empty()) next.push_back(tmp);
        }
        pieces.swap(next);
    }

    void Quads(const UIWidget& w, const std::vector<UIVertex>& v, const Sprite* sprite, SpriteEffect effect) override {
        if (v.size() < 4) return;
        DrawItem* item = nullptr;
        // The item is begun at the first quad that survives, so a widget wholly culled adds none
        // to the list.
        auto begin = [&]() -> DrawItem& {
            if (item == nullptr) {
                item = &Begin(w, DrawKind::Sprite, sprite, w.color());
                item->effect = effect;
            }
            return *item;
        };
        const Rect& vp = view.pixelRect;
        // Four vertices make a quad; a remainder is ignored, so 10 vertices give two quads.
        for (std::size_t q = 0; q + 3 < v.size(); q += 4) {
            Vector2 s[4];
            Color c[4];
            Vector2 uv[4];
            for (int k = 0; k < 4; ++k) {
                s[k] = view.ToScreen(matrix.MultiplyPoint(Vector3(v[q + k].pos.x, v[q + k].pos.y, 0.0f)));
                c[k] = v[q + k].color;
                c[k].a *= inherited;
                uv[k] = SpriteUv(sprite, v[q + k].uv.x, v[q + k].uv.y);
            }
            const Rect box = Bounds(s, 4);
            if (Disjoint(box, vp) || (clip && Disjoint(box, outer))) continue;
            // Compared with inner, not outer: a quad reaching into the soft border needs the fade
            // below even if nothing is cut off.
            if (!clip || Inside(box, inner)) {
                // Top-left, top-right, bottom-right, bottom-left: the order the software
                // renderer blits as a rectangle.
                begin();
                // Indices count from the item's own first vertex, so the base is read before this
                // quad's corners are added.
                const int base = item->vertexCount;
                for (int k : {3, 2, 1, 0}) list.AddVertex(s[k], c[k], uv[k]);
                for (int i : {0, 1, 2, 0, 2, 3}) list.AddIndex(base + i);
                reached = true;
                continue;
            }
            a.clear();
            for (int k = 0; k < 4; ++k) a.push_back({s[k], uv[k], c[k]});
            // Four cuts, one for each edge, swapping the two buffers; the result ends in a.
            ClipAxis(a, b, true, outer.xMin(), true);
            ClipAxis(b, a, true, outer.xMax(), false);
            ClipAxis(a, b, false, outer.yMin(), true);
            ClipAxis(b, a, false, outer.yMax(), false);
            if (a.empty()) continue;
            pieces.clear();
            pieces.push_back(a);
            // Fade is set at corners and interpolated between them, so the polygon is split where
            // the ramps end. Without this a sprite covering the whole window would have its four
            // corners on the outer edge, each with factor 0, and would vanish.
            if (soft.x > 0.0f) {
                Split(true, inner.xMin());
                Split(true, inner.xMax());
            }
            if (soft.y > 0.0f) {
                Split(false, inner.yMin());
                Split(false, inner.yMax());
            }
            for (Poly& p : pieces) {
                begin();
                const int base = item->vertexCount;
                for (PV& pv : p) {
                    pv.c.a *= SoftFactor(pv.p);
                    list.AddVertex(pv.p, pv.c, pv.uv);
                }
                // A fan from the first corner, valid as the cuts keep the polygon convex: five
                // corners give three triangles.
                for (int i = 1; i + 1 < static_cast<int>(p.size()); ++i) {
                    list.AddIndex(base);
                    list.AddIndex(base + i);
                    list.AddIndex(base + i + 1);
                }
                reached = true;
            }
        }
    }

    void Text(const UIWidget& w, const UITextLine& line) override {
        if (line.text.empty()) return;
        // Screen pixels for one unit of the label's local height: a world scale of 0.01 at 100
        // pixels per unit gives 1, so font size 24 stays 24 pixels.
        const float scale = matrix.MultiplyVector(Vector3(0.0f, 1.0f, 0.0f)).magnitude() * view.pixelsPerUnit;
        const float px = line.fontSize * scale;
        if (px < 1.0f) return;
        const Vector2 anchor = view.ToScreen(matrix.MultiplyPoint(Vector3(line.anchor.x, line.anchor.y, 0.0f)));
        const float width = line.width * scale;
        const float x0 = line.align == TextAlign::Left    ? anchor.x
                         : line.align == TextAlign::Right ? anchor.x - width
                                                          : anchor.x - width * 0.5f;
        const Rect box(x0, anchor.y - px * 0.5f, width, px);
        if (Disjoint(box, view.pixelRect) || (clip && Disjoint(box, outer))) return;
        Color color = line.color;
        color.a *= inherited;
        Color outline = line.outlineColor;
        outline.a *= inherited;
        if (clip) {
            // One factor for the whole line, taken at the anchor; at or beyond a soft edge it is 0
            // and the line is dropped below.
            const float f = SoftFactor(anchor);
            color.a *= f;
            outline.a *= f;
        }
        if (color.a <= 0.0f) return;
        DrawItem& item = Begin(w, DrawKind::Text, nullptr, color);
        item.text = line.text;
        item.fontPixels = px;
        item.outlineColor = outline;
        item.outlinePixels = line.outlineWidth * scale;
        item.bold = line.bold;
        item.font = line.fontFile;
        item.align = line.align;
        item.anchor = anchor;
        item.screenRect = box;
        if (clip && !Inside(box, outer)) {
            item.clipped = true;
            item.clipRect = outer;
        }
        reached = true;
    }

    void Hosted(const UIRendererWidget& w, const Renderer& renderer) override {
        // Noted before any culling, so the queue stays current while the renderer is outside the
        // window: 3000 and place 2 give 3002.
        w.NoteDrawRenderQueue(panel.startingRenderQueue + drawIndex);
        const std::size_t first = list.items.size();
        RenderSystem::EmitRenderer(renderer, list, view);
        // inherited leaves out the widget's own alpha, so it is multiplied back in for a renderer
        // that does not carry it.
        const float fade = inherited * w.alpha();
        for (std::size_t i = first; i < list.items.size(); ++i) {
            DrawItem& item = list.items[i];
            if (Disjoint(item.screenRect, view.pixelRect) || (clip && Disjoint(item.screenRect, outer))) {
                // Left in the list but without geometry, so indices stay valid.
                item.indexCount = 0;
                continue;
            }
            item.sortingOrder = panel.sortingOrder;
            if (fade < 1.0f) {
                item.color.a *= fade;
                for (int v = 0; v < item.vertexCount; ++v) {
                    list.vertices[static_cast<std::size_t>(item.firstVertex + v)].color.a *= fade;
                }
            }
            if (clip && !Inside(item.screenRect, outer)) {
                item.clipped = true;
                item.clipRect = outer;
            }
            reached = true;
        }
    }
};

Rect UIPanel::clipRect() const {
    return Rect(clipCenter.x - clipSize.x * 0.5f, clipCenter.y - clipSize.y * 0.5f, clipSize.x, clipSize.y);
}

namespace {
void Collect(GameObject* go, bool isRoot, std::vector<UIWidget*>& out) {
    if (!go->activeInHierarchy()) return;
    // The panel's presence decides, so one that is disabled still keeps its widgets from the outer
    // panel.
    if (!isRoot && go->GetComponent<UIPanel>() != nullptr) return;  // a panel of its own draws it
    for (const auto& c : go->components()) {
        if (auto* w = dynamic_cast<UIWidget*>(c.get()); w != nullptr && w->isActiveAndEnabled()) out.push_back(w);
    }
    for (Transform* child : go->transform()->children()) Collect(child->gameObject(), false, out);
}
}  // namespace

std::vector<UIWidget*> UIPanel::DrawOrder() const {
    std::vector<UIWidget*> out;
    Collect(gameObject(), true, out);
    // Stable, so widgets of equal depth keep hierarchy order, parents before children: depths 2,
    // 1, 2 draw as second, first, third.
    std::stable_sort(out.begin(), out.end(), [](const UIWidget* x, const UIWidget* y) { return x->depth() < y->depth(); });
    return out;
}

void UIPanel::Emit(DrawList& list, const RenderView& view) const {
    if (alpha <= 0.0f) {
        for (UIWidget* w : DrawOrder()) w->MarkDrawn(false);
        return;
    }
    Context ctx(*this, list, view);
    if (clipping == UIClipping::SoftClip) {
        const Rect r = clipRect();
        const Matrix4x4 m = transform()->localToWorldMatrix();
        Vector2 pts[4] = {view.ToScreen(m.MultiplyPoint(Vector3(r.xMin(), r.yMin(), 0.0f))),
                          view.ToScreen(m.MultiplyPoint(Vector3(r.xMax(), r.yMin(), 0.0f))),
                          view.ToScreen(m.MultiplyPoint(Vector3(r.xMax(), r.yMax(), 0.0f))),
                          view.ToScreen(m.MultiplyPoint(Vector3(r.xMin(), r.yMax(), 0.0f)))};
        ctx.clip = true;
        ctx.outer = Bounds(pts, 4);
        const Vector3 unit = m.MultiplyVector(Vector3(1.0f, 1.0f, 0.0f));
        // Softness is capped at half the window so inner never gets a negative size: a width of 30
        // with 20 pixels of softness uses 15, and inner is 0 wide.
        ctx.soft = Vector2(std::min(clipSoftness.x * std::fabs(unit.x) * view.pixelsPerUnit, ctx.outer.width * 0.5f),
                           std::min(clipSoftness.y * std::fabs(unit.y) * view.pixelsPerUnit, ctx.outer.height * 0.5f));
        ctx.inner = Rect(ctx.outer.x + ctx.soft.x, ctx.outer.y + ctx.soft.y, ctx.outer.width - 2.0f * ctx.soft.x,
                         ctx.outer.height - 2.0f * ctx.soft.y);
    }
    for (UIWidget* w : DrawOrder()) {
        const float own = w->alpha();
        const float final = w->finalAlpha();
        if (final <= 0.001f) {
            w->MarkDrawn(false);
            continue;
        }
        // finalAlpha includes the widget's own alpha, which the colours handed to Quads and Text
        // are expected to carry already; dividing it out avoids applying it twice. Own 0.5 and
        // final 0.25 give 0.5.
        ctx.inherited = own > 0.0f ? final / own : 0.0f;
        ctx.matrix = w->transform()->localToWorldMatrix();
        ctx.reached = false;
        w->OnDraw(ctx);
        w->MarkDrawn(ctx.reached);
        // Widgets skipped for their alpha take no place, while one that is clipped away does.
        ++ctx.drawIndex;
    }
}

}  // namespace engine
