#include "platform/render/LineRenderer.h"

#include "platform/core/GameObject.h"

namespace engine {

namespace {

Vector2 Perp(const Vector2& d) { return {-d.y, d.x}; }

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
    std::vector<Vector3> pts = WorldPoints(*this);
    std::vector<Vector3> out;
    const size_t n = pts.size();
    if (n < 2) return out;
    const bool closed = loop && n > 3;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        float half = Mathf::LerpUnclamped(startWidth, endWidth, t) * 0.5f;
        // Directions of the segments before and after this point.
        Vector2 before, after;
        if (i > 0) before = Vector2(pts[i] - pts[i - 1]).normalized();
        else if (closed) before = Vector2(pts[n - 1] - pts[n - 2]).normalized();
        if (i + 1 < n) after = Vector2(pts[i + 1] - pts[i]).normalized();
        else if (closed) after = Vector2(pts[1] - pts[0]).normalized();
        if (before.sqrMagnitude() == 0.0f) before = after;
        if (after.sqrMagnitude() == 0.0f) after = before;
        Vector2 normal = Perp(before + after).normalized();
        if (normal.sqrMagnitude() == 0.0f) normal = Perp(after);
        // Mitre: keep the width across each segment, capped at twice the half width.
        float cosHalf = Vector2::Dot(normal, Perp(after));
        float len = half / std::max(cosHalf, 0.5f);
        Vector3 off(normal.x * len, normal.y * len, 0.0f);
        out.push_back(pts[i] + off);
        out.push_back(pts[i] - off);
    }
    return out;
}

void LineRenderer::Emit(DrawList& list, const RenderView& view) const {
    std::vector<Vector3> strip = StripVertices();
    if (strip.size() < 4) return;
    BeginItem(list, DrawKind::Line, view, sprite, startColor);
    const size_t points = strip.size() / 2;
    for (size_t i = 0; i < points; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(points - 1);
        Color c = Color::Lerp(startColor, endColor, t);
        list.AddVertex(view.ToScreen(strip[2 * i]), c, SpriteUv(sprite, t, 1.0f));
        list.AddVertex(view.ToScreen(strip[2 * i + 1]), c, SpriteUv(sprite, t, 0.0f));
    }
    for (size_t i = 0; i + 1 < points; ++i) {
        int v = static_cast<int>(2 * i);
        for (int k : {v, v + 1, v + 2, v + 1, v + 3, v + 2}) list.AddIndex(k);
    }
}

}  // namespace engine
