// The engine clock. Time is kept in integer microseconds so that waits and frame counts
// never drift; the float accessors derive from it. `time`/`deltaTime` are the scaled clock
// (timeScale applies), `unscaledTime`/`unscaledDeltaTime` the unscaled one, and
// `realtimeSinceStartup` the real time the backend has reported since the engine started.
// All values stay constant during a frame; they change in the frame's first phase.
#pragma once
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    // Negative values count as 0. Takes effect from the next frame's clock step.
    static void SetTimeScale(float scale);
    // Frames begun since the engine started (the first frame is 1).
    static int frameCount();
    // A frame's unscaled step is capped at this, so a long stall does not jump the game
    // clock (realtimeSinceStartup is not capped). 0, the default, means no cap; the window
    // backend sets one.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    static std::int64_t timeMicros();
    static std::int64_t deltaMicros();
    static std::int64_t unscaledTimeMicros();
    static std::int64_t unscaledDeltaMicros();
    static std::int64_t realtimeMicros();

    // Seconds to microseconds, rounded to the nearest (0.2f gives 200000).
    static std::int64_t ToMicros(float seconds);
    static float ToSeconds(std::int64_t micros);

    // Engine use: the clock step of a frame, and a reset to zero.
    static void Advance(std::int64_t realDeltaMicros);
    static void Reset();
};

}  // namespace engine
