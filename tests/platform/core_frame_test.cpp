// The frame: phase order and hooks, the clock, scenes, input routing and run-until.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

// Shared by the component and the phase hooks, so that one list shows their order against each
// other. It outlives a test, which is why SetUp clears it.
std::vector<std::string> g_Trace;

class Phases : public Component {
public:
    // After NextFrame the body resumes behind Update in the following frame, and after
    // WaitForEndOfFrame it resumes behind Render in that same frame. Destroying its own object
    // here makes OnDestroy the component's last entry and leaves nothing to run in the second
    // frame.
    Co Co_Next() {
        co_await NextFrame();
        g_Trace.push_back("Sequences");
        co_await WaitForEndOfFrame();
        g_Trace.push_back("EndOfFrame");
        GameObject::Destroy(gameObject());
    }
    void Delayed() { g_Trace.push_back("DelayedCalls"); }

protected:
    void Start() override { g_Trace.push_back("Start"); }
    void Update() override { g_Trace.push_back("Update"); }
    void LateUpdate() override { g_Trace.push_back("LateUpdate"); }
    void OnDestroy() override { g_Trace.push_back("Destroy"); }
};
// Invoke finds the method by this name, so the registration runs as a namespace-scope initialiser,
// before any test starts.
const bool kPhasesMethods = Methods::Register("Delayed", &Phases::Delayed);

class Touchable : public Component {
public:
    std::vector<std::string> got;
    bool paused = false;
    int pauseCalls = 0;

protected:
    void OnPointerDown(const PointerEvent&) override { got.push_back(name() + ".Down"); }
    // The release goes to the object that was pressed, while e.over is the object under the
    // pointer at that moment. The two can differ, and over can be null, which is written as "-".
    void OnPointerUp(const PointerEvent& e) override {
        got.push_back(name() + ".Up(over " + (e.over ? e.over->name() : std::string("-")) + ")");
    }
    void OnPointerClick(const PointerEvent&) override { got.push_back(name() + ".Click"); }
    void OnPointerDrag(const PointerEvent&) override { got.push_back(name() + ".Drag"); }
    void OnPointerEnter(const PointerEvent&) override { got.push_back(name() + ".Enter"); }
    void OnPointerExit(const PointerEvent&) override { got.push_back(name() + ".Exit"); }
    void OnApplicationPause(bool p) override {
        paused = p;
        ++pauseCalls;
    }
};

int g_KindCount = 0;  // kind-wide state of a game class
// The scene test sets the counter to 5 and expects 0 after a load, which shows that changing
// scenes runs the registered resets.
const int kKindReset = StaticResets::Register("test kind", [] { g_KindCount = 0; });

// Each test gets a new fixture and with it a new backend; the exact frame counts and times below
// rely on the clock starting from zero.
class CoreFrame : public ::testing::Test {
protected:
    void SetUp() override { g_Trace.clear(); }
    HeadlessBackend backend;
};

}  // namespace

