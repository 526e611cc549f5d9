// Frame stepping for tests that wait on real network work: the headless backend's frames
// take no real time, so these pause briefly between frames and bound the wait in real time.
#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "platform/backend/HeadlessBackend.h"

namespace nettest {

// Runs frames until pred holds (checked after each frame), at most realSeconds of real
// time; false when it never held. `frames`, when given, gets the number of frames run.
inline bool StepUntilReal(engine::HeadlessBackend& backend, const std::function<bool()>& pred, double realSeconds = 10.0,
                          int* frames = nullptr) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    int run = 0;
    bool held = false;
    while (!held && std::chrono::steady_clock::now() < deadline) {
        backend.Step();
        ++run;
        held = pred();
        if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (frames != nullptr) *frames = run;
    return held;
}

}  // namespace nettest
