// The stand-ins' event queue: what an SDK reports (loaded, failed, shown, closed, a reward,
// a token) is delivered on a later frame, never inside the call that caused it, as the real
// SDKs do. Events run on the main thread in the Update phase (after the components' Update),
// oldest first; an event posted while events run waits for a later frame.
//
//   engine::SdkEvents::Post([] { ... }, 1);               // next frame
//   engine::SdkEvents::PostAfter([] { ... }, 2.5f);      // 2.5 s of real time from now
//
// The queue is kind-wide state, emptied by the static resets (scene teardown, tests).
#pragma once
#include <cstddef>
#include <functional>

namespace engine {

class SdkEvents {
public:
    using Event = std::function<void()>;
    // Delivered in the frame `frames` (at least 1) after this one.
    static void Post(Event event, int frames = 1);
    // Delivered in the first frame whose real time since start is `seconds` later than now
    // (and never in this frame).
    static void PostAfter(Event event, float seconds);
    static std::size_t Pending();
    // Runs what is due now (the Update hook calls it).
    static void RunDue();
};

}  // namespace engine