TEST_F(CoreFrame, PhasesRunInTheFixedOrderWithHooks) {
    std::vector<int> ids;
    for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p) {
        const auto phase = static_cast<FramePhase>(p);
        // Hooks go only on phases in which the Phases component leaves no entry of its own, plus
        // Step, Input and SceneLoad, so the expected list names each stage once.
        if (phase == FramePhase::Tweens || phase == FramePhase::Animators || phase == FramePhase::Render ||
            phase == FramePhase::Step || phase == FramePhase::Input || phase == FramePhase::SceneLoad) {
            ids.push_back(Engine::AddPhaseHook(phase, [phase] {
                g_Trace.push_back(std::string("hook ") + FramePhaseName(phase));
                EXPECT_EQ(Engine::currentPhase(), phase);
            }));
        }
    }
    Phases* p = GameObject::Create("P")->AddComponent<Phases>();
    p->StartCoroutine(p->Co_Next());
    // A delay of zero does not call at once: the call waits for the DelayedCalls phase of the next
    // frame.
    p->Invoke("Delayed", 0.0f);
    backend.Step();
    // With the hooks gone, an empty trace after the second step proves that the destroyed object
    // no longer takes part in any phase.
    for (int id : ids) Engine::RemovePhaseHook(id);
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"hook Step", "hook Input", "Start", "Update", "Sequences",
                                                 "DelayedCalls", "hook Tweens", "hook Animators", "LateUpdate",
                                                 "hook Render", "EndOfFrame", "Destroy", "hook SceneLoad"}));
    g_Trace.clear();
    backend.Step();
    EXPECT_TRUE(g_Trace.empty());

    // The main slot runs before added hooks and can be cleared.
    int order = 0, slot = 0, extra = 0;
    // Added before the slot is set, so the result 1 for the slot and 2 for this hook comes from
    // the slot's precedence and not from the order of registration.
    const int id = Engine::AddPhaseHook(FramePhase::Tweens, [&] { extra = ++order; });
    Engine::SetPhaseHook(FramePhase::Tweens, [&] { slot = ++order; });
    backend.Step();
    Engine::SetPhaseHook(FramePhase::Tweens, {});
    Engine::RemovePhaseHook(id);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(extra, 2);
}

// A hook may replace or remove itself or others while it runs: the running one finishes with
// its own captured state, the change counts from the next call, and hooks removed before
// their turn in this phase are not called.
TEST_F(CoreFrame, HooksChangedWhileTheyRunFinishAndCountFromTheNextCall) {
    std::vector<std::string> calls;
    const std::string first = "first slot, with a capture too long to sit in place";
    // Replacing the slot must not destroy the function that is still running. The string is
    // captured by value and is read after the replacement, so an early destruction would make that
    // read touch freed memory.
    Engine::SetPhaseHook(FramePhase::Step, [&calls, first] {
        Engine::SetPhaseHook(FramePhase::Step, [&calls] { calls.push_back("second slot"); });
        calls.push_back(first);  // reads the capture after its hook was replaced
    });
    int later = 0;
    int self = 0;
    int added = 0;
    const std::string tag = "self-removing hook, with a capture too long to sit in place";
    // The ids are captured by reference because they are known only once AddPhaseHook has
    // returned; by the time the hook runs in Step, both self and later hold their values.
    self = Engine::AddPhaseHook(FramePhase::Step, [&calls, &self, &later, &added, tag] {
        Engine::RemovePhaseHook(later);
        Engine::RemovePhaseHook(self);
        added = Engine::AddPhaseHook(FramePhase::Step, [&calls] { calls.push_back("added"); });
        calls.push_back(tag);
    });
    later = Engine::AddPhaseHook(FramePhase::Step, [&calls] { calls.push_back("removed before its turn"); });
    backend.Step();
    backend.Step();
    Engine::SetPhaseHook(FramePhase::Step, {});
    // Frame 1 runs the first slot and the self-removing hook, which drops the later one before its
    // turn. Frame 2 runs the replacement slot and then the hook added in frame 1.
    EXPECT_EQ(calls, (std::vector<std::string>{first, tag, "second slot", "added"}));
    // The remaining hook refers to the local list calls, so it has to go before this test returns.
    Engine::RemovePhaseHook(added);
    calls.clear();
    backend.Step();
    EXPECT_TRUE(calls.empty());
}

// A hook that removes one already called this frame (so the later ones move up its list)
// and adds another still lets every later hook run exactly once.
TEST_F(CoreFrame, AHookRemovingAnEarlierOneLetsEachLaterOneRunOnce) {
    std::vector<std::string> calls;
    int first = 0;
    int added = 0;
    first = Engine::AddPhaseHook(FramePhase::Render, [&calls] { calls.push_back("first"); });
    // While this hook runs, the list is first, second, third. Taking out the first moves the third
    // from index 2 to index 1, so a walk that simply went on to index 2 would skip it.
    const int second = Engine::AddPhaseHook(FramePhase::Render, [&calls, &first, &added] {
        calls.push_back("second");
        Engine::RemovePhaseHook(first);
        // The hook runs again in the second frame; the check on added keeps it from adding another
        // one each time.
        if (added == 0) added = Engine::AddPhaseHook(FramePhase::Render, [&calls] { calls.push_back("added"); });
    });
    const int third = Engine::AddPhaseHook(FramePhase::Render, [&calls] { calls.push_back("third"); });
    backend.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    calls.clear();
    backend.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "third", "added"}));
    for (int id : {second, third, added}) Engine::RemovePhaseHook(id);
}

