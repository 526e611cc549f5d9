/*
 * Keeps one clock for the whole process in integer microseconds and answers the reads from it.
 * Advance moves it by a frame: the raw step feeds the real clock, a capped copy the unscaled
 * clock, and that copy times the scale the game clock. The setters leave the running values alone,
 * so a new cap or scale shows from the next Advance.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct Clock {
    std::int64_t time = 0;
    std::int64_t delta = 0;
    std::int64_t unscaledTime = 0;
    std::int64_t unscaledDelta = 0;
    std::int64_t real = 0;
    std::int64_t maxDelta = 0;  // 0: no cap
    float scale = 1.0f;
    int frame = 0;
};
Clock g_Clock;
}  // namespace

float Time::deltaTime() { return ToSeconds(g_Clock.delta); }
float Time::unscaledDeltaTime() { return ToSeconds(g_Clock.unscaledDelta); }
float Time::time() { return ToSeconds(g_Clock.time); }
float Time::unscaledTime() { return ToSeconds(g_Clock.unscaledTime); }
float Time::realtimeSinceStartup() { return ToSeconds(g_Clock.real); }
float Time::timeScale() { return g_Clock.scale; }
// NaN fails the comparison and so becomes 0 as well.
void Time::SetTimeScale(float scale) { g_Clock.scale = scale > 0.0f ? scale : 0.0f; }
int Time::frameCount() { return g_Clock.frame; }
float Time::maximumDeltaTime() { return ToSeconds(g_Clock.maxDelta); }
void Time::SetMaximumDeltaTime(float seconds) { g_Clock.maxDelta = std::max<std::int64_t>(0, ToMicros(seconds)); }

std::int64_t Time::timeMicros() { return g_Clock.time; }
std::int64_t Time::deltaMicros() { return g_Clock.delta; }
std::int64_t Time::unscaledTimeMicros() { return g_Clock.unscaledTime; }
std::int64_t Time::unscaledDeltaMicros() { return g_Clock.unscaledDelta; }
std::int64_t Time::realtimeMicros() { return g_Clock.real; }

std::int64_t Time::ToMicros(float seconds) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1e6));
}

float Time::ToSeconds(std::int64_t micros) { return static_cast<float>(static_cast<double>(micros) / 1e6); }

void Time::Advance(std::int64_t realDeltaMicros) {
    Clock& c = g_Clock;
    // A negative step counts as 0, so the clocks cannot run backwards; the frame is still counted.
    const std::int64_t real = std::max<std::int64_t>(0, realDeltaMicros);
    c.real += real;
    std::int64_t step = real;
    if (c.maxDelta > 0) step = std::min(step, c.maxDelta);
    c.unscaledDelta = step;
    c.unscaledTime += step;
    // At scale 1 the step passes through untouched. Otherwise it is rounded to a whole
    // microsecond: 16667 at 0.5 is 8333.5 and gives 8334.
    c.delta = c.scale == 1.0f ? step : static_cast<std::int64_t>(std::llround(static_cast<double>(step) * c.scale));
    c.time += c.delta;
    ++c.frame;
}

void Time::Reset() {
    // The cap is a setting and outlives the reset; the scale returns to 1.
    const std::int64_t maxDelta = g_Clock.maxDelta;
    g_Clock = Clock{};
    g_Clock.maxDelta = maxDelta;
}

}  // namespace engine
