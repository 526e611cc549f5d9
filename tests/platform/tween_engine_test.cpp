// Tweens in the engine's frame: transform tweens, the scaled clock, frame timing at 1/60 s,
// destroyed and inactive targets, and where tween callbacks fall inside a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/tween/Sequence.h"

using namespace engine;

namespace {

class TweenEngineTest : public ::testing::Test {
protected:
    void SetUp() override { StaticResets::RunAll(); }
    void TearDown() override { StaticResets::RunAll(); }

    HeadlessBackend backend;
};

TEST_F(TweenEngineTest, YoyoLoopsReachTheirEndsOnTheExpectedFrames) {
    Transform& t = *GameObject::Create("Mover")->transform();
    int completions = 0;
    int completedOnFrame = 0;
    Tween::DOLocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo).OnComplete([&] {
        ++completions;
        completedOnFrame = Time::frameCount();
    });
    std::vector<float> x(121);  // x[n]: after frame n
    for (int frame = 1; frame <= 120; ++frame) {
        backend.Step();
        x[static_cast<std::size_t>(frame)] = t.localPosition.x;
    }
    // 30 frames of 1/60 s per pass: the ends fall on frames 30, 60, 90 and 120.
    EXPECT_EQ(x[15], 0.5f);
    EXPECT_LT(x[29], 1.0f);
    EXPECT_EQ(x[30], 1.0f);
    EXPECT_LT(x[31], 1.0f);
    EXPECT_EQ(x[60], 0.0f);
    EXPECT_GT(x[61], 0.0f);
    EXPECT_EQ(x[90], 1.0f);
    EXPECT_EQ(x[120], 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedOnFrame, 120);
    backend.Step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::PlayingCount(), 0);
}

TEST_F(TweenEngineTest, AdvancesOnTheScaledClock) {
    Transform& t = *GameObject::Create("Mover")->transform();
    Time::SetTimeScale(0.0f);
    Tween::DOLocalMoveY(t, 1.0f, 0.5f).SetEase(Ease::Linear);
    backend.Step(10);
    EXPECT_EQ(t.localPosition.y, 0.0f);
    Time::SetTimeScale(2.0f);
    backend.Step(15);
    EXPECT_EQ(t.localPosition.y, 1.0f);
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenEngineTest, PositionScaleWorldLocalSnappingAndAxes) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->localPosition = {10, 0, 0};
    GameObject* child = GameObject::Create("Child", parent);
    Transform& c = *child->transform();
    Tween::DOMove(c, {12, 4, 0}, 0.5f);
    Tween::DOScale(c, 2.0f, 0.5f);
    backend.Step(30);
    EXPECT_EQ(c.position(), Vector3(12, 4, 0));
    EXPECT_EQ(c.localPosition, Vector3(2, 4, 0));
    EXPECT_EQ(c.localScale, Vector3(2, 2, 2));

    // One axis leaves the others alone; a vector scale sets each axis.
    Tween::DOMoveY(c, 0.0f, 0.5f);
    Tween::DOScaleX(c, 1.0f, 0.5f);
    backend.Step(30);
    EXPECT_EQ(c.position(), Vector3(12, 0, 0));
    EXPECT_EQ(c.localScale, Vector3(1, 2, 2));
    Tween::DOScale(c, Vector3(3, 4, 1), 0.5f);
    Tween::DOLocalMoveZ(c, -0.3f, 0.5f);
    backend.Step(30);
    EXPECT_EQ(c.localScale, Vector3(3, 4, 1));
    EXPECT_EQ(c.localPosition.z, -0.3f);

    // Snapping: every value set is whole.
    Transform& s = *GameObject::Create("Snapped")->transform();
    Tween::DOLocalMove(s, {4, -6, 0}, 1.0f, true).SetEase(Ease::Linear);
    backend.Step(12);  // 0.2 s: (0.8, -1.2) unsnapped
    EXPECT_EQ(s.localPosition, Vector3(1, -1, 0));
    backend.Step(48);
    EXPECT_EQ(s.localPosition, Vector3(4, -6, 0));
}