TEST_F(CoreFrame, ClockCountsFramesInIntegerMicroseconds) {
    // Time is worked out from the frame count and not summed from rounded steps: three frames of
    // 1/60 s give exactly 50000, where 3 x 16667 would give 50001.
    backend.Step(3);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_EQ(Time::timeMicros(), 50000);
    EXPECT_EQ(Time::deltaMicros(), 16667);  // 50000 - 33333
    EXPECT_EQ(Time::realtimeMicros(), 50000);
    // The new step of 1/30 s counts on from the time already reached: 50000 plus three frames,
    // 100000 together, is 150000.
    backend.SetFixedStep(1, 30);
    backend.Step(3);
    EXPECT_EQ(Time::timeMicros(), 150000);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.15f);
    // The scale doubles the delta but leaves the unscaled delta alone.
    Time::SetTimeScale(2.0f);
    backend.Step();
    EXPECT_EQ(Time::deltaMicros(), 66666);  // 2 x (183333 - 150000)
    EXPECT_EQ(Time::unscaledDeltaMicros(), 33333);
    // A negative scale is held at zero, so time can stand still but not run backwards.
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetTimeScale(1.0f);
}

TEST_F(CoreFrame, ScenesLoadAtTheEndOfTheFrameKeepingMarkedObjects) {
    int built = 0;
    SceneManager::RegisterScene("Map", [&] {
        ++built;
        GameObject::Create("MapRoot");
    });
    SceneManager::RegisterScene("Match", [&] { GameObject::Create("MatchRoot"); });
    SceneManager::LoadSceneNow("Map");
    EXPECT_EQ(SceneManager::activeSceneName(), "Map");
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* keptChild = GameObject::Create("KeptChild", keeper);
    // The mark is put on a child and not on a root, and the child must come through the load as
    // the same object.
    DontDestroyOnLoad(keptChild);
    // Held as a Ref because the load destroys the object; a raw pointer could not be asked
    // afterwards whether it is still alive.
    Ref<GameObject> mapRoot = GameObject::Find("MapRoot");
    ASSERT_TRUE(mapRoot.alive());
    g_KindCount = 5;

    struct Loader : public Component {
    protected:
        void Update() override {
            // LoadScene only queues the change. The scene is swapped in the SceneLoad phase at the
            // end of the frame, so the rest of this Update still sees "Map".
            SceneManager::LoadScene("Match");
            EXPECT_EQ(SceneManager::activeSceneName(), "Map");  // not yet
        }
    };
    GameObject::Create("L")->AddComponent<Loader>();
    backend.Step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Match");
    EXPECT_FALSE(mapRoot.alive());
    EXPECT_EQ(GameObject::Find("KeptChild"), keptChild);
    EXPECT_NE(GameObject::Find("MatchRoot"), nullptr);
    EXPECT_EQ(g_KindCount, 0);
    EXPECT_EQ(built, 1);

    Log::Capture cap;
    // An unknown name is refused when it is asked for: an error is logged and no load stays
    // pending.
    SceneManager::LoadScene("Nowhere");
    EXPECT_TRUE(cap.Contains("no scene named \"Nowhere\"", LogLevel::Error));
    EXPECT_FALSE(SceneManager::loadPending());
    (void)kKindReset;
}

