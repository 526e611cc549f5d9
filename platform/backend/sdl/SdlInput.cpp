#include "platform/backend/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include "platform/backend/sdl/Window.h"
#include "platform/core/Engine.h"
#include "platform/core/InputEvents.h"

namespace engine {

namespace {
void Post(InputEventType type, const Vector2& at = {}) { InputEvents::PostPointer(type, at, 0); }
void PostPlain(InputEventType type) {
    InputEvent e;
    e.type = type;
    InputEvents::Post(e);
}
}  // namespace

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Engine::Quit();
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            PostPlain(InputEventType::Pause);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            PostPlain(InputEventType::Resume);
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    PostPlain(InputEventType::Pause);
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    PostPlain(InputEventType::Resume);
                    return true;
                case SDL_WINDOWEVENT_CLOSE:
                    Engine::Quit();
                    return true;
                default:
                    return false;
            }
        case SDL_KEYDOWN:
            if (e.key.repeat) return false;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                PostPlain(InputEventType::BackKey);
                return true;
            }
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m_Finger >= 0) return false;
            m_MouseDown = true;
            Post(InputEventType::PointerDown, m_Window->WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || m_Finger >= 0) return false;
            Post(InputEventType::PointerMove, m_Window->WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m_MouseDown) return false;
            m_MouseDown = false;
            Post(InputEventType::PointerUp, m_Window->WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_FINGERDOWN:
            if (m_Finger >= 0 || m_MouseDown) return false;
            m_Finger = static_cast<long long>(e.tfinger.fingerId);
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

void SdlInput::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

}  // namespace engine
