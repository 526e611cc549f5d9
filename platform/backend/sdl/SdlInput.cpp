/*
 * Takes SDL events from the queue and posts their meaning to InputEvents, or asks Engine to quit.
 * PumpEvents first brings SDL's text input in line with what the game wants, then passes each
 * waiting event to Handle. Mouse and touch share one pointer, so Handle remembers which button or
 * finger holds the press and turns the others away until it ends. Positions pass through the
 * Window, which converts between window and engine screen coordinates.
 */
#include "platform/backend/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include "platform/backend/sdl/Window.h"
#include "platform/core/Engine.h"
#include "platform/core/InputEvents.h"

namespace engine {

namespace {

// Moves and touches give no button and so go out with the default, Left.
void Post(InputEventType type, const Vector2& at, PointerButton button = PointerButton::Left) {
    InputEvents::PostPointer(type, at, 0, button);
}

// On false, as for a mouse's side buttons, out is left unset, so test the result before using it.
bool ButtonOf(Uint8 sdl, PointerButton& out) {
    switch (sdl) {
        case SDL_BUTTON_LEFT: out = PointerButton::Left; return true;
        case SDL_BUTTON_RIGHT: out = PointerButton::Right; return true;
        case SDL_BUTTON_MIDDLE: out = PointerButton::Middle; return true;
        default: return false;
    }
}

// Scancodes name a place, not a letter: on a French keyboard the key marked A sits at
// SDL_SCANCODE_Q and gives KeyCode::Q. The three ranges work by offset, so KeyCode must keep A to
// Z, Alpha1 to Alpha9 and F1 to F12 in unbroken runs; SDL_SCANCODE_D, for instance, is 3 past A
// and gives KeyCode::A + 3.
KeyCode KeyOf(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
    }
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    }
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    }
    switch (sc) {
        // SDL numbers 0 after 9, outside the range above, so it needs a case of its own.
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_INSERT: return KeyCode::Insert;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_COMMA: return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD: return KeyCode::Period;
        case SDL_SCANCODE_SLASH: return KeyCode::Slash;
        default: return KeyCode::None;
    }
}

// Far off any screen: what the pointer hovered gets its exit.
constexpr float kOffScreen = -100000.0f;

}  // namespace

// The window is not owned and must outlive this object. Stopping text input here also makes SDL
// agree with m_TextInput, which starts false.
SdlInput::SdlInput(const Window* window) : m_Window(window) {
    // SDL starts with text input on; the game wants it only while a text field is selected,
    // so that keys reach the game and no input method window shows otherwise.
    SDL_StopTextInput();
}

// At most one of m_MouseButton and m_Finger is set at a time, because either kind of press is
// refused while the other is held. Each accepted press thus gets its own PointerUp before another
// PointerDown can go out.
bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Engine::Quit();
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            InputEvents::PostPlain(InputEventType::Pause);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            InputEvents::PostPlain(InputEventType::Resume);
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    InputEvents::PostPlain(InputEventType::Pause);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    InputEvents::PostPlain(InputEventType::Pause);
                    InputEvents::PostPlain(InputEventType::FocusLost);
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                    InputEvents::PostPlain(InputEventType::Resume);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    InputEvents::PostPlain(InputEventType::Resume);
                    InputEvents::PostPlain(InputEventType::FocusGained);
                    return true;
                case SDL_WINDOWEVENT_LEAVE:
                    // A drag may leave the window and come back, so a held pointer must not jump
                    // to kOffScreen.
                    if (m_MouseButton >= 0 || m_Finger >= 0) return false;
                    Post(InputEventType::PointerMove, {kOffScreen, kOffScreen});
                    return true;
                case SDL_WINDOWEVENT_CLOSE:
                    Engine::Quit();
                    return true;
                default:
                    return false;
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            bool used = false;
            // Holding Escape posts one BackKey, then a key event for the press and for each
            // repeat. The Android back key has no entry in KeyOf, so it posts BackKey alone and
            // its release counts as unused.
            if (down && !e.key.repeat &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
                InputEvents::PostPlain(InputEventType::BackKey);
                used = true;
            }
            const KeyCode key = KeyOf(e.key.keysym.scancode);
            if (key != KeyCode::None) {
                InputEvents::PostKey(key, down, e.key.repeat != 0);
                used = true;
            }
            return used;
        }
        case SDL_TEXTINPUT:
            InputEvents::PostText(e.text.text);
            return true;
        case SDL_TEXTEDITING:
            InputEvents::PostComposition(e.edit.text, e.edit.start);
            return true;
        case SDL_MOUSEBUTTONDOWN: {
            PointerButton button;
            // SDL can send a mouse copy of a touch, marked SDL_TOUCH_MOUSEID. The finger events
            // already cover it, and taking both would handle one touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || m_Finger >= 0 || m_MouseButton >= 0 ||
                !ButtonOf(e.button.button, button)) {
                return false;
            }
            // The raw SDL number is kept for matching the release. With left (1) held, a right
            // press (3) is refused here and its release fails the comparison below, so the left
            // press goes on undisturbed.
            m_MouseButton = e.button.button;
            Post(InputEventType::PointerDown,
                 m_Window->WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), button);
            return true;
        }
        case SDL_MOUSEMOTION:
            // A held mouse button makes no difference: the same event serves for dragging and
            // hovering.
            if (e.motion.which == SDL_TOUCH_MOUSEID || m_Finger >= 0) return false;
            Post(InputEventType::PointerMove,
                 m_Window->WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP: {
            PointerButton button;
            // With no press under way m_MouseButton is -1, which equals no SDL button number, so a
            // stray release is dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != m_MouseButton ||
                !ButtonOf(e.button.button, button)) {
                return false;
            }
            m_MouseButton = -1;
            Post(InputEventType::PointerUp,
                 m_Window->WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), button);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
