/*
 * Draws one sprite as a single textured quad; bounds and Emit both start from WorldCorners, so
 * without a sprite the bounds are empty and nothing is drawn.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteAtlas.h"

namespace engine {

// An unknown name replaces the current sprite with null.
void SpriteRenderer::SetSprite(const std::string& name) { sprite = SpriteAtlas::Find(name); }

bool SpriteRenderer::WorldCorners(Vector3 corners[4]) const {
    if (!sprite) return false;
    float w = sprite->WorldWidth(), h = sprite->WorldHeight();
    // A sprite 2 units wide runs from -1 to 1 with pivotX 0.5, and from 0 to 2 with pivotX 0.
    float x0 = -sprite->pivotX * w, x1 = x0 + w;
    float y0 = -sprite->pivotY * h, y1 = y0 + h;
    Matrix4x4 m = transform()->localToWorldMatrix();
    corners[0] = m.MultiplyPoint({x0, y0, 0});
    corners[1] = m.MultiplyPoint({x1, y0, 0});
    corners[2] = m.MultiplyPoint({x1, y1, 0});
    corners[3] = m.MultiplyPoint({x0, y1, 0});
    return true;
}

Rect SpriteRenderer::bounds() const {
    Vector3 c[4];
    if (!WorldCorners(c)) return {};
    // Rotation or negative scale can make any corner the outermost, so all four are compared.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

void SpriteRenderer::Emit(DrawList& list, const RenderView& view) const {
    Vector3 corners[4];
    if (!WorldCorners(corners) || color.a <= 0.0f) return;
    // Must come before AddQuad, which writes into the last item.
    BeginItem(list, DrawKind::Sprite, view, sprite, color);
    AddQuad(list, view, corners, sprite, color, flipX, flipY);
}

}  // namespace engine
