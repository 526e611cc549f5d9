// SdlInput: turns SDL events into the engine's input events (InputEvents.h).
//
// - The mouse and the first finger on a touch screen are pointer 0: press, move, release,
//   at positions converted from the window to engine screen pixels through the window's
//   logical size. The mouse presses with its left, right or middle button, one button at a
//   time (a second button pressed while one is held is ignored until that one is up); a
//   finger is the left button. Further fingers are ignored (one touch at a time reaches
//   the game); mouse moves without a press go out as hover moves, and the mouse leaving
//   the window as a move off the screen (so what it hovered gets its exit).
// - The mouse wheel goes out at the mouse's position, in notches (fractions on precise
//   wheels and touch pads), positive when turned away from the user whatever the system's
//   "natural scrolling" setting.
// - Keys go out by their place on the keyboard (KeyCode.h), repeats marked; text typed and
//   the input method's composition (Korean, Japanese, Chinese) go out as text events. The
//   platform's text input (input method, on-screen keyboard) is on only while a text field
//   wants it (InputEvents::StartTextInput), with the candidate window near the field.
// - Escape (and the Android back key) is the back key: one event per press, key repeats
//   are ignored. Escape also goes out as a key.
// - Minimising the window or losing focus sends pause; restoring it or regaining focus
//   sends resume (the engine ignores a repeated pause or resume). Focus changes also go
//   out as focus events. The same for Android's background and foreground.
// - Closing the window (or a quit request) asks the engine to quit.
#pragma once

#include "platform/core/Math.h"

union SDL_Event;

namespace engine {

class Window;

class SdlInput {
public:
    explicit SdlInput(const Window* window);

    // Handles one event; false when the event means nothing to the game.
    bool Handle(const SDL_Event& e);
    // Turns the platform's text input on or off as the game wants it, then handles every
    // pending SDL event.
    void PumpEvents();
    // The text-input part of PumpEvents alone.
    void SyncTextInput();

private:
    const Window* m_Window;
    long long m_Finger = -1;  // the finger acting as pointer 0, -1 when none
    int m_MouseButton = -1;   // the SDL button held, -1 when none
    bool m_TextInput = false;
    Rect m_TextRect;
};

}  // namespace engine
