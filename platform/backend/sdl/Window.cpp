/*
 * Opens an SDL window with a renderer and a canvas, passes draw lists to that canvas, and converts
 * points between the window and the logical screen. Open comes first: until it succeeds, Draw and
 * Present do nothing and SaveScreenshot returns false. The conversions ask SDL for the sizes,
 * viewport and scale on each call, so they follow a resized window without any stored state.
 */
#include "platform/backend/sdl/Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <string>

#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"

namespace engine {

Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& options) {
    // Reopening starts from nothing: this also shuts down SDL video if this object had started it,
    // and the check below then starts it again.
    Close();
    m_Options = options;
    // One bad side replaces both, so 500 x 0 becomes 720 x 1280 rather than a mix of the two
    // shapes.
    if (m_Options.logicalWidth <= 0 || m_Options.logicalHeight <= 0) {
        m_Options.logicalWidth = 720;
        m_Options.logicalHeight = 1280;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("Window: SDL video did not start: ") + SDL_GetError());
            return false;
        }
        m_StartedVideo = true;
    }
    // IMG_Init returns the formats that are ready. Missing PNG support is only logged, and the
    // window still opens.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Log::Warning(std::string("Window: SDL_image PNG support: ") + IMG_GetError());
    }
    // A forced software renderer presents straight to the window surface, not through a
    // hardware texture (which would load the GL stack for nothing).
    if (m_Options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_RENDER_LOGICAL_SIZE_MODE, "letterbox");
    // Mouse events from touches and touch events from the mouse would reach the game twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    int w = m_Options.windowWidth, h = m_Options.windowHeight;
    if (w <= 0 || h <= 0) {
        w = m_Options.logicalWidth;
        h = m_Options.logicalHeight;
        // A real desktop may be smaller than the picture; an offscreen one has no say.
        const char* driver = SDL_GetCurrentVideoDriver();
        bool virtualDisplay = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
        SDL_Rect usable;
        if (!virtualDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            // Leave room for the title bar; keep the aspect.
            float fit = std::min(1.0f, std::min(usable.w / static_cast<float>(w), (usable.h - 40) / static_cast<float>(h)));
            // A usable area of 1920 x 1040 gives fit = 1000 / 1280 = 0.78125, so 720 x 1280 opens
            // as 562 x 1000. At 0.1 or below the size is left unfitted, which also covers an area
            // lower than the 40 pixels kept for the title bar.
            if (fit > 0.1f && fit < 1.0f) {
                w = static_cast<int>(w * fit);
                h = static_cast<int>(h * fit);
            }
        }
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (m_Options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= m_Options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    m_Window = SDL_CreateWindow(m_Options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!m_Window) {
        Log::Error(std::string("Window: cannot open the window: ") + SDL_GetError());
        Close();
        return false;
    }
    if (!m_Options.software) {
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    // Read between the two attempts: a null renderer here means that software was asked for or
    // that the accelerated one could not be created.
    m_Software = m_Renderer == nullptr;
    if (!m_Renderer) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_Renderer) {
        Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_RenderSetLogicalSize(m_Renderer, m_Options.logicalWidth, m_Options.logicalHeight);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_Renderer, &info) == 0) {
        Log::Info(std::string("Window: renderer ") + info.name + ", " + std::to_string(w) + "x" + std::to_string(h));
    }
    m_Canvas = new SdlCanvas(m_Renderer);
    // If the query above failed, info is still all zero and m_Software alone decides.
    m_Canvas->SetSnapToPixels(m_Software || (info.flags & SDL_RENDERER_SOFTWARE) != 0);
    return true;
}

void Window::Close() {
    // Taken down in the reverse order of creation, since the canvas was built on the renderer and
    // the renderer on the window. Each pointer is nulled, so calling Close again, as the
    // destructor does after a failed Open, has no effect.
    delete m_Canvas;
    m_Canvas = nullptr;
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    m_Renderer = nullptr;
    if (m_Window) SDL_DestroyWindow(m_Window);
    m_Window = nullptr;
    // Video that was already running when Open was called is left running.
    if (m_StartedVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        m_StartedVideo = false;
    }
}

