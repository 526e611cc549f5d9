// Renderer: the base of everything that draws (sprites, lines, meshes, text labels).
//
// Drawing order inside one camera: increasing sortingOrder; within the same order, the
// smaller render queue first (renderQueue(); 3000 unless a material or a panel sets
// another), then larger world z first, so that smaller z (nearer the camera) ends in
// front; then creation order.
// A renderer hosted by a UI widget (SetHosted; UIRendererWidget) is not drawn on its own:
// the widget's panel draws it in the widget's place among its widgets.
// A renderer draws when it is enabled, its object is active in the hierarchy, its object's
// layer is in the camera's culling mask and what it draws overlaps the camera's viewport.
// blendMode Additive adds the colour onto what is behind (glows, flashes).
// A subclass that overrides OnEnable or OnDisable calls the base version (it keeps the
// list of renderers to draw).
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace engine {

class Camera;
struct Sprite;

// One camera's projection, as the renderers use it while the frame is built.
struct RenderView {
    const Camera* camera = nullptr;
    int cameraIndex = 0;
    Rect pixelRect;
    Vector3 eye;
    float pixelsPerUnit = 100.0f;

    Vector2 ToScreen(const Vector3& world) const {
        return {pixelRect.x + pixelRect.width * 0.5f + (world.x - eye.x) * pixelsPerUnit,
                pixelRect.y + pixelRect.height * 0.5f + (world.y - eye.y) * pixelsPerUnit};
    }
};

class Renderer : public Component {
public:
    int sortingOrder = 0;
    BlendMode blendMode = BlendMode::Alpha;

    // Every enabled renderer on an active object, in creation order.
    static std::vector<Renderer*> all();

    // Among renderers of one sorting order, smaller queues draw first.
    virtual int renderQueue() const { return 3000; }

    bool hosted() const { return m_Hosted; }
    void SetHosted(bool hosted) { m_Hosted = hosted; }

protected:
    friend class RenderSystem;
    void OnEnable() override;
    void OnDisable() override;

    // Appends this renderer's items for one camera.
    virtual void Emit(DrawList& list, const RenderView& view) const = 0;
    // Starts an item with the fields every renderer shares.
    DrawItem& BeginItem(DrawList& list, DrawKind kind, const RenderView& view, const Sprite* sprite,
                        const Color& tint) const;
    // Appends a textured quad with the sprite's UVs; corners in world space,
    // counter-clockwise from the bottom-left.
    static void AddQuad(DrawList& list, const RenderView& view, const Vector3 corners[4], const Sprite* sprite,
                        const Color& color, bool flipX = false, bool flipY = false);
    // UV of a point of the sprite: u, v in 0..1 from the sprite's bottom-left.
    static Vector2 SpriteUv(const Sprite* sprite, float u, float v);

private:
    bool m_Hosted = false;
};

}  // namespace engine
