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
#include <cstddef>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/input/PointerRouter.h"

namespace engine {

class Camera;
class Collider2D;

namespace detail {
// While roots and anchors are placed, which enables no camera and changes none's layers or
// depth, the top camera of each layer is looked up once.
struct UICameraMemo {
    bool on = false;
    std::uint32_t known = 0;
    Camera* top[32] = {};
};
inline UICameraMemo g_UICameraMemo;

// While anchors are placed, the world rectangles of the cameras they use. Placing an
// anchor changes nothing a camera's rectangle depends on but the position of the anchor's
// own object, so the rectangles hold until an anchor moves one.
struct UIRectMemo {
    bool on = false;
    std::size_t count = 0;
    const Camera* cam[4] = {};
    Rect rect[4];
};
inline UIRectMemo g_UIRectMemo;
}  // namespace detail

// The layout pass asks for cameras and their rectangles several times a frame: what the
// memos above already hold is answered in line.
class UISystem {
public:
    static void Install();
    static void LayoutNow();
    static HitRank Rank(const Collider2D& collider, const Vector2& world);
    // The camera that draws an object's layer: the enabled one of highest depth whose
    // culling mask holds it.
    static Camera* CameraFor(const GameObject* go) {
        if (go == nullptr) return nullptr;
        const int layer = go->layer();
        const detail::UICameraMemo& m = detail::g_UICameraMemo;
        if (m.on && layer >= 0 && layer < 32 && (m.known & (1u << layer)) != 0) return m.top[layer];
        return LookUpCamera(layer);
    }
    // A camera's worldRect(). While anchors are placed it is worked out once per camera,
    // until an anchor moves an object (which may carry a camera).
    static Rect WorldRectOf(const Camera* cam) {
        const detail::UIRectMemo& m = detail::g_UIRectMemo;
        if (m.on) {
            for (std::size_t i = 0; i < m.count; ++i) {
                if (m.cam[i] == cam) return m.rect[i];
            }
        }
        return WorkOutRect(cam);
    }
    // An anchor moved its object during the layout pass.
    static void NoteAnchorMoved() { detail::g_UIRectMemo.count = 0; }

private:
    static Camera* LookUpCamera(int layer);
    static Rect WorkOutRect(const Camera* cam);
};

}  // namespace engine
