/*
 * Draws the last frame's list a second time into an offscreen picture and copies the pixels out as
 * RGB24. ReadScreen picks the way: a target texture on the window's renderer when that can be
 * used, otherwise a software renderer on a surface. Either set of SDL objects is kept between
 * calls and made anew when the screen size changes. A failure is logged and gives an empty result.
 */
#include "platform/backend/sdl/SdlScreenReader.h"

#include <SDL2/SDL.h>

#include <string>

#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/backend/sdl/Window.h"
#include "platform/core/Backend.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"

namespace engine {

SdlScreenReader::SdlScreenReader(Window* window) : m_Window(window) {}

SdlScreenReader::SdlScreenReader() = default;

// Must run while the window's renderer still exists: SDL frees a renderer's textures along with
// it, and m_Target would then be destroyed twice.
SdlScreenReader::~SdlScreenReader() {
    if (m_Target) SDL_DestroyTexture(m_Target);
    DropSurface();
}

// Frees users before what they use: the canvas draws with the renderer, and the renderer draws
// onto the surface. The cleared pointers make a second call harmless and let ReadThroughSurface
// build everything again.
void SdlScreenReader::DropSurface() {
    m_SurfaceCanvas.reset();
    if (m_SurfaceRenderer) SDL_DestroyRenderer(m_SurfaceRenderer);
    m_SurfaceRenderer = nullptr;
    if (m_Surface) SDL_FreeSurface(m_Surface);
    m_Surface = nullptr;
}

std::optional<Texture2D> SdlScreenReader::ReadScreen() {
    const DrawList& list = RenderSystem::LastFrame();
    const int w = Screen::width(), h = Screen::height();
    if (w < 1 || h < 1 || w > Texture2D::kMaxSide || h > Texture2D::kMaxSide) return std::nullopt;
    if (m_Window && m_Window->sdlRenderer() && m_Window->canvas() && SDL_RenderTargetSupported(m_Window->sdlRenderer())) {
        return ReadThroughWindow(list, w, h);
    }
    return ReadThroughSurface(list, w, h);
}

std::optional<Texture2D> SdlScreenReader::ReadThroughWindow(const DrawList& list, int w, int h) {
    SDL_Renderer* renderer = m_Window->sdlRenderer();
    if (m_Target && (m_TargetW != w || m_TargetH != h)) {
        SDL_DestroyTexture(m_Target);
        m_Target = nullptr;
    }
    if (!m_Target) {
        m_Target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!m_Target) {
            Log::Error(std::string("screen reader: no render target: ") + SDL_GetError());
            return ReadThroughSurface(list, w, h);
        }
        m_TargetW = w;
        m_TargetH = h;
    }
    Texture2D picture(w, h, TextureFormat::RGB24);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    bool ok = SDL_SetRenderTarget(renderer, m_Target) == 0;
    if (ok) {
        m_Window->canvas()->Draw(list);
        ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture.pixels().data(), picture.stride()) == 0;
    }
    // Put back on failure too, or the window's later drawing would land in m_Target. The read
    // comes before this because SDL_RenderReadPixels reads the current target.
    SDL_SetRenderTarget(renderer, previous);
    if (!ok) {
        Log::Error(std::string("screen reader: the window's pixels cannot be read: ") + SDL_GetError());
        return std::nullopt;
    }
    return picture;
}

std::optional<Texture2D> SdlScreenReader::ReadThroughSurface(const DrawList& list, int w, int h) {
    if (m_Surface && (m_Surface->w != w || m_Surface->h != h)) DropSurface();
    if (!m_Surface) {
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        m_SurfaceRenderer = m_Surface ? SDL_CreateSoftwareRenderer(m_Surface) : nullptr;
        // Covers both a missing surface and a missing renderer; DropSurface frees whichever part
        // was made, so the next call starts afresh.
        if (!m_SurfaceRenderer) {
            Log::Error(std::string("screen reader: no software renderer: ") + SDL_GetError());
            DropSurface();
            return std::nullopt;
        }
        m_SurfaceCanvas = std::make_unique<SdlCanvas>(m_SurfaceRenderer);
        m_SurfaceCanvas->SetSnapToPixels(true);
    }
    m_SurfaceCanvas->Draw(list);
    Texture2D picture(w, h, TextureFormat::RGB24);
    if (SDL_RenderReadPixels(m_SurfaceRenderer, nullptr, SDL_PIXELFORMAT_RGB24, picture.pixels().data(),
                             picture.stride()) != 0) {
        Log::Error(std::string("screen reader: the surface cannot be read: ") + SDL_GetError());
        return std::nullopt;
    }
    return picture;
}

}  // namespace engine
