/*
 * Keeps the wished display values in one static record and counts each setter call in a generation
 * number. A backend compares that number with the last one it applied; setting an equal value
 * counts as well.
 */
#include "platform/device/DisplaySettings.h"

#include <algorithm>

#include "platform/core/StaticResets.h"

namespace engine {

namespace {

struct State {
    int vSyncCount = 1;
    int targetFrameRate = DisplaySettings::kDefaultFrameRate;
    bool fullScreen = false;
    std::uint64_t generation = 0;
};

State& S() {
    static State s;
    return s;
}

const int kDisplayReset = StaticResets::Register("DisplaySettings", [] {
    // The count is carried over the reset and raised: a backend that applied 7 sees 8 and takes up
    // the defaults, where a return to 0 could hide the change.
    const std::uint64_t generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
});

}  // namespace

int DisplaySettings::vSyncCount() { return S().vSyncCount; }

void DisplaySettings::SetVSyncCount(int count) {
    (void)kDisplayReset;
    S().vSyncCount = std::max(0, count);
    ++S().generation;
}

int DisplaySettings::targetFrameRate() { return S().targetFrameRate; }

void DisplaySettings::SetTargetFrameRate(int framesPerSecond) {
    S().targetFrameRate = framesPerSecond < 1 ? kDefaultFrameRate : std::min(framesPerSecond, 1000);
    ++S().generation;
}

bool DisplaySettings::fullScreen() { return S().fullScreen; }

void DisplaySettings::SetFullScreen(bool fullScreen) {
    S().fullScreen = fullScreen;
    ++S().generation;
}

std::uint64_t DisplaySettings::generation() { return S().generation; }

}  // namespace engine
