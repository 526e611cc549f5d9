// What the window backend lends the device layer (platform/device): the screen reader for
// screenshots, the opener of web, mail and store addresses (SDL_OpenURL), and the display
// settings game code changes at run time (vertical sync, full screen), applied to the
// window at the start of a frame. Made by SdlBackend with its window; undone when destroyed.
#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class ScreenReader;
class Window;

class SdlDeviceHooks {
public:
    explicit SdlDeviceHooks(Window& window);
    ~SdlDeviceHooks();
    SdlDeviceHooks(const SdlDeviceHooks&) = delete;
    SdlDeviceHooks& operator=(const SdlDeviceHooks&) = delete;

    // Applies display settings changed since the last call.
    void ApplyDisplaySettings();

private:
    Window& m_Window;
    std::shared_ptr<ScreenReader> m_Reader;
    std::uint64_t m_Applied = 0;
    int m_VSync = -1;
    int m_FullScreen = -1;
};

}  // namespace engine
