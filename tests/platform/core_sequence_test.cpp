// Timed sequences: where they run, when each wait resumes, and how they end.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

// Shared by the sequence bodies and the two phase hooks, so one list shows how resumptions fall
// between Update and LateUpdate. SetUp clears it, since it outlives each test's fixture.
std::vector<std::string> g_Trace;

// Destroyed with the coroutine frame that holds it.
struct Sentinel {
    // Points into the owning component, so the coroutine frame has to be destroyed before that
    // component is, or the destructor writes through a dangling pointer.
    int* counter;
    ~Sentinel() { ++*counter; }
};

// Holds the sequence bodies under test along with the counters they write. The tests read those
// counters between frames to see how far a body got, when it resumed and whether its frame was
// destroyed.
class Seq : public Component {
public:
    int steps = 0;
    // Frame counts start at zero, so -1 means the wait has not resumed yet.
    int resumedFrame = -1;
    std::int64_t resumedMicros = -1;
    bool flag = false;
    int destroyedFrames = 0;
    // Counts resumptions, so a wait that fires twice shows up even where resumedFrame would look
    // right.
    int wakes = 0;

    Co Co_Mark() {
        g_Trace.push_back("before");
        co_await NextFrame();
        g_Trace.push_back("after");
    }
    Co Co_WaitSeconds(float s) {
        co_await WaitForSeconds(s);
        ++wakes;
        resumedFrame = Time::frameCount();
        resumedMicros = Time::timeMicros();
    }
    Co Co_WaitRealtime(float s) {
        co_await WaitForSecondsRealtime(s);
        ++wakes;
        resumedFrame = Time::frameCount();
    }
    Co Co_Null() {
        co_await nullptr;
        resumedFrame = Time::frameCount();
    }
    Co Co_Empty() { co_return; }
    Co Co_AwaitFinished() {
        // The loop has no wait of its own. It relies on awaiting an already ended sequence to
        // suspend until the next frame; if that continued at once, the first StartCoroutine would
        // never return.
        for (;;) {
            co_await StartCoroutine(Co_Empty());
            ++steps;
        }
    }
    Co Co_Inner() {
        g_Trace.push_back("inner start");
        co_await WaitForSeconds(0.05f);
        g_Trace.push_back("inner end");
    }
    Co Co_Outer() {
        CoHandle h = StartCoroutine(Co_Inner());
        co_await h;
        g_Trace.push_back("outer resumed " + std::to_string(Time::frameCount()));
    }
    Co Co_Parent() {
        // Awaits the child itself, not a handle from StartCoroutine as Co_Outer does, which ties
        // the child's life to this sequence.
        co_await Co_Forever();
        g_Trace.push_back("parent after child");
    }
    Co Co_Forever() {
        Sentinel s{&destroyedFrames};
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    Co Co_EndOfFrame() {
        co_await WaitForEndOfFrame();
        g_Trace.push_back("eof " + std::to_string(Time::frameCount()));
    }
    Co Co_Until() {
        co_await WaitUntil([this] { return flag; });
        resumedFrame = Time::frameCount();
    }
    // The predicate holds more than fits in place, and ends its own sequence.
    Co Co_UntilStopsItself(int* calls) {
        // The captures take 64 bytes with 8-byte pointers: two pointers and six 8-byte integers.
        // Since held is read after StopAllCoroutines, the captures have to stay alive until the
        // predicate returns, though its sequence has already been ended.
        co_await WaitUntil([this, calls, held = std::array<std::uint64_t, 6>{}] {
            ++*calls;
            StopAllCoroutines();
            return held[0] != 0;
        });
        resumedFrame = Time::frameCount();
    }
    Co Co_StopSelf() {
        Sentinel s{&destroyedFrames};
        ++steps;
        StopAllCoroutines();
        ++steps;  // runs on to the next wait
        co_await NextFrame();
        ++steps;
    }
    Co Co_DeactivateSelf() {
        // Deactivating the owner ends this sequence while its body is still running, so the first
        // increment happens and the one after the wait does not.
        gameObject()->SetActive(false);
        ++steps;
        co_await NextFrame();
        ++steps;
    }
    Co Co_Throw() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

protected:
    void Update() override { g_Trace.push_back("Update"); }
    void LateUpdate() override { g_Trace.push_back("LateUpdate"); }
};

// The backend member is built before SetUp runs, so the engine is up when the object is created.
// Tests that compare absolute frame numbers rely on a new backend starting the count at zero.
class CoreSequence : public ::testing::Test {
protected:
    void SetUp() override {
        g_Trace.clear();
        seq = GameObject::Create("S")->AddComponent<Seq>();
    }
    HeadlessBackend backend;
    Seq* seq = nullptr;
};

}  // namespace

TEST_F(CoreSequence, RunsToItsFirstWaitInsideStartCoroutine) {
    CoHandle h = seq->StartCoroutine(seq->Co_Mark());
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(h.IsRunning());
    backend.Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(CoScheduler::Count(), 0u);
}