void Window::Draw(const DrawList& list) {
    if (!m_Canvas) return;
    m_Canvas->Draw(list);
}

void Window::Present(const DrawList& list) {
    if (!m_Canvas) return;
    m_Canvas->Draw(list);
    SDL_RenderPresent(m_Renderer);
}

bool Window::SaveScreenshot(const std::string& pngPath) {
    if (!m_Renderer) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_Renderer, &w, &h) != 0) return false;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return false;
    // Read the whole output, letterbox included: with the logical size switched off the
    // viewport is the whole output at scale 1.
    SDL_RenderSetLogicalSize(m_Renderer, 0, 0);
    bool ok = SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surf->pixels, surf->pitch) == 0;
    // Restored even when the read failed; otherwise later frames would be drawn at scale 1 without
    // the letterbox.
    SDL_RenderSetLogicalSize(m_Renderer, m_Options.logicalWidth, m_Options.logicalHeight);
    if (ok) ok = IMG_SavePNG(surf, pngPath.c_str()) == 0;
    if (!ok) Log::Error("Window: cannot write the screenshot " + pngPath + ": " + SDL_GetError());
    SDL_FreeSurface(surf);
    return ok;
}

Vector2 Window::WindowToScreen(float windowX, float windowY) const {
    float lx = windowX, ly = windowY;
    if (m_Renderer) {
        // Window pixels are in points; the renderer may have more pixels (high DPI).
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(m_Window, &ww, &wh);
        SDL_GetRendererOutputSize(m_Renderer, &ow, &oh);
        if (ww > 0 && wh > 0) {
            windowX *= static_cast<float>(ow) / ww;
            windowY *= static_cast<float>(oh) / wh;
        }
        SDL_Rect vp;
        SDL_RenderGetViewport(m_Renderer, &vp);
        float sx = 1, sy = 1;
        SDL_RenderGetScale(m_Renderer, &sx, &sy);
        // SDL reports the viewport in scaled units, so the offset comes off after the division.
        // With a 2000 x 2560 output and a 720 x 1280 logical size, the scale is 2 and vp.x is 140,
        // so x = 300 gives 300 / 2 - 140 = 10. A point on the black bars lands outside the logical
        // range.
        lx = windowX / sx - vp.x;
        ly = windowY / sy - vp.y;
    }
    return {lx, static_cast<float>(m_Options.logicalHeight) - ly};
}

Vector2 Window::ScreenToWindow(const Vector2& screen) const {
    float wx = screen.x, wy = static_cast<float>(m_Options.logicalHeight) - screen.y;
    if (m_Renderer) {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(m_Window, &ww, &wh);
        SDL_GetRendererOutputSize(m_Renderer, &ow, &oh);
        SDL_Rect vp;
        SDL_RenderGetViewport(m_Renderer, &vp);
        float sx = 1, sy = 1;
        SDL_RenderGetScale(m_Renderer, &sx, &sy);
        // The steps of WindowToScreen undone in reverse, offset first and then scale: (10 + 140) *
        // 2 = 300.
        wx = (wx + static_cast<float>(vp.x)) * sx;
        wy = (wy + static_cast<float>(vp.y)) * sy;
        if (ow > 0 && oh > 0) {
            wx *= static_cast<float>(ww) / ow;
            wy *= static_cast<float>(wh) / oh;
        }
    }
    return {wx, wy};
}

Vector2 Window::TouchToScreen(float normX, float normY) const {
    int ww = 0, wh = 0;
    // Without a window the size stays 0, so every touch maps to window position (0, 0).
    if (m_Window) SDL_GetWindowSize(m_Window, &ww, &wh);
    return WindowToScreen(normX * ww, normY * wh);
}

unsigned Window::WindowId() const { return m_Window ? SDL_GetWindowID(m_Window) : 0; }

}  // namespace engine
