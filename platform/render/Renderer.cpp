/*
 * Keeps the list of enabled renderers and gives subclasses the pieces their Emit is made of.
 * BeginItem opens an item, and AddQuad appends vertices and indices to the last item in the list,
 * taking its texture coordinates from SpriteUv. An item must therefore be open before AddQuad is
 * called.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/EnabledList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAtlas.h"

namespace engine {

namespace {
EnabledList<Renderer>& Enabled() {
    static EnabledList<Renderer> list;
    return list;
}
}  // namespace

void Renderer::OnEnable() {
    RenderSystem::Install();
    Enabled().Add(this);
}

void Renderer::OnDisable() { Enabled().Remove(this); }

std::vector<Renderer*> Renderer::all() { return Enabled().InCreationOrder(); }

DrawItem& Renderer::BeginItem(DrawList& list, DrawKind kind, const RenderView& view, const Sprite* sprite,
                              const Color& tint) const {
    DrawItem& item = list.Add(kind);
    item.object = gameObject()->name();
    item.sprite = sprite;
    item.camera = view.cameraIndex;
    item.sortingOrder = sortingOrder;
    item.z = gameObject()->transform()->position().z;
    item.blend = blendMode;
    item.color = tint;
    return item;
}

// Example: a 100x50 sprite at (102, 0) on a page 204 wide and 52 high has its bottom-left at
// (102/204, 50/52), about (0.5, 0.96), and its top-left at (0.5, 0). Without a sprite, u and v
// pass through unchanged.
Vector2 Renderer::SpriteUv(const Sprite* sprite, float u, float v) {
    if (!sprite) return {u, v};
    const SpriteAtlas* atlas = SpriteAtlas::Get(sprite->atlas);
    // The sprite's own size stands in for the page when the atlas or the page is not found.
    float pw = static_cast<float>(sprite->width), ph = static_cast<float>(sprite->height);
    if (atlas && sprite->page < static_cast<int>(atlas->Pages().size())) {
        const AtlasPage& page = atlas->Pages()[static_cast<size_t>(sprite->page)];
        pw = static_cast<float>(page.width);
        ph = static_cast<float>(page.height);
    }
    // Page rows run top-down; v = 0 is the sprite's bottom row.
    return {(sprite->x + u * sprite->width) / pw, (sprite->y + (1.0f - v) * sprite->height) / ph};
}

void Renderer::AddQuad(DrawList& list, const RenderView& view, const Vector3 corners[4], const Sprite* sprite,
                       const Color& color, bool flipX, bool flipY) {
    // Emitted top-left, top-right, bottom-right, bottom-left (as seen on screen), two
    // triangles (0, 1, 2) and (0, 2, 3): SDL's software renderer recognises quads in this
    // order as rectangles and blits them, far faster than drawing two triangles.
    static const int kCorner[4] = {3, 2, 1, 0};
    // kU and kV are indexed by corner (0 is bottom-left), not by the order of emission.
    static const float kU[4] = {0, 1, 1, 0};
    static const float kV[4] = {0, 0, 1, 1};
    // Indices count from the item's first vertex, so a second quad in the same item gets 4, 5, 6,
    // 4, 6, 7.
    int base = list.items.back().vertexCount;
    for (int k = 0; k < 4; ++k) {
        int i = kCorner[k];
        // Flipping mirrors the texture only; the corners and their order stay as they are.
        float u = flipX ? 1.0f - kU[i] : kU[i];
        float v = flipY ? 1.0f - kV[i] : kV[i];
        list.AddVertex(view.ToScreen(corners[i]), color, SpriteUv(sprite, u, v));
    }
    for (int i : {0, 1, 2, 0, 2, 3}) list.AddIndex(base + i);
}

}  // namespace engine