TEST_F(TweenEngineTest, RotationShortestWayOrTheWholeAngle) {
    Transform& spin = *GameObject::Create("Spin")->transform();
    Tween::DOLocalRotate(spin, {0, 0, 540}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    float previous = 0.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        backend.Step();
        EXPECT_GT(spin.localEulerAngles.z, previous);  // always turning forwards
        previous = spin.localEulerAngles.z;
        if (frame == 30) {
            EXPECT_FLOAT_EQ(spin.localEulerAngles.z, 270.0f);
        }
    }
    EXPECT_EQ(spin.localEulerAngles.z, 540.0f);

    // Fast: 350 to 10 goes up through 360; 0 to 540 takes the 180-degree way.
    Transform& fast = *GameObject::Create("Fast")->transform();
    fast.localEulerAngles = {0, 0, 350};
    Tween::DOLocalRotate(fast, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    backend.Step(30);
    EXPECT_FLOAT_EQ(fast.localEulerAngles.z, 360.0f);
    backend.Step(30);
    EXPECT_EQ(fast.localEulerAngles.z, 10.0f);
    fast.localEulerAngles = {0, 0, 0};
    Tween::DOLocalRotate(fast, {0, 0, 540}, 1.0f).SetEase(Ease::Linear);
    backend.Step(30);
    EXPECT_FLOAT_EQ(fast.localEulerAngles.z, 90.0f);

    // World rotation under a turned parent.
    GameObject* parent = GameObject::Create("Turned");
    parent->transform()->localEulerAngles = {0, 0, 90};
    Transform& child = *GameObject::Create("Child", parent)->transform();
    Tween::DORotate(child, {0, 0, 180}, 0.5f);
    backend.Step(30);
    EXPECT_NEAR(child.localEulerAngles.z, 90.0f, 1e-3f);
}

TEST_F(TweenEngineTest, KillByTransformWithAndWithoutCompleting) {
    Transform& t = *GameObject::Create("Piece")->transform();
    // The hint pulse: endless yoyo, stopped where it is.
    Tween::DOScale(t, 1.3f, 0.7f).SetLoops(-1, LoopType::Yoyo);
    backend.Step(20);
    const Vector3 pulsed = t.localScale;
    EXPECT_EQ(Tween::Kill(t), 1);
    backend.Step(5);
    EXPECT_EQ(t.localScale, pulsed);

    int completions = 0;
    Tween::DOMove(t, {3, 3, 0}, 1.0f).OnComplete([&] { ++completions; });
    Tween::DOScale(t, 0.5f, 1.0f);
    backend.Step(10);
    const Ref<Transform> ref(&t);
    EXPECT_EQ(Tween::Kill(ref, true), 2);  // a Ref finds the same tweens
    EXPECT_EQ(t.position(), Vector3(3, 3, 0));
    EXPECT_EQ(t.localScale, Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(completions, 1);
    backend.Step(60);
    EXPECT_EQ(completions, 1);
}

// A component with a colour, like a sprite renderer.
class Tint : public Component {
public:
    Color color = Color::white();
};

TEST_F(TweenEngineTest, DestroyedTargetsEndQuietlyAndInactiveOnesPlayOn) {
    GameObject* doomed = GameObject::Create("Doomed");
    Tint* tint = doomed->AddComponent<Tint>();
    int completions = 0;
    Tween::DOMove(*doomed->transform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    Tween::DOFade(*tint, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    float other = 0.0f;
    Sequence s = Sequence::Create();
    s.Append(Tween::DOScale(*doomed->transform(), 2.0f, 1.0f))
        .Insert(0.0f, Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f))
        .OnComplete([&] { ++completions; });
    backend.Step(10);
    GameObject::Destroy(doomed);  // freed at the end of this frame
    backend.Step(1);
    backend.Step(60);  // the tweens must not touch the freed object (AddressSanitizer)
    EXPECT_EQ(completions, 1);  // only the sequence, whose other part played to the end
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(Tween::PlayingCount(), 0);

    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    Tween::DOLocalMoveX(*hidden->transform(), 2.0f, 0.5f).OnComplete([&] { ++completions; });
    backend.Step(30);
    EXPECT_EQ(hidden->transform()->localPosition.x, 2.0f);
    EXPECT_EQ(completions, 2);
}

// Records where things happen inside frames.
class Probe : public Component {
public:
    static std::vector<std::string>* log;
    float value = 0.0f;

    void Mark() { Note("delayed"); }
    void Note(const std::string& what) { log->push_back(std::to_string(Time::frameCount()) + " " + what); }

    Co Co_Wait() {
        co_await WaitForSeconds(0.5f);
        Note("sequence");
        Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.0f).OnComplete([this] {
            Note("tween started by the sequence");
        });
    }

protected:
    void Update() override {
        if (Time::frameCount() != 1) return;
        StartCoroutine(Co_Wait());
        Invoke("Mark", 0.5f);
        Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.5f).OnComplete([this] {
            Note("tween");
        });
    }
    void LateUpdate() override {
        if (Time::frameCount() >= 30) Note("late");
    }
};
std::vector<std::string>* Probe::log = nullptr;
const bool kProbeMethods = Methods::Register("Mark", &Probe::Mark);

TEST_F(TweenEngineTest, TweenCallbacksComeAfterTheFramesSequencesAndDelayedCalls) {
    std::vector<std::string> log;
    Probe::log = &log;
    GameObject::Create("Probe")->AddComponent<Probe>();
    backend.Step(31);
    // Started in frame 1's Update: the 0.5 s tween ends in frame 30, one frame before the
    // 0.5 s wait and the 0.5 s delayed call; in frame 31 the sequence resumes first, then
    // the delayed call, then the tween the sequence started, then LateUpdate.
    const std::vector<std::string> expected{
        "30 tween", "30 late", "31 sequence", "31 delayed", "31 tween started by the sequence", "31 late",
    };
    EXPECT_EQ(log, expected);
    Probe::log = nullptr;
}

}  // namespace
