/*
 * Draws a dimming rectangle with openings in it. Windows collects the built, enabled windows found
 * from the overlay's object down, as rectangles in its local space; OnDraw cuts the overlay along
 * their edges and emits a quad for each cell that no window covers.
 */
#include "platform/ui/UIMask.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteAtlas.h"

namespace engine {

void UIMaskWindow::GetWorldRect(Vector3& min, Vector3& max) const {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    min = m.MultiplyPoint(Vector3(0.0f, 0.0f, 0.0f));
    max = m.MultiplyPoint(Vector3(size.x, size.y, 0.0f));
}

std::vector<Rect> UIMaskOverlay::Windows() const {
    std::vector<Rect> out;
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    for (const UIMaskWindow* w : gameObject()->GetComponentsInChildren<UIMaskWindow>()) {
        if (!w->built() || !w->isActiveAndEnabled()) continue;
        Vector3 a, b;
        w->GetWorldRect(a, b);
        const Vector3 la = toLocal.MultiplyPoint(a), lb = toLocal.MultiplyPoint(b);
        // Ordered by min and max because a negative scale swaps the corners.
        out.push_back(Rect::MinMaxRect(std::min(la.x, lb.x), std::min(la.y, lb.y), std::max(la.x, lb.x),
                                       std::max(la.y, lb.y)));
    }
    return out;
}

void UIMaskOverlay::OnDraw(UIDrawContext& ctx) const {
    const Rect r = localRect();
    const std::vector<Rect> windows = Windows();
    // Cut the rectangle along every window edge; a cell is dimmed unless a window covers it.
    std::vector<float> xs{r.xMin(), r.xMax()}, ys{r.yMin(), r.yMax()};
    for (const Rect& w : windows) {
        for (float x : {w.xMin(), w.xMax()}) {
            // Edges on or beyond the border are left out, as they would add empty cells or cells
            // outside the overlay.
            if (x > r.xMin() && x < r.xMax()) xs.push_back(x);
        }
        for (float y : {w.yMin(), w.yMax()}) {
            if (y > r.yMin() && y < r.yMax()) ys.push_back(y);
        }
    }
    std::sort(xs.begin(), xs.end());
    // Windows sharing an edge would otherwise give cells of zero width; unique needs the sorted
    // order.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    m_Verts.clear();
    const Color c = color();
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            // The middle speaks for the whole cell, since no window edge runs through one. An
            // overlay of 0 to 100 with a window of 20 to 60 both ways gives 9 cells, of which 8
            // are drawn.
            const Vector2 mid((xs[i] + xs[i + 1]) * 0.5f, (ys[j] + ys[j + 1]) * 0.5f);
            const bool clear = std::any_of(windows.begin(), windows.end(), [&](const Rect& w) {
                return mid.x > w.xMin() && mid.x < w.xMax() && mid.y > w.yMin() && mid.y < w.yMax();
            });
            if (!clear) AddQuad(m_Verts, xs[i], ys[j], xs[i + 1], ys[j + 1], 0.0f, 0.0f, 1.0f, 1.0f, c);
        }
    }
    ctx.Quads(*this, m_Verts, SpriteAtlas::Find("white"), SpriteEffect::None);
}

}  // namespace engine
