/*
 * Ties the engine to SDL: the constructor starts both and hands over callbacks for presenting,
 * sound and pausing, and the destructor takes them back while the window still exists. Step and
 * Run loop over Frame, which applies display settings, pumps events, measures the elapsed time,
 * runs the engine and then sleeps. The draw list comes back through the callback given to
 * RenderSystem, which presents it in m_Window.
 */
#include "platform/backend/sdl/SdlBackend.h"

#include <SDL2/SDL.h>

#include "platform/audio/AudioSystem.h"
#include "platform/backend/sdl/SdlAudioOutput.h"
#include "platform/backend/sdl/SdlDeviceHooks.h"
#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/core/Engine.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/device/DisplaySettings.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/Fonts.h"
#include "platform/render/RenderSystem.h"

namespace engine {

SdlBackend::SdlBackend(const SdlBackendOptions& options) : m_Options(options) {
    if (m_Options.framesPerSecond <= 0) m_Options.framesPerSecond = 60;
    if (m_Options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        m_Options.window.software = true;
        m_Options.audio = false;
        // Whole microseconds, rounded down: 60 frames per second gives a step of 16666.
        if (m_Options.fixedStepMicros <= 0) m_Options.fixedStepMicros = 1000000 / m_Options.framesPerSecond;
    }
#ifdef SDL_HINT_IME_SHOW_UI
    // Text fields: the input method shows its own candidate window by the field.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
#endif
    // Must be asked before SDL_Init. If the host program already had a subsystem running, the flag
    // stays false and the destructor leaves SDL up.
    if (!SDL_WasInit(0)) m_StartedSdl = true;
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("SdlBackend: SDL did not start: ") + SDL_GetError());
    }
    Engine::Init();
    DisplaySettings::SetTargetFrameRate(m_Options.framesPerSecond);
    // When the window does not open, m_Input and m_Device stay null and Frame skips them, but the
    // engine still runs.
    if (m_Window.Open(m_Options.window)) {
        m_Input = std::make_unique<SdlInput>(&m_Window);
        m_Device = std::make_unique<SdlDeviceHooks>(m_Window);
        RenderSystem::SetOutput([this](const DrawList& list) { m_Window.Present(list); });
    }
    if (m_Options.audio) {
        auto audio = std::make_unique<SdlAudioOutput>();
        if (audio->Open()) {
            // The plain pointer is taken before the move, which leaves the unique_ptr empty.
            m_Audio = audio.get();
            AudioSystem::SetOutput(std::move(audio));
        }
    }
    RenderSystem::Install();
    AudioSystem::Install();
    PointerRouter::Install();
    // The device pauses with the application (minimised, focus lost, sent to background).
    m_PauseListener = InputEvents::AddListener([](const InputEvent& e) {
        if (e.type == InputEventType::Pause) AudioSystem::SetPaused(true);
        if (e.type == InputEventType::Resume) AudioSystem::SetPaused(false);
        return false;
    });
    m_LastCounter = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
    InputEvents::RemoveListener(m_PauseListener);
    // The engine shuts down while window, input and audio still exist. The render callback
    // captures this, so it is cleared before the window closes, and SDL itself goes last.
    Engine::Shutdown();
    RenderSystem::SetOutput({});
    if (m_Audio) AudioSystem::SetOutput(nullptr);
    m_Audio = nullptr;
    m_Input.reset();
    m_Device.reset();
    SdlFonts::Shutdown();
    Fonts::Shutdown();
    m_Window.Close();
    if (m_StartedSdl) SDL_Quit();
}

void SdlBackend::Frame() {
    if (m_Device) m_Device->ApplyDisplaySettings();
    if (m_Input) m_Input->PumpEvents();
    std::uint64_t freq = SDL_GetPerformanceFrequency();
    std::uint64_t now = SDL_GetPerformanceCounter();
    std::int64_t delta = m_Options.fixedStepMicros > 0
                             ? m_Options.fixedStepMicros
                             : static_cast<std::int64_t>((now - m_LastCounter) * 1000000ull / freq);
    m_LastCounter = now;
    Engine::RunFrame(delta);
    if (m_Options.offscreen) return;
    // Keep to the frame rate (vsync may already have waited): sleep away what is left of
    // the frame instead of spinning, so an idle window costs little of a core. SDL_Delay
    // sleeps at least as long as asked; a frame that ran late is not made up for.
    const std::uint64_t frameTicks = freq / static_cast<std::uint64_t>(DisplaySettings::targetFrameRate());
    const std::uint64_t spent = SDL_GetPerformanceCounter() - now;
    if (spent < frameTicks) {
        // Rounded down to whole milliseconds: at 1,000,000,000 ticks a second and 60 frames, a
        // frame is 16,666,666 ticks; with 5,000,000 spent, 11 ms are slept.
        const std::uint64_t waitMs = (frameTicks - spent) * 1000 / freq;
        if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
    }
}

int SdlBackend::Step(int frames) {
    int ran = 0;
    // Quit is checked before each frame, so the count returned can be lower than asked, and is 0
    // for zero or negative frames.
    for (int i = 0; i < frames && !Engine::quitRequested(); ++i) {
        Frame();
        ++ran;
    }
    return ran;
}

int SdlBackend::Run() {
    int ran = 0;
    while (!Engine::quitRequested()) {
        Frame();
        ++ran;
    }
    return ran;
}

bool SdlBackend::HasDisplay() const {
    if (!ok()) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    return name != "offscreen" && name != "dummy";
}

bool SdlBackend::SaveScreenshot(const std::string& pngPath) {
    if (!m_Window.IsOpen()) return false;
    // Drawn again because a renderer's back buffer is not guaranteed to keep its contents once
    // presented.
    m_Window.Draw(RenderSystem::LastFrame());
    return m_Window.SaveScreenshot(pngPath);
}

}  // namespace engine
