// UISystem: the UI toolkit's frame work and its place in the engine. Installed by the
// first widget, root or anchor that is enabled; it stays installed for the run.
//
// Layout pass, after LateUpdate and before the frame is drawn (and on demand with
// LayoutNow, for code that reads world positions of UI objects before the first frame):
//   1. every UIRoot sets its scale and place for its camera;
//   2. every UIAnchor pins its object to the screen;
//   3. every UIGrid that was asked to reposition does so;
//   4. every widget's click area follows its rectangle.
//
// It also ranks the click areas of widgets for the pointer router: by panel depth, then
// widget depth, with UIBlocker marking blockers; a click area is not hit outside the clip
// rectangle of any clipping panel at or above it (PointerRouter.h).
#pragma once
#include "platform/core/Math.h"
#include "platform/input/PointerRouter.h"

namespace engine {

class Camera;
class Collider2D;
class GameObject;

class UISystem {
public:
    static void Install();
    static void LayoutNow();
    static HitRank Rank(const Collider2D& collider, const Vector2& world);
    // The camera that draws an object's layer: the enabled one of highest depth whose
    // culling mask holds it.
    static Camera* CameraFor(const GameObject* go);
    // A camera's worldRect(). While anchors are placed it is worked out once per camera,
    // until an anchor moves an object (which may carry a camera).
    static Rect WorldRectOf(const Camera* cam);
    // An anchor moved its object during the layout pass.
    static void NoteAnchorMoved();
};

}  // namespace engine
