/*
 * Records where the object has been and draws the record as a strip that narrows and fades with
 * age. LateUpdate drops expired points and then adds the current position; Emit only reads the
 * list and appends the live position as the head. Points stay in the order they were taken, which
 * both the expiry scan and the strip rely on.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Strip.h"

namespace engine {

void TrailRenderer::Clear() { m_Points.clear(); }

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? m_Points[static_cast<std::size_t>(index)].position : Vector3{};
}

int TrailRenderer::renderQueue() const {
    const Material* m = sharedMaterial.Get();
    return m != nullptr ? m->renderQueue : Material::kDefaultRenderQueue;
}

void TrailRenderer::OnEnable() { Renderer::OnEnable(); }

// Birth times rise along the list, so the scan stops at the first point still young enough. With
// time 0.5 and now 2.0, a point born at 1.4 goes and one born at 1.6 stays.
void TrailRenderer::DropAged() {
    const float now = Time::time();
    std::size_t keep = 0;
    while (keep < m_Points.size() && now - m_Points[keep].born > time) ++keep;
    if (keep > 0) m_Points.erase(m_Points.begin(), m_Points.begin() + static_cast<std::ptrdiff_t>(keep));
}

void TrailRenderer::LateUpdate() {
    // Runs before the emitting test, so a trail that has stopped emitting still shrinks away.
    DropAged();
    if (!emitting) return;
    const Vector3 here = transform()->position();
    // Squared to match sqrMagnitude and spare a root: 0.05 becomes 0.0025.
    const float threshold = minVertexDistance * minVertexDistance;
    if (m_Points.empty() || (here - m_Points.back().position).sqrMagnitude() >= threshold) {
        m_Points.push_back({here, Time::time()});
    }
}

void TrailRenderer::Emit(DrawList& list, const RenderView& view) const {
    if (m_Points.empty() || time <= 0.0f) return;
    const float now = Time::time();
    // Oldest point first, then the object itself as the head.
    std::vector<Vector3> pts;
    std::vector<float> ages;
    pts.reserve(m_Points.size() + 1);
    ages.reserve(m_Points.size() + 1);
    for (const Point& p : m_Points) {
        pts.push_back(p.position);
        ages.push_back(Mathf::Clamp01((now - p.born) / time));
    }
    const Vector3 head = transform()->position();
    // A head within 0.0001 units of the newest point would add a segment with almost no direction,
    // so it is left out and that point ends the strip with its own age.
    if ((head - pts.back()).sqrMagnitude() > 1e-8f) {
        pts.push_back(head);
        ages.push_back(0.0f);
    }
    if (pts.size() < 2) return;
    std::vector<Vector3> strip;
    // Width follows a point's age, not its place in the list, so uneven spacing does not distort
    // the taper; ages must stay index for index with pts.
    StripOutline(pts, false,
                 [&](std::size_t i, float) {
                     return Mathf::LerpUnclamped(startWidth, endWidth, ages[i]) * widthMultiplier * 0.5f;
                 },
                 strip);
    const Material* mat = sharedMaterial.Get();
    const Sprite* sprite = mat != nullptr ? mat->sprite : nullptr;
    const Color tint = mat != nullptr ? mat->color : Color::white();
    DrawItem& item = BeginItem(list, DrawKind::Line, view, sprite, tint);
    if (mat != nullptr) item.blend = mat->blend;
    item.z = head.z;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Color c = Color::Lerp(startColor, endColor, ages[i]) * tint;
        // Runs from 1 at a fresh head down to 0 at full age.
        const float u = 1.0f - ages[i];
        list.AddVertex(view.ToScreen(strip[2 * i]), c, SpriteUv(sprite, u, 1.0f));
        list.AddVertex(view.ToScreen(strip[2 * i + 1]), c, SpriteUv(sprite, u, 0.0f));
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const int v = static_cast<int>(2 * i);
        // Two triangles join each pair of neighbouring points, sharing the edge v + 1 to v + 2.
        // Three points make six vertices and the indices 0 1 2, 1 3 2, 2 3 4, 3 5 4.
        for (int k : {v, v + 1, v + 2, v + 1, v + 3, v + 2}) list.AddIndex(k);
    }
}

}  // namespace engine
