// Meshes: triangles in an object's local space, drawn by a MeshRenderer from the mesh held
// by the object's MeshFilter (the board outline is one such mesh).
//
// A Mesh has vertices, optional texture coordinates (uv; (0, 0) is the bottom-left of the
// renderer's sprite) and colours per vertex, and triangle indices. Meshes are shared by
// pointer, so a cloned object draws the same mesh. A MeshRenderer without a sprite draws
// plain colour. Texture coordinates beyond 0..1 are brought back per triangle (the
// triangle is shifted by whole units so its smallest u and v fall in 0..1, then clamped),
// which suits strips whose texture only varies across the strip.
#pragma once
#include <memory>
#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;       // empty, or one per vertex
    std::vector<Color> colors;     // empty, or one per vertex
    std::vector<int> triangles;    // three indices per triangle

    Vector3 boundsMin, boundsMax;  // after RecalculateBounds

    void Clear();
    void RecalculateBounds();
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // One mesh holding every part in order, untransformed (indices shifted).
    static std::shared_ptr<Mesh> CombineMeshes(const std::vector<std::shared_ptr<Mesh>>& parts);
};

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

class MeshRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::white();

protected:
    void Emit(DrawList& list, const RenderView& view) const override;
};

}  // namespace engine
