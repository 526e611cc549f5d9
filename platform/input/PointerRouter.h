// PointerRouter: which object a pointer is over. Installed as the engine's hit test
// (InputEvents::SetHitTest) when the first collider is enabled, so touches and mouse
// presses reach the pointer hooks of the nearest collider under the pointer.
//
// Cameras are asked from the highest depth down (the UI camera, drawn last, first: UI
// before world). For a camera whose viewport holds the point, the candidates are the
// enabled colliders on active objects of a layer the camera sees that contain the point in
// world space; the nearest wins: the smallest world z (nearest the camera), then the one
// created last. The first camera with a candidate decides; otherwise nothing is hit.
#pragma once
#include "platform/core/Math.h"

namespace engine {

class Camera;
class Collider2D;
class GameObject;

class PointerRouter {
public:
    // Sets the engine's hit test to HitTest. Idempotent.
    static void Install();
    static void Uninstall();

    static GameObject* HitTest(const Vector2& screenPosition);
    // The collider hit, and the camera through which it was hit.
    static Collider2D* ColliderAt(const Vector2& screenPosition, Camera** via = nullptr);
};

}  // namespace engine
