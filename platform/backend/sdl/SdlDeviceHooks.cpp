/*
 * Lends the window to ScreenCapture and Application for as long as the object lives, and follows
 * DisplaySettings by polling. A generation number tells whether any setting changed, and two
 * remembered values tell which SDL call that change needs, so a frame without changes costs one
 * comparison.
 */
#include "platform/backend/sdl/SdlDeviceHooks.h"

#include <SDL2/SDL.h>

#include <string>

#include "platform/backend/sdl/SdlScreenReader.h"
#include "platform/backend/sdl/Window.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/DisplaySettings.h"

namespace engine {

SdlDeviceHooks::SdlDeviceHooks(Window& window) : m_Window(window), m_Reader(std::make_shared<SdlScreenReader>(&window)) {
    ScreenCapture::SetReader(m_Reader);
    Application::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    // The window opens as the defaults say (vsync where the renderer can, windowed).
    m_VSync = 1;
    m_FullScreen = 0;
    // The complement differs from the present generation, so the first ApplyDisplaySettings also
    // looks at settings made before this object existed.
    m_Applied = ~DisplaySettings::generation();
}

SdlDeviceHooks::~SdlDeviceHooks() {
    // Another reader may have been installed since; that one stays.
    if (ScreenCapture::reader() == m_Reader.get()) ScreenCapture::SetReader(nullptr);
    Application::SetUrlOpener({});
}

void SdlDeviceHooks::ApplyDisplaySettings() {
    if (m_Applied == DisplaySettings::generation()) return;
    m_Applied = DisplaySettings::generation();
    const int vsync = DisplaySettings::vSyncCount() > 0 ? 1 : 0;
    if (vsync != m_VSync && m_Window.sdlRenderer()) {
        // Remembered even if SDL refuses, so a refusal is logged once per change of the setting.
        m_VSync = vsync;
        if (SDL_RenderSetVSync(m_Window.sdlRenderer(), vsync) != 0) {
            Log::Info(std::string("display: this renderer keeps its vertical sync: ") + SDL_GetError());
        }
    }
    const int full = DisplaySettings::fullScreen() ? 1 : 0;
    if (full != m_FullScreen && m_Window.sdlWindow()) {
        m_FullScreen = full;
        if (SDL_SetWindowFullscreen(m_Window.sdlWindow(), full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Warning(std::string("display: full screen cannot be changed: ") + SDL_GetError());
        }
    }
}

}  // namespace engine
