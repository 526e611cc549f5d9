// LineRenderer: a strip of constant or tapering width through a list of points, with mitred
// joins, its colour blending from startColor to endColor along the line. Points are in world
// space (useWorldSpace, the default) or in the object's local space. With loop the last
// point joins the first. An optional sprite textures the strip: u runs along the line (one
// sprite width per strip, stretched), v across it; without a sprite the strip is plain.
// uvRect picks a part of the sprite (0..1 from its bottom-left), so one cell of a sheet
// can texture the strip (the lightning bolt's cells).
#pragma once
#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    // Scales both widths (a bolt that widens as it appears).
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool loop = false;
    bool useWorldSpace = true;
    const Sprite* sprite = nullptr;
    Rect uvRect = Rect(0.0f, 0.0f, 1.0f, 1.0f);

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColor(const Color& c) { startColor = endColor = c; }

    // The strip's outline in world space: two points per line point (left, right), as drawn.
    std::vector<Vector3> StripVertices() const;

protected:
    void Emit(DrawList& list, const RenderView& view) const override;
};

}  // namespace engine
