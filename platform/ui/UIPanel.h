// UIPanel: draws the widgets below it (UIWidget.h), in widget depth order, as one renderer of
// the world (platform/render): a panel's depth is its renderer's sorting order, so panels of
// higher depth draw over lower ones and over the world's renderers of lower order. A panel
// inside a panel draws its own widgets; the outer one stops at it.
//
//   auto* panel = popup->AddComponent<engine::UIPanel>();
//   panel->SetDepth(12);                          // settable at run time
//   panel->clipping = engine::UIClipping::SoftClip;
//   panel->SetClipRegion({0, 0}, {600, 400});     // panel space, virtual pixels
//   panel->clipSoftness = {20, 20};               // edges fade over 20 pixels
//
// Clipping: with SoftClip nothing of the widgets shows outside the clip rectangle, and
// within clipSoftness of its edges their alpha falls to zero towards the edge. Sprites are
// cut exactly; a label line is cut by the rectangle and faded by where its anchor lies.
// The rectangle is taken as axis-aligned on screen (panels are not rotated).
//
// A widget may stand in for a world renderer (UIRendererWidget: a particle system inside a
// popup): the panel draws that renderer in the widget's place, cut by the clip rectangle
// and faded with the widget's alpha.
#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class UIWidget;

enum class UIClipping { None = 0, SoftClip = 1 };

class UIPanel : public Renderer {
public:
    float alpha = 1.0f;
    // The render queue of the panel's first draw; renderers of the panel's sorting order
    // with a higher queue draw over it (Material.h).
    int startingRenderQueue = 3000;
    UIClipping clipping = UIClipping::None;
    Vector2 clipCenter;
    Vector2 clipSize = Vector2(100.0f, 100.0f);
    Vector2 clipSoftness;

    int depth() const { return sortingOrder; }
    void SetDepth(int depth) { sortingOrder = depth; }
    void SetClipRegion(const Vector2& center, const Vector2& size) {
        clipCenter = center;
        clipSize = size;
    }
    // The clip rectangle in the panel's own space.
    Rect clipRect() const;

    // The widgets this panel draws, in drawing order (active and enabled ones).
    std::vector<UIWidget*> DrawOrder() const;
    // Geometry is rebuilt every frame, so there is nothing to rebuild; kept for callers that
    // change a widget's look and ask for it.
    void RebuildAllDrawCalls() {}

    int renderQueue() const override { return startingRenderQueue; }

protected:
    void Emit(DrawList& list, const RenderView& view) const override;

private:
    struct Context;
};

}  // namespace engine
