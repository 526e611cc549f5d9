// What the level editor reads of the keyboard and the mouse: Left Ctrl held, the key O
// pressed this frame, the wheel's notches this frame (positive turned away from the user,
// "up"), and the button and click count of a pointer event. The scene sets the engine's
// input; tests set their own.
#pragma once
#include "editor/EditorTypes.h"
#include "platform/core/InputEvents.h"

class EditorInput {
public:
    virtual ~EditorInput() = default;
    virtual bool LeftControlHeld() const { return false; }
    virtual bool ReverseKeyDown() const { return false; }
    virtual float WheelNotches() const { return 0.0f; }

    // The button of the press a pointer event belongs to, and its click count (1 single,
    // 2 double).
    virtual MouseButton ButtonOf(const engine::PointerEvent& e) const { return MouseButton::Left; }
    virtual int ClickCountOf(const engine::PointerEvent& e) const { return 1; }

    // The input the editor reads now (never null).
    static EditorInput& Current();
    // Replaces it (null: back to the default); the caller keeps ownership.
    static void Set(EditorInput* input);
};