#if SDL_VERSION_ATLEAST(2, 0, 18)
            float notches = e.wheel.preciseY;
#else
            float notches = static_cast<float>(e.wheel.y);
#endif
            // Under natural scrolling SDL reports the amount negated and marks it flipped: -1.5
            // becomes 1.5 here.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            // A purely sideways scroll has no vertical part and is not posted.
            if (notches == 0.0f) return false;
            int x = 0, y = 0;
            // Gives the mouse position SDL last recorded, in the same window coordinates as the
            // button events.
            SDL_GetMouseState(&x, &y);
            InputEvents::PostScroll(m_Window->WindowToScreen(static_cast<float>(x), static_cast<float>(y)), notches);
            return true;
        }
        case SDL_FINGERDOWN:
            // The first finger down holds the press by its id. When it lifts, a second finger
            // still resting on the screen does not take over, since its own SDL_FINGERDOWN was
            // refused; the next press needs a new touch.
            if (m_Finger >= 0 || m_MouseButton >= 0) return false;
            m_Finger = static_cast<long long>(e.tfinger.fingerId);
            // SDL gives touches as fractions of the window, 0 to 1, hence TouchToScreen and not
            // WindowToScreen.
            Post(InputEventType::PointerDown, m_Window->TouchToScreen(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (static_cast<long long>(e.tfinger.fingerId) != m_Finger) return false;
            Post(InputEventType::PointerMove, m_Window->TouchToScreen(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (static_cast<long long>(e.tfinger.fingerId) != m_Finger) return false;
            m_Finger = -1;
            Post(InputEventType::PointerUp, m_Window->TouchToScreen(e.tfinger.x, e.tfinger.y));
            return true;
        default:
            return false;
    }
}

// Compares the game's wish with what SDL was last told, so it can run each frame and calls SDL
// only on a change.
void SdlInput::SyncTextInput() {
    const bool want = InputEvents::textInputWanted();
    if (want != m_TextInput) {
        m_TextInput = want;
        if (want) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
        // Forgets the last place, so that a field opened later at the same spot has its rectangle
        // sent again.
        m_TextRect = Rect();
    }
    if (!want) return;
    const Rect r = InputEvents::textInputRect();
    if (r == m_TextRect) return;
    m_TextRect = r;
    // The field's top-left corner and size in window points.
    const Vector2 a = m_Window->ScreenToWindow({r.xMin(), r.yMax()});
    // Engine y grows upwards and window y downwards, so the bottom right corner is (xMax, yMin).
    // If the two corners map to (100, 50) and (300, 90), SDL gets a rectangle at 100, 50 of size
    // 200 by 40.
    const Vector2 b = m_Window->ScreenToWindow({r.xMax(), r.yMin()});
    SDL_Rect sr{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x), static_cast<int>(b.y - a.y)};
    SDL_SetTextInputRect(&sr);
}

// Text input is settled once, before the events, so a wish that arises from handling them reaches
// SDL at the next call.
void SdlInput::PumpEvents() {
    SyncTextInput();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

}  // namespace engine
