// SdlInput: turns SDL events into the engine's input events (InputEvents.h).
//
// - The left mouse button and the first finger on a touch screen are pointer 0: press,
//   move, release, at positions converted from the window to engine screen pixels through
//   the window's logical size. Further fingers are ignored (one touch at a time reaches
//   the game); mouse moves without a press go out as hover moves.
// - Escape (and the Android back key) is the back key: one event per press, key repeats
//   are ignored.
// - Minimising the window or losing focus sends pause; restoring it or regaining focus
//   sends resume (the engine ignores a repeated pause or resume). The same for Android's
//   background and foreground.
// - Closing the window (or a quit request) asks the engine to quit.
#pragma once

union SDL_Event;

namespace engine {

class Window;

class SdlInput {
public:
    explicit SdlInput(const Window* window) : m_Window(window) {}

    // Handles one event; false when the event means nothing to the game.
    bool Handle(const SDL_Event& e);
    // Handles every pending SDL event.
    void PumpEvents();

private:
    const Window* m_Window;
    long long m_Finger = -1;  // the finger acting as pointer 0, -1 when none
    bool m_MouseDown = false;
};

}  // namespace engine
