// Input as the engine sees it: pointer (touch or mouse) events at screen positions, the
// back key, and application pause/resume. A backend posts events at any time; the engine
// delivers them in the input phase of the next frame (see Engine.h for the frame order).
//
// Pointer routing: each pointer event finds its object through the hit-test hook (set by
// platform/input: nearest collider, UI before world), or goes straight to the event's
// target when one is given (scripted touches in tests). The object's enabled components
// then get, in this order:
//   down:  OnPointerExit (previous hover), OnPointerEnter (new hover), OnPointerDown
//   move:  OnPointerExit/OnPointerEnter when the hovered object changes, then
//          OnPointerDrag on the object where the press began, while pressed
//   up:    OnPointerUp on the object where the press began (wherever the pointer is),
//          then OnPointerClick on it when the pointer is still over it, or else
//          OnPointerDrop on the object under the release (e.pressed: what was dragged)
// Listeners see every event first; one that returns true consumes it (no routing).
// Pause/resume calls OnApplicationPause(true/false) on every enabled component of active
// objects, in registration order; a repeated pause (or resume) is ignored.
#pragma once
#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;

enum class InputEventType { PointerDown, PointerMove, PointerUp, BackKey, Pause, Resume };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    Vector2 screenPosition;   // pixels, origin at the bottom left
    int pointerId = 0;
    // When set, the pointer is taken to be over this object (no hit test).
    Ref<GameObject> target;
    bool direct = false;
};

// What a component's pointer hook receives.
struct PointerEvent {
    Vector2 screenPosition;
    Vector2 delta;                   // since the previous event of this pointer
    int pointerId = 0;
    GameObject* pressed = nullptr;   // where the current press began (null when none)
    GameObject* over = nullptr;      // what the pointer is over now (null when nothing)
};

enum class PointerHook { Down, Up, Click, Drag, Enter, Exit, Drop };

class InputEvents {
public:
    static void Post(const InputEvent& e);
    // Convenience posts.
    static void PostPointer(InputEventType type, Vector2 screenPosition, int pointerId = 0);
    static void PostPointerOn(InputEventType type, GameObject* target, Vector2 screenPosition = {}, int pointerId = 0);

    using HitTest = std::function<GameObject*(const Vector2& screenPosition)>;
    // Replaces the hit test; the returned function is the previous one. Without one, a
    // pointer event without a target is over nothing.
    static HitTest SetHitTest(HitTest fn);

    using Listener = std::function<bool(const InputEvent&)>;
    static int AddListener(Listener fn);
    static void RemoveListener(int id);

    // Calls one pointer hook on every enabled component of an active object.
    static void Send(GameObject* obj, PointerHook hook, const PointerEvent& e);

    // State as of this frame's input phase.
    static Vector2 pointerPosition();
    static bool pointerHeld();            // pointer 0 is pressed
    static bool pointerDownThisFrame();
    static bool pointerUpThisFrame();
    static bool backKeyDown();            // the back key went down this frame
    static bool paused();                 // the application is paused
    static GameObject* pressedObject(int pointerId = 0);
    static GameObject* hoveredObject(int pointerId = 0);

    // Engine phase: delivers the queued events. Reset (at engine shutdown): forgets the
    // queue and the pointer, back-key and pause state; the hit test and listeners stay.
    static void Dispatch();
    static void Reset();
};

}  // namespace engine
