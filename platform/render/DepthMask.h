// DepthMask: a rectangle that hides what lies just behind it. From its object's position (the
// rectangle's bottom-left corner) it covers `size` in the object's scaled units; whatever a
// camera that sees the mask's layer draws there from a renderer lying behind the mask (a
// larger world z) by no more than `reach` is cut away, so only the parts outside the
// rectangle are drawn. Renderers in front of it, or further behind than reach, are not
// touched. The board uses masks where pieces must not show: over holes, and where new
// pieces wait outside the board before they fall in.
//
//   auto* mask = go->AddComponent<DepthMask>();
//   mask->size = {0.72f, 0.72f};
//   mask->reach = 0.1f;
//
// Masks are axis-aligned (rotation is ignored). Text is never cut. `depth` is a value set on
// a template for whoever places the mask (a hole puts its mask depth / 2 deep).
#pragma once
#include <limits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class DrawList;
struct RenderView;

class DepthMask : public Component {
public:
    Vector2 size{1.0f, 1.0f};
    float depth = 0.0f;
    float reach = std::numeric_limits<float>::infinity();

    // Every enabled mask on an active object, in creation order.
    static std::vector<DepthMask*> all();

    // A mask as one camera sees it: the screen rectangle and the world z range it hides.
    struct OnScreen {
        Rect rect;
        float zFrom = 0.0f;
        float zTo = 0.0f;
    };
    // The masks the view's camera sees.
    static std::vector<OnScreen> ForView(const RenderView& view);
    // Cuts the masked parts out of the items from firstItem on (the last ones of the list);
    // an item left with nothing to draw is removed.
    static void Apply(DrawList& list, std::size_t firstItem, const std::vector<OnScreen>& masks);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
