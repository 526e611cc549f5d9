/*
 * Cuts mask rectangles out of geometry that is already in a draw list. ForView turns the enabled
 * masks a view sees into screen rectangles with a z range; Apply takes the tail of the list off as
 * loose triangles, clips them against the masks that reach them and appends what is left in the
 * same item order. The clipping helpers work on convex polygons and blend colour and uv at each
 * new corner, so the remaining parts look as they did before the cut.
 */
#include "platform/render/DepthMask.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/EnabledList.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {
EnabledList<DepthMask>& Enabled() {
    static EnabledList<DepthMask> list;
    return list;
}

using Polygon = std::vector<DrawVertex>;

// Blends position, colour and uv alike, from a at t = 0 to b at t = 1, so a corner made by a cut
// carries the values the edge had there.
DrawVertex Lerp(const DrawVertex& a, const DrawVertex& b, float t) {
    return {a.position + (b.position - a.position) * t,
            Color(a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                  a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t),
            a.uv + (b.uv - a.uv) * t};
}

// One half-plane: the points whose coordinate `axis` (0 x, 1 y) is below (keepBelow) or
// above the value.
struct HalfPlane {
    int axis;
    float value;
    bool keepBelow;

    // Positive inside, negative outside, 0 on the line: with axis 0, value 10 and keepBelow, x = 7
    // gives 3 and x = 12 gives -2.
    float Distance(const Vector2& p) const {
        const float c = axis == 0 ? p.x : p.y;
        return keepBelow ? value - c : c - value;
    }
};

// Sutherland-Hodgman: the part of a convex polygon inside one half-plane.
Polygon ClipBy(const Polygon& in, const HalfPlane& h) {
    Polygon out;
    if (in.empty()) return out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const DrawVertex& a = in[i];
        // The modulo closes the outline: the last corner's edge leads back to the first.
        const DrawVertex& b = in[(i + 1) % in.size()];
        const float da = h.Distance(a.position);
        const float db = h.Distance(b.position);
        if (da >= 0.0f) out.push_back(a);
        // The edge crosses the line, so a corner is added there: distances 3 and -2 give t = 3 / 5
        // = 0.6, and from x = 7 to 12 that is x = 10. As one distance is negative and the other is
        // not, the divisor is never 0. A corner right on the line can come out twice, which adds
        // no area.
        if ((da >= 0.0f) != (db >= 0.0f)) out.push_back(Lerp(a, b, da / (da - db)));
    }
    return out;
}

// Keeps a polygon with an area: a part cut along an edge it only touches has none.
void AddFan(std::vector<Polygon>& out, Polygon polygon) {
    if (polygon.size() < 3) return;
    // The shoelace sum: (0,0), (4,0), (0,3) give 12, twice the area of 6. Its sign depends on the
    // winding, hence the fabs below.
    float twiceArea = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& a = polygon[i].position;
        const Vector2& b = polygon[(i + 1) % polygon.size()].position;
        twiceArea += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(twiceArea) > 1e-3f) out.push_back(std::move(polygon));
}

// The parts of a convex polygon outside the rectangle, as convex polygons: left of it,
// right of it, and below and above it between its sides.
std::vector<Polygon> Outside(const Polygon& p, const Rect& r) {
    std::vector<Polygon> out;
    // The left and right parts take the polygon's full height, and the other two only the strip
    // between the sides, so no parts overlap. A square from 0 to 10 with a hole from 3 to 6 on
    // both axes leaves 30 + 40 + 9 + 12 = 91, which is 100 less the hole's 9.
    AddFan(out, ClipBy(p, {0, r.xMin(), true}));
    AddFan(out, ClipBy(p, {0, r.xMax(), false}));
    const Polygon middle = ClipBy(ClipBy(p, {0, r.xMin(), false}), {0, r.xMax(), true});
    AddFan(out, ClipBy(middle, {1, r.yMin(), true}));
    AddFan(out, ClipBy(middle, {1, r.yMax(), false}));
    return out;
}

// Needs at least one corner, as it starts from the first; the polygons Apply passes have three or
// more.
Rect Bounds(const Polygon& p) {
    float x0 = p[0].position.x, y0 = p[0].position.y, x1 = x0, y1 = y0;
    for (const DrawVertex& v : p) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Shared edges count as inside, so a polygon that fills the mask exactly is hidden whole.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
           inner.yMax() <= outer.yMax();
}
}  // namespace

void DepthMask::OnEnable() { Enabled().Add(this); }
void DepthMask::OnDisable() { Enabled().Remove(this); }

std::vector<DepthMask*> DepthMask::all() { return Enabled().InCreationOrder(); }

std::vector<DepthMask::OnScreen> DepthMask::ForView(const RenderView& view) {
    std::vector<OnScreen> masks;
    for (const DepthMask* mask : all()) {
        // A view without a camera has no layer filter and takes every enabled mask.
        if (view.camera != nullptr && !view.camera->SeesLayer(mask->gameObject()->layer())) continue;
        const Transform* t = mask->transform();
        const Vector3 origin = t->position();
        const Vector3 scale = t->lossyScale();
        const Vector3 far = origin + Vector3(mask->size.x * scale.x, mask->size.y * scale.y, 0.0f);
        const Vector2 a = view.ToScreen(origin);
        const Vector2 b = view.ToScreen(far);
        // A negative scale puts the far corner left of or below the origin, so the corners are
        // sorted first.
        const Rect rect = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
        if (rect.width <= 0.0f || rect.height <= 0.0f) continue;
        // With the default infinite reach zTo is infinite too, and everything behind the mask is
        // in range.
        masks.push_back({rect, origin.z, origin.z + mask->reach});
    }
    return masks;
}

