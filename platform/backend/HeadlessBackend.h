// The headless backend: no window. Every test, the headless player and `game --headless`
// use it. It boots the engine on construction and shuts it down (destroying the scene tree)
// on destruction, advances a fixed step per frame (1/60 s unless set), takes scripted
// input, and offers a bounded "run until" for tests. What a window would show, play or send
// is recorded instead (platform/core/Recorder.h: the draw list, the clips played, the
// messages sent and the game's own records), emptied when the backend starts and ends.
//
//   engine::HeadlessBackend backend;                // Engine::Init
//   engine::SceneManager::LoadSceneNow("Threematch");
//   backend.PointerDown(piece->gameObject());       // straight to an object
//   backend.Click(cell, engine::PointerButton::Right);
//   backend.TypeText("ABCD12");                      // into the selected text field
//   backend.Step();                                 // delivered in the next frame
//   ASSERT_TRUE(backend.RunUntil([] { return idle(); }, 10.0f));
//
// The fixed step is a rational number of seconds; frame n ends at floor(n * 1e6 * num / den)
// microseconds, so 12 frames at 1/60 s are exactly 200000 us.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Backend.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Math.h"

namespace engine {

class GameObject;

struct HeadlessOptions {
    std::int64_t stepNumerator = 1;     // seconds per frame = numerator / denominator
    std::int64_t stepDenominator = 60;
    int screenWidth = 720;
    int screenHeight = 1280;
    // Whether each frame's draw list is built and kept (RenderSystem::LastFrame, the "drawn"
    // record). Runs that never look at it (the headless player, soak runs) switch it off.
    bool recordDrawing = true;
};

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(const HeadlessOptions& options = {});
    ~HeadlessBackend() override;

    const char* name() const override { return "headless"; }
    bool headless() const override { return true; }
    int screenWidth() const override { return m_Options.screenWidth; }
    int screenHeight() const override { return m_Options.screenHeight; }
    void SetScreenSize(int width, int height);

    int Step(int frames = 1) override;
    // Runs frames until at least `seconds` of unscaled time have passed; returns frames run.
    int StepSeconds(float seconds);
    // Runs frames until pred holds (checked before each frame and after it). False, with an
    // error logged, when it still does not hold after maxSeconds of unscaled time.
    bool RunUntil(const std::function<bool()>& pred, float maxSeconds = 10.0f);

    // Seconds per frame as numerator / denominator (SetFixedStep(1, 30) for 30 fps).
    void SetFixedStep(std::int64_t numerator, std::int64_t denominator);
    std::int64_t stepMicros() const;  // the step of the next frame

    // Scripted input, delivered in the next frame's input phase. A position is in screen
    // pixels and goes through the hit-test hook; an object receives the event directly.
    void PointerDown(Vector2 screenPosition, int pointerId = 0);
    void PointerMove(Vector2 screenPosition, int pointerId = 0);
    void PointerUp(Vector2 screenPosition, int pointerId = 0);
    void PointerDown(GameObject* target, int pointerId = 0);
    void PointerMove(GameObject* target, int pointerId = 0);
    void PointerUp(GameObject* target, int pointerId = 0);
    // Mouse buttons (right and middle as well; the calls above press the left one).
    void MouseDown(Vector2 screenPosition, PointerButton button);
    void MouseUp(Vector2 screenPosition, PointerButton button);
    void MouseDown(GameObject* target, PointerButton button);
    void MouseUp(GameObject* target, PointerButton button);
    // A press and a release in the same frame; two of them within the double-click time
    // make a double click.
    void Click(Vector2 screenPosition, PointerButton button = PointerButton::Left);
    void Click(GameObject* target, PointerButton button = PointerButton::Left);
    // The wheel turned by `notches` (positive: away from the user) with the pointer there.
    void Wheel(Vector2 screenPosition, float notches);
    void Wheel(GameObject* target, float notches);
    // Keys; a press is a down and an up in the same frame.
    void KeyDown(KeyCode key, bool repeat = false);
    void KeyUp(KeyCode key);
    void KeyPress(KeyCode key);
    // Text typed (committed, UTF-8) and the input method's composition (what a Korean
    // syllable looks like while it is being built; empty ends it). cursor -1: at its end.
    void TypeText(const std::string& utf8);
    void ComposeText(const std::string& utf8, int cursor = -1);
    void BackKey();
    void Pause();
    void Resume();
    void FocusLost();
    void FocusGained();

    std::int64_t framesRun() const { return m_Frames; }

private:
    HeadlessOptions m_Options;
    std::int64_t m_Frames = 0;       // frames since the step was last set
    std::int64_t m_BaseMicros = 0;   // elapsed time when the step was last set
    std::int64_t m_ElapsedMicros = 0;
};

}  // namespace engine
