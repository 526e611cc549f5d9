/*
 * Holds mesh data, merges meshes into one and draws a mesh as an item of the draw list. UVs and
 * colours are optional arrays parallel to the vertices and count only when they have one entry per
 * vertex. Emit projects the vertices of the shared mesh to the screen, then writes each valid
 * triangle with three vertices of its own.
 */
#include "platform/render/Mesh.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    boundsMin = boundsMax = Vector3{};
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = Vector3{};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the bounds of a mesh
    // that lies away from it.
    boundsMin = boundsMax = vertices.front();
    for (const Vector3& v : vertices) {
        boundsMin = {std::min(boundsMin.x, v.x), std::min(boundsMin.y, v.y), std::min(boundsMin.z, v.z)};
        boundsMax = {std::max(boundsMax.x, v.x), std::max(boundsMax.y, v.y), std::max(boundsMax.z, v.z)};
    }
}

std::shared_ptr<Mesh> Mesh::CombineMeshes(const std::vector<std::shared_ptr<Mesh>>& parts) {
    auto out = std::make_shared<Mesh>();
    // A first pass finds which optional arrays the result needs, because a part without them must
    // still fill its share to keep the arrays parallel. Joining 4 uncoloured vertices with 4
    // coloured ones gives 8 colours, the first 4 white.
    bool anyUv = false, anyColor = false;
    for (const auto& p : parts) {
        if (!p) continue;
        anyUv = anyUv || !p->uv.empty();
        anyColor = anyColor || !p->colors.empty();
    }
    for (const auto& p : parts) {
        if (!p) continue;
        // Triangle indices count from the part's own first vertex, so they are shifted by the
        // vertices already there: after a part of 4, the triangle 0, 1, 2 becomes 4, 5, 6.
        int base = static_cast<int>(out->vertices.size());
        out->vertices.insert(out->vertices.end(), p->vertices.begin(), p->vertices.end());
        if (anyUv) {
            if (p->uv.size() == p->vertices.size()) out->uv.insert(out->uv.end(), p->uv.begin(), p->uv.end());
            else out->uv.resize(out->vertices.size());
        }
        if (anyColor) {
            if (p->colors.size() == p->vertices.size()) {
                out->colors.insert(out->colors.end(), p->colors.begin(), p->colors.end());
            } else {
                out->colors.resize(out->vertices.size(), Color::white());
            }
        }
        for (int t : p->triangles) out->triangles.push_back(base + t);
    }
    out->RecalculateBounds();
    return out;
}

void MeshRenderer::Emit(DrawList& list, const RenderView& view) const {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    const Mesh& mesh = *filter->sharedMesh;
    if (mesh.triangles.size() < 3 || mesh.vertices.empty()) return;
    const bool hasUv = mesh.uv.size() == mesh.vertices.size();
    const bool hasColor = mesh.colors.size() == mesh.vertices.size();
    const int n = static_cast<int>(mesh.vertices.size());
    Matrix4x4 m = transform()->localToWorldMatrix();
    // Each vertex is projected once here, however many triangles use it.
    std::vector<Vector2> screen(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) screen[static_cast<size_t>(i)] = view.ToScreen(m.MultiplyPoint(mesh.vertices[static_cast<size_t>(i)]));

    BeginItem(list, DrawKind::Mesh, view, sprite, color);
    // Vertices are emitted per triangle so each can carry its own shifted UVs.
    int emitted = 0;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        int idx[3] = {mesh.triangles[t], mesh.triangles[t + 1], mesh.triangles[t + 2]};
        // A triangle with an index out of range is dropped whole, before emitted advances, so the
        // item's indices stay without gaps.
        if (idx[0] < 0 || idx[1] < 0 || idx[2] < 0 || idx[0] >= n || idx[1] >= n || idx[2] >= n) continue;
        Vector2 uvs[3];
        if (hasUv) {
            float minU = mesh.uv[static_cast<size_t>(idx[0])].x, minV = mesh.uv[static_cast<size_t>(idx[0])].y;
            for (int k = 1; k < 3; ++k) {
                minU = std::min(minU, mesh.uv[static_cast<size_t>(idx[k])].x);
                minV = std::min(minV, mesh.uv[static_cast<size_t>(idx[k])].y);
            }
            // Shifts the triangle by whole tiles so that its smallest UV falls in 0..1: u values
            // 2.25, 2.75 and 3 become 0.25, 0.75 and 1. One shift for all three corners keeps the
            // triangle's shape on the texture; a corner still beyond 1 is held at the edge by the
            // clamp.
            float su = std::floor(minU), sv = std::floor(minV);
            for (int k = 0; k < 3; ++k) {
                const Vector2& uv = mesh.uv[static_cast<size_t>(idx[k])];
                uvs[k] = {Mathf::Clamp01(uv.x - su), Mathf::Clamp01(uv.y - sv)};
            }
        }
        for (int k = 0; k < 3; ++k) {
            Color c = hasColor ? mesh.colors[static_cast<size_t>(idx[k])] * color : color;
            // Without UVs the whole triangle samples the middle of the sprite.
            Vector2 uv = hasUv ? SpriteUv(sprite, uvs[k].x, uvs[k].y) : SpriteUv(sprite, 0.5f, 0.5f);
            list.AddVertex(screen[static_cast<size_t>(idx[k])], c, uv);
            list.AddIndex(emitted++);
        }
    }
}

}  // namespace engine
