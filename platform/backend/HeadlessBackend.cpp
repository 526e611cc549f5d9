/*
 * Drives the engine without a window by handing Engine::RunFrame a computed time step and posting
 * scripted input to InputEvents. StepSeconds and RunUntil both advance through Step, the one place
 * where the clock and frame count move forward. Each frame's end is worked out from the last
 * change of step, not by adding rounded steps. Input calls run no frame themselves, so a Step has
 * to follow for them to take effect.
 */
#include "platform/backend/HeadlessBackend.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"

namespace engine {

HeadlessBackend::HeadlessBackend(const HeadlessOptions& options) : m_Options(options) {
    // Both must be positive: stepMicros divides by the denominator, and a step of zero would keep
    // StepSeconds and RunUntil looping without end.
    if (m_Options.stepNumerator <= 0 || m_Options.stepDenominator <= 0) {
        Log::Warning("headless backend: invalid fixed step; using 1/60 s");
        m_Options.stepNumerator = 1;
        m_Options.stepDenominator = 60;
    }
    Engine::Init();
    RenderSystem::SetDrawing(m_Options.recordDrawing);
}

HeadlessBackend::~HeadlessBackend() {
    Engine::Shutdown();
    // Drawing is a static setting, so it is turned back on for whatever uses RenderSystem after a
    // run that had it off.
    RenderSystem::SetDrawing(true);
}

void HeadlessBackend::SetScreenSize(int width, int height) {
    m_Options.screenWidth = width;
    m_Options.screenHeight = height;
}

void HeadlessBackend::SetFixedStep(std::int64_t numerator, std::int64_t denominator) {
    if (numerator <= 0 || denominator <= 0) {
        Log::Warning("headless backend: invalid fixed step ignored");
        return;
    }
    // Restarts the count from the present time, so frames already run are not measured again at
    // the new step. After one 1/60 s frame (16666 us), a change to 1/30 puts the next end at 16666
    // + 33333 = 49999.
    m_BaseMicros = m_ElapsedMicros;
    m_Frames = 0;
    m_Options.stepNumerator = numerator;
    m_Options.stepDenominator = denominator;
}

std::int64_t HeadlessBackend::stepMicros() const {
    // Multiplies before dividing, so rounding never adds up: at 1/60 the frames end at 16666,
    // 33333 and 50000, giving steps of 16666, 16667 and 16667.
    const std::int64_t next =
        m_BaseMicros + (m_Frames + 1) * 1000000 * m_Options.stepNumerator / m_Options.stepDenominator;
    return next - m_ElapsedMicros;
}

int HeadlessBackend::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Read before the count goes up, since stepMicros already looks one frame ahead.
        const std::int64_t delta = stepMicros();
        ++m_Frames;
        m_ElapsedMicros += delta;
        Engine::RunFrame(delta);
    }
    return frames > 0 ? frames : 0;
}

int HeadlessBackend::StepSeconds(float seconds) {
    // The last frame may run past this end; zero seconds run no frame.
    const std::int64_t end = m_ElapsedMicros + Time::ToMicros(seconds);
    int n = 0;
    while (m_ElapsedMicros < end) n += Step(1);
    return n;
}

bool HeadlessBackend::RunUntil(const std::function<bool()>& pred, float maxSeconds) {
    if (pred()) return true;
    const std::int64_t end = m_ElapsedMicros + Time::ToMicros(maxSeconds);
    while (m_ElapsedMicros < end) {
        Step(1);
        if (pred()) return true;
    }
    Log::Error("run until: the condition still did not hold after " + std::to_string(maxSeconds) +
               " s of simulated time");
    return false;
}

void HeadlessBackend::PointerDown(Vector2 p, int id) { InputEvents::PostPointer(InputEventType::PointerDown, p, id); }
void HeadlessBackend::PointerMove(Vector2 p, int id) { InputEvents::PostPointer(InputEventType::PointerMove, p, id); }
void HeadlessBackend::PointerUp(Vector2 p, int id) { InputEvents::PostPointer(InputEventType::PointerUp, p, id); }

void HeadlessBackend::PointerDown(GameObject* t, int id) {
    // The event carries the pointer position known at the time of the call, not one taken from the
    // target.
    InputEvents::PostPointerOn(InputEventType::PointerDown, t, InputEvents::pointerPosition(), id);
}
void HeadlessBackend::PointerMove(GameObject* t, int id) {
    InputEvents::PostPointerOn(InputEventType::PointerMove, t, InputEvents::pointerPosition(), id);
}
void HeadlessBackend::PointerUp(GameObject* t, int id) {
    InputEvents::PostPointerOn(InputEventType::PointerUp, t, InputEvents::pointerPosition(), id);
}

void HeadlessBackend::MouseDown(Vector2 p, PointerButton b) { InputEvents::PostPointer(InputEventType::PointerDown, p, 0, b); }
void HeadlessBackend::MouseUp(Vector2 p, PointerButton b) { InputEvents::PostPointer(InputEventType::PointerUp, p, 0, b); }

void HeadlessBackend::MouseDown(GameObject* t, PointerButton b) {
    InputEvents::PostPointerOn(InputEventType::PointerDown, t, InputEvents::pointerPosition(), 0, b);
}
void HeadlessBackend::MouseUp(GameObject* t, PointerButton b) {
    InputEvents::PostPointerOn(InputEventType::PointerUp, t, InputEvents::pointerPosition(), 0, b);
}

void HeadlessBackend::Click(Vector2 p, PointerButton b) {
    MouseDown(p, b);
    MouseUp(p, b);
}
void HeadlessBackend::Click(GameObject* t, PointerButton b) {
    MouseDown(t, b);
    MouseUp(t, b);
}

void HeadlessBackend::Wheel(Vector2 p, float notches) { InputEvents::PostScroll(p, notches); }
void HeadlessBackend::Wheel(GameObject* t, float notches) {
    InputEvents::PostScroll(InputEvents::pointerPosition(), notches, t);
}

void HeadlessBackend::KeyDown(KeyCode key, bool repeat) { InputEvents::PostKey(key, true, repeat); }
void HeadlessBackend::KeyUp(KeyCode key) { InputEvents::PostKey(key, false); }
void HeadlessBackend::KeyPress(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void HeadlessBackend::TypeText(const std::string& utf8) { InputEvents::PostText(utf8); }

void HeadlessBackend::ComposeText(const std::string& utf8, int cursor) {
    // Any negative cursor means the end, counted in code points: bytes of the form 10xxxxxx
    // continue a character and are skipped, so a three-byte syllable plus one ASCII letter gives
    // 2, not 4.
    if (cursor < 0) {
        cursor = 0;
        for (unsigned char c : utf8) cursor += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    InputEvents::PostComposition(utf8, cursor);
}

void HeadlessBackend::BackKey() { InputEvents::PostPlain(InputEventType::BackKey); }
void HeadlessBackend::Pause() { InputEvents::PostPlain(InputEventType::Pause); }
void HeadlessBackend::Resume() { InputEvents::PostPlain(InputEventType::Resume); }
void HeadlessBackend::FocusLost() { InputEvents::PostPlain(InputEventType::FocusLost); }
void HeadlessBackend::FocusGained() { InputEvents::PostPlain(InputEventType::FocusGained); }

}  // namespace engine
