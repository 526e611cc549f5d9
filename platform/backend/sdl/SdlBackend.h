// The window backend: a real window at 60 frames per second, drawn with SDL_Renderer, with
// sound through SDL_mixer and input from the mouse, touch and keyboard.
//
// Construction boots the engine (Engine::Init), opens the window and the audio device and
// installs the render phase, the audio step and the pointer hit test; destruction shuts
// the engine down (the scene tree is destroyed) and closes SDL. One frame: SDL events become
// input events, the engine runs a frame with the real time that passed (or a fixed step,
// when set), the draw list is drawn and shown, and the loop sleeps until the next 1/60 s.
//
//   engine::SdlBackend backend;               // window 720 x 1280, resizable
//   engine::SceneManager::LoadSceneNow("Threematch");
//   backend.Run();                            // until the window is closed
//
// Device hooks (SdlDeviceHooks.h): screenshots from game code read the window back, addresses
// open with SDL_OpenURL, and display settings (vsync, frame rate, full screen) changed by
// game code apply from the next frame.
//
// Offscreen (screenshots, tests, machines without a display): options.offscreen selects
// SDL's offscreen video driver and the software renderer, a fixed 1/60 s step and no sound;
// SaveScreenshot writes what the last frame drew as a PNG of the window's size.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/sdl/Window.h"
#include "platform/core/Backend.h"

namespace engine {

class SdlAudioOutput;
class SdlDeviceHooks;
class SdlInput;

struct SdlBackendOptions {
    WindowOptions window;
    bool offscreen = false;
    bool audio = true;
    int framesPerSecond = 60;
    std::int64_t fixedStepMicros = 0;  // 0: real time (offscreen: 1/60 s)
};

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(const SdlBackendOptions& options = {});
    ~SdlBackend() override;

    const char* name() const override { return "sdl"; }
    bool headless() const override { return false; }
    int screenWidth() const override { return m_Window.LogicalWidth(); }
    int screenHeight() const override { return m_Window.LogicalHeight(); }

    // False when the window could not be opened (the reason is logged).
    bool ok() const { return m_Window.IsOpen(); }
    // A window a player can see: open, and not on SDL's offscreen or dummy video driver
    // (which SDL falls back to when no display answers).
    bool HasDisplay() const;
    int Step(int frames = 1) override;
    // Runs frames until the application quits; returns the frames run.
    int Run();
    bool SaveScreenshot(const std::string& pngPath);

    Window& window() { return m_Window; }

private:
    void Frame();

    SdlBackendOptions m_Options;
    Window m_Window;
    std::unique_ptr<SdlInput> m_Input;
    std::unique_ptr<SdlDeviceHooks> m_Device;
    SdlAudioOutput* m_Audio = nullptr;  // owned by AudioSystem while set
    std::uint64_t m_LastCounter = 0;
    int m_PauseListener = 0;
    bool m_StartedSdl = false;
};

}  // namespace engine
