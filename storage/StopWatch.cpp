/*
 * Times one step at a time with a single watch shared by the whole process: Start records the
 * moment, and Stop logs the time since then and ends the run.
 */
#include "storage/StopWatch.h"

#include <chrono>

#include "platform/core/Log.h"

namespace {
struct Watch {
    bool running = false;
    std::chrono::steady_clock::time_point started;
};

Watch& Shared() {
    static Watch watch;
    return watch;
}
}  // namespace

void StopWatch::Start() {
    Shared().running = true;
    // The steady clock is unaffected by changes to the system time.
    Shared().started = std::chrono::steady_clock::now();
}

void StopWatch::Stop(const std::string& message) {
    Watch& watch = Shared();
    if (!watch.running) return;
    watch.running = false;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - watch.started);
    engine::Log::Info(message + " : " + std::to_string(ms.count()) + "msec");
}

bool StopWatch::IsRunning() { return Shared().running; }
