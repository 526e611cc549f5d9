// Reads the screen's pixels for screenshots (platform/device/ScreenCapture.h) by drawing the
// last frame's draw list again with SDL_Renderer onto a picture of the screen's logical size
// (720 x 1280 unless the game says otherwise), whatever the window's size, so a screenshot
// has no letterbox bars and the same size in the window and offscreen.
//
// Window mode reads back through the window's own renderer into a render target; a renderer
// without render targets falls back to surface mode. Surface mode draws with SDL's software
// renderer onto a surface of its own and needs no window or display, so a program that runs
// the headless backend but links SDL can install it to get real pixels:
//
//   engine::ScreenCapture::SetReader(std::make_shared<engine::SdlScreenReader>());
#pragma once
#include <memory>
#include <optional>

#include "platform/device/ScreenCapture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class DrawList;
class SdlCanvas;
class Window;

class SdlScreenReader final : public ScreenReader {
public:
    explicit SdlScreenReader(Window* window);
    SdlScreenReader();
    ~SdlScreenReader() override;
    SdlScreenReader(const SdlScreenReader&) = delete;
    SdlScreenReader& operator=(const SdlScreenReader&) = delete;

    std::optional<Texture2D> ReadScreen() override;
    bool surfaceMode() const { return m_Window == nullptr; }

private:
    std::optional<Texture2D> ReadThroughWindow(const DrawList& list, int w, int h);
    std::optional<Texture2D> ReadThroughSurface(const DrawList& list, int w, int h);
    void DropSurface();

    Window* m_Window = nullptr;
    SDL_Texture* m_Target = nullptr;
    int m_TargetW = 0, m_TargetH = 0;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_SurfaceRenderer = nullptr;
    std::unique_ptr<SdlCanvas> m_SurfaceCanvas;
};

}  // namespace engine
