// Input as the engine sees it: pointer (touch or mouse) events at screen positions with the
// mouse button, the mouse wheel, keys, typed and composed text, the back key, application
// pause/resume and window focus. A backend posts events at any time; the engine delivers
// them in the input phase of the next frame (see Engine.h for the frame order).
//
// Pointer routing: each pointer event finds its object through the hit-test hook (set by
// platform/input: nearest collider, UI before world), or goes straight to the event's
// target when one is given (scripted touches in tests). The object's enabled components
// then get, in this order:
//   down:  OnPointerExit (previous hover), OnPointerEnter (new hover), OnPointerDown;
//          then, for the left button, OnDragPress of the drag handler (PointerHandlers.h)
//   move:  OnPointerExit/OnPointerEnter when the hovered object changes, then
//          OnPointerDrag on the object where the press began, while pressed; then the drag
//          handler's OnBeginDrag once the pointer has moved dragThreshold pixels from where
//          the press began, and its OnDrag on every move after that
//   up:    OnPointerUp on the object where the press began (wherever the pointer is),
//          then OnPointerClick on it when the pointer is still over it, or else
//          OnPointerDrop on the object under the release (e.pressed: what was dragged);
//          then the drag handler's OnDragRelease
//   wheel: the scroll handler at or above the object under the pointer gets OnScroll
// Every pointer event carries the button of its press (a touch is the left button).
//
// Drags that start on a button inside a scroll view: when the drag handler is above the
// pressed object (a row button in a scroll view), the pressed object gets OnPointerUp as
// the drag begins and no click or drop afterwards, so dragging a list never presses what
// the drag started on.
//
// Click counts: a click on the same object with the same button within doubleClickTime
// seconds (real time) of a single click is a double (clickCount 2); the click after a
// double starts again at 1. So a double click is reported as a single, then one double,
// never as two singles.
//
// Listeners see every event first; one that returns true consumes it (no routing; a
// consumed release still ends the press and its drag). Pause/resume calls
// OnApplicationPause(true/false) and focus calls OnApplicationFocus(true/false) on every
// enabled component of active objects, in registration order; a repeated pause (or
// resume, focus gained, focus lost) is ignored.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/KeyCode.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    BackKey,
    Pause,
    Resume,
    Scroll,           // the mouse wheel at screenPosition
    KeyDown,          // key (repeat: the key is held and the platform repeats it)
    KeyUp,
    TextInput,        // text typed (committed), UTF-8
    TextComposition,  // the text being composed by the platform's input method (empty: none)
    FocusGained,
    FocusLost,
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    Vector2 screenPosition;   // pixels, origin at the bottom left
    int pointerId = 0;
    // When set, the pointer is taken to be over this object (no hit test).
    Ref<GameObject> target;
    bool direct = false;
    PointerButton button = PointerButton::Left;  // PointerDown, PointerUp
    float scroll = 0.0f;      // Scroll: wheel notches, positive when turned away from the user
    KeyCode key = KeyCode::None;
    bool repeat = false;      // KeyDown
    std::string text;         // TextInput, TextComposition
    int cursor = 0;           // TextComposition: the caret inside it, in characters
};

// What a component's pointer hook receives.
struct PointerEvent {
    Vector2 screenPosition;
    Vector2 delta;                   // since the previous event of this pointer
    int pointerId = 0;
    GameObject* pressed = nullptr;   // where the current press began (null when none)
    GameObject* over = nullptr;      // what the pointer is over now (null when nothing)
    PointerButton button = PointerButton::Left;  // the button of the press
    int clickCount = 0;              // OnPointerClick: 1 single, 2 double
    Vector2 pressPosition;           // where the current press began
    bool dragging = false;           // the press became a drag of the drag handler
    float scroll = 0.0f;             // OnScroll: wheel notches, positive away from the user
};

enum class PointerHook { Down, Up, Click, Drag, Enter, Exit, Drop };

class InputEvents {
public:
    static void Post(const InputEvent& e);
    // Convenience posts.
    static void PostPointer(InputEventType type, Vector2 screenPosition, int pointerId = 0,
                            PointerButton button = PointerButton::Left);
    static void PostPointerOn(InputEventType type, GameObject* target, Vector2 screenPosition = {}, int pointerId = 0,
                              PointerButton button = PointerButton::Left);
    static void PostScroll(Vector2 screenPosition, float notches, GameObject* target = nullptr);
    static void PostKey(KeyCode key, bool down, bool repeat = false);
    static void PostText(const std::string& utf8);
    static void PostComposition(const std::string& utf8, int cursor);
    static void PostPlain(InputEventType type);

    using HitTest = std::function<GameObject*(const Vector2& screenPosition)>;
    // Replaces the hit test; the returned function is the previous one. Without one, a
    // pointer event without a target is over nothing.
    static HitTest SetHitTest(HitTest fn);
    // The object under a screen point by the hit test (null without one).
    static GameObject* ObjectAt(const Vector2& screenPosition);

    using Listener = std::function<bool(const InputEvent&)>;
    static int AddListener(Listener fn);
    static void RemoveListener(int id);

    // Calls one pointer hook on every enabled component of an active object.
    static void Send(GameObject* obj, PointerHook hook, const PointerEvent& e);

    // Pointer state as of this frame's input phase.
    static Vector2 pointerPosition();
    static bool pointerHeld();            // pointer 0 is pressed
    static bool pointerDownThisFrame();
    static bool pointerUpThisFrame();
    static GameObject* pressedObject(int pointerId = 0);
    static GameObject* hoveredObject(int pointerId = 0);
    static PointerButton pressedButton(int pointerId = 0);
    // The pointer event whose hooks are being called (null outside them), for handlers
    // called by name that want its button or click count.
    static const PointerEvent* current();

    // Keys, wheel and text as of this frame's input phase.
    static bool GetKey(KeyCode key);       // held
    static bool GetKeyDown(KeyCode key);   // went down this frame
    static bool GetKeyUp(KeyCode key);     // went up this frame
    // Every key press of this frame in order, the platform's repeats of held keys included
    // (text fields use them for held Backspace and arrows).
    static const std::vector<KeyCode>& keysTyped();
    static float scrollDelta();            // wheel notches this frame
    static const std::string& inputString();        // text typed this frame
    static const std::string& compositionString();  // text being composed now
    static int compositionCursor();

    static bool backKeyDown();            // the back key went down this frame
    static bool paused();                 // the application is paused
    static bool hasFocus();               // the window has the keyboard focus

    // Text input for a selected text field: the window backend turns the platform's text
    // input on (input method with its candidate window near screenRect, on-screen keyboard)
    // while it is wanted, and off otherwise.
    static void StartTextInput(const Rect& screenRect);
    static void StopTextInput();
    static bool textInputWanted();
    static Rect textInputRect();

    // Pixels a press must move before it becomes a drag; seconds between the clicks of a
    // double click.
    static float dragThreshold();
    static void SetDragThreshold(float pixels);
    static float doubleClickTime();
    static void SetDoubleClickTime(float seconds);

    // Engine phase: delivers the queued events. Reset (at engine shutdown): forgets the
    // queue and the pointer, key, text, back-key, pause and focus state and restores the
    // default threshold and double-click time; the hit test and listeners stay.
    static void Dispatch();
    static void Reset();
};

}  // namespace engine
