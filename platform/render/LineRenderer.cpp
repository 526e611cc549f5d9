/*
 * Turns a list of points into a strip of triangles with a colour and width blend. StripVertices
 * brings the points into world space, closes a loop and has StripOutline build the two edges; Emit
 * projects these to the screen and joins neighbouring point pairs with quads.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/Strip.h"

namespace engine {

namespace {

// The points of the line in world space, the closing point repeated for a loop.
std::vector<Vector3> WorldPoints(const LineRenderer& line) {
    std::vector<Vector3> pts;
    pts.reserve(line.positions.size() + 1);
    if (line.useWorldSpace) {
        pts = line.positions;
    } else {
        Matrix4x4 m = line.transform()->localToWorldMatrix();
        for (const Vector3& p : line.positions) pts.push_back(m.MultiplyPoint(p));
    }
    // Two points cannot form a loop and stay open. Three become four, which is why StripVertices
    // tests for more than 3.
    if (line.loop && pts.size() > 2) pts.push_back(pts.front());
    return pts;
}

}  // namespace

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3{};
}

std::vector<Vector3> LineRenderer::StripVertices() const {
    std::vector<Vector3> out;
    const std::vector<Vector3> pts = WorldPoints(*this);
    StripOutline(pts, loop && pts.size() > 3,
                 [this](std::size_t, float t) { return Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier * 0.5f; }, out);
    return out;
}

void LineRenderer::Emit(DrawList& list, const RenderView& view) const {
    std::vector<Vector3> strip = StripVertices();
    // Fewer than two point pairs make no quad, and the return keeps points - 1 below from being
    // zero.
    if (strip.size() < 4) return;
    BeginItem(list, DrawKind::Line, view, sprite, startColor);
    const size_t points = strip.size() / 2;
    for (size_t i = 0; i < points; ++i) {
        // Blends by point number, not by length: the third of five points has t = 0.5 however the
        // points are spaced.
        float t = static_cast<float>(i) / static_cast<float>(points - 1);
        Color c = Color::Lerp(startColor, endColor, t);
        const float u = uvRect.x + uvRect.width * t;
        list.AddVertex(view.ToScreen(strip[2 * i]), c, SpriteUv(sprite, u, uvRect.yMax()));
        list.AddVertex(view.ToScreen(strip[2 * i + 1]), c, SpriteUv(sprite, u, uvRect.y));
    }
    for (size_t i = 0; i + 1 < points; ++i) {
        int v = static_cast<int>(2 * i);
        // Two triangles share the diagonal v + 1 to v + 2: the first quad gives 0, 1, 2 and 1, 3,
        // 2.
        for (int k : {v, v + 1, v + 2, v + 1, v + 3, v + 2}) list.AddIndex(k);
    }
}

}  // namespace engine