// A zero, a negative and a null wait each cost exactly one frame: started on frames 3, 4 and 5,
// they resume on 4, 5 and 6.
TEST_F(CoreSequence, ZeroWaitsResumeOnTheNextFrame) {
    backend.Step(3);
    const int now = Time::frameCount();
    seq->StartCoroutine(seq->Co_WaitSeconds(0.0f));
    backend.Step();
    EXPECT_EQ(seq->resumedFrame, now + 1);
    seq->StartCoroutine(seq->Co_WaitSeconds(-1.0f));
    backend.Step();
    EXPECT_EQ(seq->resumedFrame, now + 2);
    seq->StartCoroutine(seq->Co_Null());
    backend.Step();
    EXPECT_EQ(seq->resumedFrame, now + 3);
}

TEST_F(CoreSequence, TimeWaitResumesOnTheFirstFrameThatReachesItWithoutDrift) {
    seq->StartCoroutine(seq->Co_WaitSeconds(0.2f));
    backend.Step(11);
    EXPECT_EQ(seq->resumedFrame, -1);
    backend.Step();
    EXPECT_EQ(seq->resumedFrame, 12);
    // A frame is 1/60 s, which is not a whole number of microseconds. Adding a rounded 16667 per
    // frame would give 200004 after 12 frames, so the exact value shows that rounding does not
    // pile up.
    EXPECT_EQ(seq->resumedMicros, 200000);

    // Far from the start, the same wait still takes exactly 12 frames.
    backend.Step(6000 - 12);
    seq->StartCoroutine(seq->Co_WaitSeconds(0.2f));
    backend.Step(12);
    EXPECT_EQ(seq->resumedFrame, 6012);
    EXPECT_EQ(Time::timeMicros(), 100200000);
}

// A time wait stopped before its time never resumes, also once that time has passed, and
// the sequence started next in its place keeps its own time; for both clocks.
TEST_F(CoreSequence, AStoppedTimeWaitNeverResumesAndTheNextOneKeepsItsOwnTime) {
    for (const bool realtime : {false, true}) {
        SCOPED_TRACE(realtime ? "realtime" : "scaled");
        // Both passes share one component, so the count from the scaled pass has to be cleared.
        seq->wakes = 0;
        auto start = [&](float s) {
            return seq->StartCoroutine(realtime ? seq->Co_WaitRealtime(s) : seq->Co_WaitSeconds(s));
        };
        CoHandle a = start(0.1f);
        backend.Step(2);
        seq->StopCoroutine(a);
        const int from = Time::frameCount();
        CoHandle b = start(0.2f);
        // In the first pass the stopped wait was due on frame 6 and the new one, started on frame
        // 2, is due on 14. This stops at frame 13, between the two.
        backend.Step(11);  // well past the stopped one's time
        EXPECT_EQ(seq->wakes, 0);
        EXPECT_TRUE(b.IsRunning());
        backend.Step();
        EXPECT_EQ(seq->wakes, 1);
        EXPECT_EQ(seq->resumedFrame, from + 12);
        backend.Step(20);
        EXPECT_EQ(seq->wakes, 1);
        EXPECT_EQ(CoScheduler::Count(), 0u);
    }
}

TEST_F(CoreSequence, AwaitingAnEndedSequenceDoesNotSpin) {
    seq->StartCoroutine(seq->Co_AwaitFinished());
    EXPECT_EQ(seq->steps, 0);
    backend.Step(3);
    EXPECT_EQ(seq->steps, 3);
}

// Inner and outer both finish on frame 3, between Update and LateUpdate: the waiting sequence
// resumes in the frame its awaited one ends, not a frame later.
TEST_F(CoreSequence, AwaitingARunningSequenceResumesWhenItEnds) {
    seq->StartCoroutine(seq->Co_Outer());
    backend.Step(3);  // 0.05 s is reached on frame 3
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"inner start", "Update", "LateUpdate", "Update", "LateUpdate",
                                                 "Update", "inner end", "outer resumed 3", "LateUpdate"}));
}

TEST_F(CoreSequence, EndOfFrameWaitsRunAfterLateUpdate) {
    seq->StartCoroutine(seq->Co_EndOfFrame());
    backend.Step();
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"Update", "LateUpdate", "eof 1"}));
}

TEST_F(CoreSequence, TimeScaleChangesScaledWaitsOnly) {
    Seq* real = GameObject::Create("R")->AddComponent<Seq>();
    Time::SetTimeScale(0.5f);
    seq->StartCoroutine(seq->Co_WaitSeconds(0.1f));
    real->StartCoroutine(real->Co_WaitRealtime(0.1f));
    // At half speed 12 frames add 0.1 s of scaled time, while the realtime wait is due after 6.
    backend.Step(12);
    EXPECT_EQ(real->resumedFrame, 6);
    EXPECT_EQ(seq->resumedFrame, 12);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 120.0f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-6f);

    Time::SetTimeScale(0.0f);
    seq->resumedFrame = -1;
    seq->StartCoroutine(seq->Co_WaitSeconds(0.1f));
    // With a scale of zero, scaled time stands still, so these 60 frames bring the wait no closer
    // and it still needs its full 6 frames afterwards.
    backend.Step(60);
    EXPECT_EQ(seq->resumedFrame, -1);
    Time::SetTimeScale(1.0f);
    backend.Step(6);
    EXPECT_EQ(seq->resumedFrame, 12 + 60 + 6);
}