void DepthMask::Apply(DrawList& list, std::size_t firstItem, const std::vector<OnScreen>& masks) {
    if (masks.empty() || firstItem >= list.items.size()) return;
    bool touched = false;
    // A first pass that only looks: when no mask reaches an item, the list stays untouched and
    // nothing is copied.
    for (std::size_t n = firstItem; n < list.items.size() && !touched; ++n) {
        const DrawItem& item = list.items[n];
        for (const OnScreen& mask : masks) {
            // The near end is open and the far end closed: for a mask at z = 2 with reach 0.5,
            // items at 2.5 are cut, those at 2 or 2.6 are not. The cutting loop below must use the
            // same test.
            if (item.z > mask.zFrom && item.z <= mask.zTo && item.screenRect.Overlaps(mask.rect)) touched = true;
        }
    }
    if (!touched) return;
    // The items to cut are the last ones of the list: take their geometry off and put it
    // back cut.
    std::vector<DrawItem> items(list.items.begin() + static_cast<std::ptrdiff_t>(firstItem), list.items.end());
    // Runs parallel to items: shapes[n] holds the triangles of items[n], with vertices copied out
    // before the list is shortened.
    std::vector<std::vector<Polygon>> shapes;
    for (const DrawItem& item : items) {
        std::vector<Polygon> triangles;
        for (int i = 0; i + 2 < item.indexCount; i += 3) {
            Polygon tri;
            for (int k = 0; k < 3; ++k) {
                // Indices count from the item's own first vertex: with firstVertex = 40, index 2
                // means vertex 42.
                const int index = item.firstVertex + list.indices[static_cast<std::size_t>(item.firstIndex + i + k)];
                tri.push_back(list.vertices[static_cast<std::size_t>(index)]);
            }
            triangles.push_back(std::move(tri));
        }
        shapes.push_back(std::move(triangles));
    }
    // Cuts all three arrays back to where the first taken item began. This relies on the items
    // from firstItem on owning the end of the vertex and index arrays, in order; geometry of an
    // earlier item stored there would be lost.
    list.vertices.resize(static_cast<std::size_t>(items.front().firstVertex));
    list.indices.resize(static_cast<std::size_t>(items.front().firstIndex));
    list.items.resize(firstItem);

    for (std::size_t n = 0; n < items.size(); ++n) {
        DrawItem item = items[n];
        std::vector<Polygon> polygons = std::move(shapes[n]);
        const bool cuttable = item.kind == DrawKind::Sprite || item.kind == DrawKind::Mesh || item.kind == DrawKind::Line;
        if (cuttable) {
            // Each mask cuts what the masks before it left over, so overlapping masks work
            // together.
            for (const OnScreen& mask : masks) {
                if (!(item.z > mask.zFrom && item.z <= mask.zTo) || !item.screenRect.Overlaps(mask.rect)) continue;
                std::vector<Polygon> kept;
                for (Polygon& polygon : polygons) {
                    const Rect bounds = Bounds(polygon);
                    if (!bounds.Overlaps(mask.rect)) {
                        kept.push_back(std::move(polygon));
                    } else if (!Inside(bounds, mask.rect)) {
                        // A polygon wholly inside the mask enters neither branch, and so
                        // disappears.
                        for (Polygon& part : Outside(polygon, mask.rect)) kept.push_back(std::move(part));
                    }
                }
                polygons = std::move(kept);
            }
            // Nothing is left to draw, so the item is not put back; one that came without a full
            // triangle is dropped here as well.
            if (polygons.empty()) continue;
        }
        if (!cuttable) {
            // Text and clears carry their own drawing: they go back as they were.
            DrawItem& back = list.items.emplace_back(item);
            back.firstVertex = static_cast<int>(list.vertices.size());
            back.firstIndex = static_cast<int>(list.indices.size());
            back.vertexCount = 0;
            back.indexCount = 0;
            for (const Polygon& tri : polygons) {
                for (const DrawVertex& v : tri) {
                    list.vertices.push_back(v);
                    // Each triangle gets vertices of its own, numbered from 0 within the item: a
                    // quad of 4 vertices and 6 indices comes back with 6 of each.
                    list.indices.push_back(back.vertexCount++);
                    back.indexCount++;
                }
            }
            continue;
        }
        // The copy keeps the item's other fields, while its place in the arrays and its counts
        // start afresh, as cutting changes the number of vertices.
        DrawItem& back = list.items.emplace_back(item);
        back.firstVertex = static_cast<int>(list.vertices.size());
        back.firstIndex = static_cast<int>(list.indices.size());
        back.vertexCount = 0;
        back.indexCount = 0;
        for (const Polygon& polygon : polygons) {
            // Read before this polygon's vertices go in, so its indices start after those of the
            // polygons already added.
            const int base = back.vertexCount;
            for (const DrawVertex& v : polygon) list.AddVertex(v.position, v.color, v.uv);
            // A fan from the first corner, right because the parts are convex: five corners give
            // 0-1-2, 0-2-3 and 0-3-4.
            for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
                list.AddIndex(base);
                list.AddIndex(base + static_cast<int>(k));
                list.AddIndex(base + static_cast<int>(k) + 1);
            }
        }
    }
}

}  // namespace engine
