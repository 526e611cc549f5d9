// How the window shows frames, settable by game code at run time: vertical sync, the frame
// rate the window keeps to, and full screen. The window backend applies a change at the
// start of its next frame; the headless backend steps its fixed clock and ignores them.
//
//   engine::DisplaySettings::SetVSyncCount(0);        // start-up: vsync off,
//   engine::DisplaySettings::SetTargetFrameRate(60);  // 60 frames per second
//   engine::DisplaySettings::SetFullScreen(false);    // the logo scene leaves full screen
//
// Defaults (and after the engine's static reset): vsync on (1), 60 frames per second,
// windowed. A frame rate below 1 means the default; above 1000 it is capped.
#pragma once
#include <cstdint>

namespace engine {

class DisplaySettings {
public:
    static constexpr int kDefaultFrameRate = 60;

    static int vSyncCount();
    static void SetVSyncCount(int count);  // 0: off; 1 or more: wait for the display
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);

    // Grows with every change, so a backend applies each change once.
    static std::uint64_t generation();
};

}  // namespace engine
