// The game's window: an SDL window with an SDL_Renderer that draws the frame's draw list.
//
// The game is laid out for a portrait screen of 720 x 1280 logical pixels. The window opens
// at that size (scaled down to fit a smaller desktop), can be resized, and keeps the aspect
// with a logical size: the picture is scaled to fit and the rest is black. The renderer is
// hardware accelerated when the machine has it (with vsync), the software renderer
// otherwise, or always when asked (screenshots, benchmarks, machines without a display:
// SDL_VIDEODRIVER=offscreen).
#pragma once
#include <string>

#include "platform/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class DrawList;
class SdlCanvas;

struct WindowOptions {
    std::string title = "Sweet Match";
    int logicalWidth = 720;
    int logicalHeight = 1280;
    int windowWidth = 0;   // 0: the logical size, fitted to the desktop
    int windowHeight = 0;
    bool resizable = true;
    bool software = false;  // force the software renderer
    bool hidden = false;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts SDL video (once) and opens the window; false (logged) on failure.
    bool Open(const WindowOptions& options);
    void Close();
    bool IsOpen() const { return m_Window != nullptr; }

    // Draws the list and shows it.
    void Present(const DrawList& list);
    // Draws the list without showing it (screenshots read the back buffer).
    void Draw(const DrawList& list);
    // Writes what was last drawn as a PNG of the renderer's output size; false on failure.
    bool SaveScreenshot(const std::string& pngPath);

    // Converts a window position (SDL pixels, y down) to engine screen pixels (logical,
    // origin bottom-left); a touch position arrives normalised to the window (0..1).
    Vector2 WindowToScreen(float windowX, float windowY) const;
    Vector2 TouchToScreen(float normX, float normY) const;
    // The inverse of WindowToScreen: a screen point in window points.
    Vector2 ScreenToWindow(const Vector2& screen) const;

    int LogicalWidth() const { return m_Options.logicalWidth; }
    int LogicalHeight() const { return m_Options.logicalHeight; }
    bool IsSoftware() const { return m_Software; }
    unsigned WindowId() const;
    SDL_Window* sdlWindow() const { return m_Window; }
    SDL_Renderer* sdlRenderer() const { return m_Renderer; }
    SdlCanvas* canvas() const { return m_Canvas; }

private:
    WindowOptions m_Options;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    SdlCanvas* m_Canvas = nullptr;
    bool m_Software = false;
    bool m_StartedVideo = false;
};

}  // namespace engine
