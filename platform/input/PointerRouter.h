// PointerRouter: which object a pointer is over. Installed as the engine's hit test
// (InputEvents::SetHitTest) when the first collider is enabled, so touches and mouse
// presses reach the pointer hooks of the nearest collider under the pointer.
//
// Cameras are asked from the highest depth down (the UI camera, drawn last, first: UI
// before world). For a camera whose viewport holds the point, the candidates are the
// enabled colliders on active objects of a layer the camera sees that contain the point in
// world space. Colliders of UI widgets (those the hit-order hook ranks, platform/ui) come
// first, in drawing order from the top: the highest panel depth, then the highest widget
// depth, then the one created last; the other colliders follow, nearest first: the
// smallest world z, then the one created last. A widget's collider is not hit where a
// clipping panel around it cuts it away (rows of a scroll list outside its window). The first camera with a candidate decides;
// otherwise nothing is hit.
//
// Blockers (the popup dimmer, the booster blocker, the tutorial overlay) are UI colliders
// that stop every touch to what lies beneath them, in their own camera and in every camera
// below, board pieces included. The one exception is an object raised in front of the
// blocker: a candidate, in any camera, whose world z is smaller than the blocker's still
// receives the touch (the nearest such one, cameras in the usual order).
#pragma once
#include <functional>

#include "platform/core/Math.h"

namespace engine {

class Camera;
class Collider2D;
class GameObject;

// Where a collider stands in the UI's drawing order.
struct HitRank {
    bool ui = false;      // ranked by panel and widget depth; otherwise by z
    int panelDepth = 0;
    int widgetDepth = 0;
    bool blocker = false;
    bool clipped = false;  // the point lies outside a clip window around it: not hit
};

class PointerRouter {
public:
    // Sets the engine's hit test to HitTest. Idempotent.
    static void Install();
    static void Uninstall();

    static GameObject* HitTest(const Vector2& screenPosition);
    // The collider hit, and the camera through which it was hit.
    static Collider2D* ColliderAt(const Vector2& screenPosition, Camera** via = nullptr);

    // The UI toolkit ranks its widgets' colliders (and says when the point, in world space,
    // lies outside the clip window of a scroll list around them); without a hook every
    // collider is ranked by z alone. Returns the previous hook.
    using RankHook = std::function<HitRank(const Collider2D&, const Vector2& world)>;
    static RankHook SetRankHook(RankHook hook);
};

}  // namespace engine