TEST_F(CoreFrame, PointerEventsRouteToPressedAndHoveredObjects) {
    Touchable* a = GameObject::Create("A")->AddComponent<Touchable>();
    Touchable* b = GameObject::Create("B")->AddComponent<Touchable>();
    // A press on A, a drag onto B, a release over B.
    backend.PointerDown(a->gameObject());
    backend.Step();
    EXPECT_TRUE(InputEvents::pointerHeld());
    EXPECT_TRUE(InputEvents::pointerDownThisFrame());
    // Move and release are both queued before one step, which delivers them in order.
    backend.PointerMove(b->gameObject());
    backend.PointerUp(b->gameObject());
    backend.Step();
    // Drag and Up stay with A, where the press began, although the pointer is over B by then.
    // There is no Click because the release was not over the pressed object.
    EXPECT_EQ(a->got, (std::vector<std::string>{"A.Enter", "A.Down", "A.Exit", "A.Drag", "A.Up(over B)"}));
    EXPECT_EQ(b->got, (std::vector<std::string>{"B.Enter"}));
    EXPECT_FALSE(InputEvents::pointerHeld());

    // Through the hit test, by screen position; a release over the pressed object clicks.
    a->got.clear();
    b->got.clear();
    GameObject* aObj = a->gameObject();
    // SetHitTest returns the test that was in place, which is put back after the step. Both
    // points, x 10 and x 20, lie below 100 and so hit A.
    auto previous = InputEvents::SetHitTest([aObj](const Vector2& p) { return p.x < 100 ? aObj : nullptr; });
    backend.PointerDown({10, 10});
    backend.PointerUp({20, 10});
    backend.Step();
    InputEvents::SetHitTest(previous);
    EXPECT_EQ(a->got, (std::vector<std::string>{"A.Enter", "A.Down", "A.Up(over A)", "A.Click"}));
    // B was still hovered from the release in the first part, so it gets its Exit now.
    EXPECT_EQ(b->got, (std::vector<std::string>{"B.Exit"}));

    // A listener can consume events; the back key is readable for one frame.
    const int id = InputEvents::AddListener([](const InputEvent& e) { return e.type == InputEventType::PointerDown; });
    a->got.clear();
    backend.PointerDown(a->gameObject());
    backend.BackKey();
    backend.Step();
    InputEvents::RemoveListener(id);
    EXPECT_TRUE(a->got.empty());
    EXPECT_TRUE(InputEvents::backKeyDown());
    backend.Step();
    EXPECT_FALSE(InputEvents::backKeyDown());
}

TEST_F(CoreFrame, PauseAndResumeReachEveryActiveComponentOnce) {
    Touchable* a = GameObject::Create("A")->AddComponent<Touchable>();
    Touchable* hidden = GameObject::Create("H")->AddComponent<Touchable>();
    hidden->gameObject()->SetActive(false);
    backend.Pause();
    // A second pause while already paused sends no second notice, so pauseCalls stays at 1.
    backend.Pause();
    backend.Step();
    EXPECT_TRUE(a->paused);
    EXPECT_TRUE(InputEvents::paused());
    EXPECT_EQ(a->pauseCalls, 1);
    // Components on an inactive object are not told.
    EXPECT_EQ(hidden->pauseCalls, 0);
    backend.Resume();
    backend.Step();
    EXPECT_FALSE(a->paused);
    EXPECT_EQ(a->pauseCalls, 2);
}

TEST_F(CoreFrame, RunUntilStopsWhenTheConditionHoldsOrFailsWithinItsBound) {
    EXPECT_TRUE(backend.RunUntil([] { return Time::frameCount() >= 30; }, 1.0f));
    EXPECT_EQ(Time::frameCount(), 30);
    Log::Capture cap;
    EXPECT_FALSE(backend.RunUntil([] { return false; }, 2.0f));
    // The condition never holds, so the run uses up its bound: 2 s at 60 frames a second is 120
    // frames, on top of the 30 already run.
    EXPECT_EQ(Time::frameCount(), 150);
    EXPECT_TRUE(cap.Contains("run until", LogLevel::Error));
    EXPECT_EQ(backend.StepSeconds(0.5f), 30);
}
