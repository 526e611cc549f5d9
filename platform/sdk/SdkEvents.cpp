/*
 * Holds callbacks until both a frame number and a real-time moment have been reached, then runs
 * them in posting order. Posting installs the Update hook that calls RunDue.
 */
#include "platform/sdk/SdkEvents.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

struct Queued {
    SdkEvents::Event event;
    int frame = 0;               // due in this frame or later
    std::int64_t realMicros = 0;  // and once the real clock reaches this
};

// A local static is built on first use, so the order in which files initialise does not matter.
std::vector<Queued>& Queue() {
    static std::vector<Queued> queue;
    return queue;
}

const int kReset = StaticResets::Register("SdkEvents", [] { Queue().clear(); });

void InstallHook() {
    // The static initialiser runs once, so repeated posts add a single hook.
    static const int id = Engine::AddPhaseHook(FramePhase::Update, [] { SdkEvents::RunDue(); });
    (void)id;
}

}  // namespace

void SdkEvents::Post(Event event, int frames) {
    InstallHook();
    Queue().push_back({std::move(event), Time::frameCount() + (frames < 1 ? 1 : frames), 0});
}

void SdkEvents::PostAfter(Event event, float seconds) {
    InstallHook();
    // The frame bound holds even for zero seconds, which alone would already be due.
    Queue().push_back({std::move(event), Time::frameCount() + 1, Time::realtimeMicros() + Time::ToMicros(seconds)});
}

std::size_t SdkEvents::Pending() { return Queue().size(); }

void SdkEvents::RunDue() {
    // Due events leave the queue before any runs, so a callback can post without disturbing the
    // scan.
    std::vector<Queued> due;
    std::vector<Queued>& queue = Queue();
    for (std::size_t i = 0; i < queue.size();) {
        if (queue[i].frame <= Time::frameCount() && queue[i].realMicros <= Time::realtimeMicros()) {
            due.push_back(std::move(queue[i]));
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (Queued& p : due) {
        if (p.event) p.event();
    }
}

}  // namespace engine