TEST_F(CoreSequence, WaitUntilIsCheckedFromTheNextFrame) {
    // The flag is already true at the start, yet the sequence does not resume inside
    // StartCoroutine; the first check comes on frame 1.
    seq->flag = true;
    seq->StartCoroutine(seq->Co_Until());
    EXPECT_EQ(seq->resumedFrame, -1);
    backend.Step();
    EXPECT_EQ(seq->resumedFrame, 1);
    seq->flag = false;
    seq->StartCoroutine(seq->Co_Until());
    backend.Step(5);
    EXPECT_EQ(seq->resumedFrame, 1);
    seq->flag = true;
    backend.Step();
    EXPECT_EQ(seq->resumedFrame, 7);
}

TEST_F(CoreSequence, APredicateThatEndsItsOwnSequenceRunsToItsEndAndNothingResumes) {
    int calls = 0;
    CoHandle h = seq->StartCoroutine(seq->Co_UntilStopsItself(&calls));
    backend.Step(3);
    // One call in three frames: the check on the first frame ended the sequence, and the predicate
    // is not asked again.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(seq->resumedFrame, -1);
}

TEST_F(CoreSequence, StopByHandleStopAllAndEndingWithTheOwner) {
    CoHandle a = seq->StartCoroutine(seq->Co_Forever());
    CoHandle b = seq->StartCoroutine(seq->Co_Forever());
    backend.Step();
    seq->StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    EXPECT_EQ(seq->destroyedFrames, 1);  // the frame (and its locals) went at once
    seq->StopAllCoroutines();
    EXPECT_FALSE(b.IsRunning());
    EXPECT_EQ(seq->destroyedFrames, 2);
    seq->StopCoroutine(a);  // stopping an ended one is harmless

    // A sequence that stops itself runs on to its next wait, then ends.
    seq->steps = 0;
    seq->StartCoroutine(seq->Co_StopSelf());
    EXPECT_EQ(seq->steps, 2);
    // The third sentinel is gone before any frame has run: the stopped sequence is destroyed on
    // reaching its wait, still within StartCoroutine.
    EXPECT_EQ(seq->destroyedFrames, 3);
    backend.Step();
    EXPECT_EQ(seq->steps, 2);

    // Deactivating the owner from inside: same.
    seq->steps = 0;
    CoHandle d = seq->StartCoroutine(seq->Co_DeactivateSelf());
    EXPECT_FALSE(d.IsRunning());
    EXPECT_EQ(seq->steps, 1);

    // An inactive owner starts nothing.
    Log::Capture cap;
    CoHandle none = seq->StartCoroutine(seq->Co_Forever());
    // The refused start gives back an empty handle, which converts to false, and logs a warning.
    EXPECT_FALSE(none);
    EXPECT_TRUE(cap.Contains("not started", LogLevel::Warning));
    seq->gameObject()->SetActive(true);

    // Destroying the owner ends its sequences at the end of the frame.
    CoHandle e = seq->StartCoroutine(seq->Co_Forever());
    GameObject::Destroy(seq->gameObject());
    EXPECT_TRUE(e.IsRunning());
    backend.Step();
    EXPECT_FALSE(e.IsRunning());
    EXPECT_EQ(CoScheduler::Count(), 0u);
}

TEST_F(CoreSequence, ChildAwaitedDirectlyStopsWithItsParent) {
    CoHandle parent = seq->StartCoroutine(seq->Co_Parent());
    backend.Step(2);
    // One pass of the child's loop runs inside StartCoroutine and one in each of the two frames,
    // making 3. Parent and child count as separate sequences, hence the 2 below.
    EXPECT_EQ(seq->steps, 3);
    EXPECT_EQ(CoScheduler::Count(), 2u);
    seq->StopCoroutine(parent);
    EXPECT_EQ(CoScheduler::Count(), 0u);
    EXPECT_EQ(seq->destroyedFrames, 1);
    backend.Step();
    EXPECT_EQ(seq->steps, 3);
    EXPECT_TRUE(g_Trace.empty() || g_Trace.back() != "parent after child");
}

TEST_F(CoreSequence, AnExceptionEndsTheSequenceWithAnError) {
    Log::Capture cap;
    CoHandle h = seq->StartCoroutine(seq->Co_Throw());
    // The exception does not escape Step; it ends the sequence, and its text reaches the log as an
    // error.
    backend.Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(cap.Contains("boom", LogLevel::Error));
}

TEST_F(CoreSequence, ShutdownEndsEverySequence) {
    for (int i = 0; i < 5; ++i) seq->StartCoroutine(seq->Co_Forever());
    // The sequences are still waiting here, so shutdown itself has to end them. It removes the
    // objects too, so seq must not be used after this call.
    Engine::Shutdown();
    EXPECT_EQ(CoScheduler::Count(), 0u);
    EXPECT_EQ(World::ObjectCount(), 0u);
}
