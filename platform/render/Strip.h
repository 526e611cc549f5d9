// The outline of a strip through a list of world points (the lines and trails draw one):
// two vertices per point, left then right of the direction of travel, with mitred joins
// that keep the width across each segment (capped at twice the half width on sharp turns).
#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// halfWidth(i, t): half the strip's width at point i, t running 0..1 from the first point
// to the last. closed: the last point joins the first (the caller repeats it).
template <class HalfWidth>
void StripOutline(const std::vector<Vector3>& pts, bool closed, HalfWidth halfWidth, std::vector<Vector3>& out) {
    out.clear();
    const std::size_t n = pts.size();
    if (n < 2) return;
    out.reserve(n * 2);
    auto perp = [](const Vector2& d) { return Vector2(-d.y, d.x); };
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float half = halfWidth(i, t);
        // Directions of the segments before and after this point.
        Vector2 before, after;
        if (i > 0) before = Vector2(pts[i] - pts[i - 1]).normalized();
        else if (closed) before = Vector2(pts[n - 1] - pts[n - 2]).normalized();
        if (i + 1 < n) after = Vector2(pts[i + 1] - pts[i]).normalized();
        else if (closed) after = Vector2(pts[1] - pts[0]).normalized();
        if (before.sqrMagnitude() == 0.0f) before = after;
        if (after.sqrMagnitude() == 0.0f) after = before;
        Vector2 normal = perp(before + after).normalized();
        if (normal.sqrMagnitude() == 0.0f) normal = perp(after);
        const float cosHalf = Vector2::Dot(normal, perp(after));
        const float len = half / std::max(cosHalf, 0.5f);
        const Vector3 off(normal.x * len, normal.y * len, 0.0f);
        out.push_back(pts[i] + off);
        out.push_back(pts[i] - off);
    }
}

}  // namespace engine
