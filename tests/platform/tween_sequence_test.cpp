// Sequences: timeline placement, callbacks, loops, whole-sequence ease, kills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"

using namespace engine;

namespace {

class TweenSequenceTest : public ::testing::Test {
protected:
    void SetUp() override { Tween::Reset(); }
    void TearDown() override { Tween::Reset(); }

    Tween Linear(float& v, float end, float duration) {
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }

    std::vector<std::string> log;
};

TEST_F(TweenSequenceTest, InsertedFadeStartsExactlyAtItsTime) {
    float x = 0.0f;
    Color tint = Color::white();
    int fadeTouches = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(x, 1.0f, 1.0f))
        .Insert(0.4f, Tween::DOFade([&] { return tint; },
                                    [&](const Color& c) {
                                        tint = c;
                                        ++fadeTouches;
                                    },
                                    0.0f, 0.2f)
                          .SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Tween::Update(0.35f);
    EXPECT_EQ(fadeTouches, 0);
    EXPECT_FLOAT_EQ(x, 0.35f);
    tint.a = 0.8f;  // the fade reads its start when the play head reaches 0.4 s
    Tween::Update(0.1f);
    EXPECT_FLOAT_EQ(tint.a, 0.6f);  // 0.05 s of 0.2 s from 0.8 down to 0
    Tween::Update(0.2f);
    EXPECT_EQ(tint.a, 0.0f);
    EXPECT_FLOAT_EQ(x, 0.65f);
}

TEST_F(TweenSequenceTest, TimelineOrderCallbacksAndCompletion) {
    float a = 0.0f;
    float b = 0.0f;
    int done = 0;
    Sequence s = Sequence::Create();
    s.AppendCallback([&] { log.push_back("start"); })
        .Append(Linear(a, 1.0f, 0.5f).OnComplete([&] { log.push_back("a done"); }))
        .AppendCallback([&] { log.push_back("after a"); })
        .AppendInterval(0.25f)
        .Append(Linear(b, 2.0f, 0.5f).SetDelay(0.25f))  // its delay counts inside the slot
        .InsertCallback(0.6f, [&] { log.push_back("at 0.6"); })
        .OnComplete([&] { ++done; log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Tween::Update(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "a done", "after a"}));
    Tween::Update(0.5f);  // 1.0 s: b's delay has just passed
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(log.back(), "at 0.6");
    Tween::Update(0.25f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    Tween::Update(0.25f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(log.back(), "done");
    EXPECT_FALSE(s.IsActive());
    Tween::Update(1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenSequenceTest, QueuedTweensStartWhereTheEarlierOnesLeftTheValue) {
    float y = 1.0f;
    Sequence s = Sequence::Create();
    s.Append(Linear(y, 0.8f, 0.1f)).Append(Linear(y, 1.1f, 0.3f)).Append(Linear(y, 1.0f, 0.1f));
    Tween::Update(0.1f);
    EXPECT_FLOAT_EQ(y, 0.8f);
    Tween::Update(0.15f);
    EXPECT_FLOAT_EQ(y, 0.95f);
    Tween::Update(0.25f);
    EXPECT_EQ(y, 1.0f);
}

TEST_F(TweenSequenceTest, WholeSequenceEase) {
    float x = 0.0f;
    Sequence s = Sequence::Create();
    s.Append(Linear(x, 1.0f, 0.5f)).Append(Linear(x, 3.0f, 0.5f)).SetEase(Ease::InQuad);
    Tween::Update(0.5f);  // eased position 0.25 s
    EXPECT_FLOAT_EQ(x, 0.5f);
    Tween::Update(0.25f);  // eased position 0.5625 s
    EXPECT_FLOAT_EQ(x, 1.25f);
    Tween::Update(0.25f);
    EXPECT_EQ(x, 3.0f);
}

TEST_F(TweenSequenceTest, YoyoAndRestartLoopsReplayCallbacksEachPass) {
    float x = 0.0f;
    int done = 0;
    Sequence yoyo = Sequence::Create();
    yoyo.Append(Linear(x, 1.0f, 1.0f))
        .InsertCallback(0.5f, [&] { log.push_back("half"); })
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++done; });
    Tween::Update(0.75f);
    EXPECT_FLOAT_EQ(x, 0.75f);
    Tween::Update(0.5f);  // 1.25 s: backwards, 0.75 of the way
    EXPECT_FLOAT_EQ(x, 0.75f);
    Tween::Update(0.5f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    Tween::Update(0.5f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(log.size(), 2u);

    log.clear();
    float y = 0.0f;
    Sequence restart = Sequence::Create();
    restart.AppendCallback([&] { log.push_back("pass"); }).Append(Linear(y, 1.0f, 1.0f)).SetLoops(3);
    Tween::Update(2.5f);  // two boundaries in one step: every pass's callback runs
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(TweenSequenceTest, KillByTargetReachesIntoSequences) {
    float a = 0.0f;
    float b = 0.0f;
    int marker = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.0f, 1.0f)).Insert(0.0f, Linear(b, 1.0f, 1.0f).SetTarget(&marker));
    Tween::Update(0.5f);
    EXPECT_EQ(Tween::Kill(&marker), 1);
    Tween::Update(0.25f);
    EXPECT_FLOAT_EQ(a, 0.75f);  // the rest plays on
    EXPECT_FLOAT_EQ(b, 0.5f);   // the killed part stays where it was
    EXPECT_TRUE(s.IsActive());

    // A sequence with that target goes as a whole.
    s.SetTarget(&marker);
    EXPECT_EQ(Tween::Kill(&marker), 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, KillByTargetFollowsTargetsChangedAndTweensGone) {
    float a = 0.0f, b = 0.0f;
    int first = 0, second = 0;
    Tween moved = Linear(a, 1.0f, 1.0f).SetTarget(&first);
    moved.SetTarget(&second);
    EXPECT_EQ(Tween::Kill(&first), 0);
    {
        // Two tweens on one target; the one that ends and is let go leaves the other findable.
        Tween brief = Linear(b, 1.0f, 0.1f).SetTarget(&second);
        Tween::Update(0.2f);
        EXPECT_FALSE(brief.IsActive());
    }
    Tween::Update(0.1f);
    EXPECT_TRUE(moved.IsActive());
    EXPECT_EQ(Tween::Kill(&second), 1);
    EXPECT_FALSE(moved.IsActive());
    EXPECT_FLOAT_EQ(a, 0.3f);
}

TEST_F(TweenSequenceTest, KillWithCompleteFastForwardsTheTimeline) {
    float a = 0.0f;
    float b = 0.0f;
    int done = 0;
    int aDone = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.0f, 1.0f).OnComplete([&] { ++aDone; }))
        .AppendCallback([&] { log.push_back("between"); })
        .Append(Linear(b, 2.0f, 1.0f))
        .OnComplete([&] { ++done; });
    Tween::Update(0.25f);
    s.Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(aDone, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(log, std::vector<std::string>{"between"});
    s.Kill(true);
    EXPECT_EQ(done, 1);

    // Killed from its own callback: a plain kill stops the rest of that step.
    float c = 0.0f;
    int cDone = 0;
    Sequence self = Sequence::Create();
    self.AppendCallback([&] { self.Kill(); }).Append(Linear(c, 1.0f, 1.0f)).OnComplete([&] { ++cDone; });
    Tween::Update(0.5f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(cDone, 0);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenSequenceTest, NestedSequencesAndRefusedEntries) {
    float x = 0.0f;
    Sequence inner = Sequence::Create();
    inner.Append(Linear(x, 1.0f, 0.5f)).AppendCallback([&] { log.push_back("inner"); });
    Sequence outer = Sequence::Create();
    outer.AppendInterval(0.5f).Append(inner).OnComplete([&] { log.push_back("outer"); });
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    EXPECT_EQ(Tween::PlayingCount(), 1);  // the inner one now plays only through the outer
    Tween::Update(0.75f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Tween::Update(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));

    Log::Capture capture;
    float y = 0.0f;
    Tween playing = Linear(y, 1.0f, 1.0f);
    Tween::Update(0.1f);
    Sequence late = Sequence::Create();
    late.Append(playing);   // already playing
    late.Append(late);      // itself
    Sequence holder = Sequence::Create();
    holder.Append(late);
    late.Append(holder);    // would hold itself
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
    EXPECT_FLOAT_EQ(late.Duration(), 0.0f);
}

// A long timeline steps over the parts it has played through; going back (yoyo) or
// starting a pass again (restart) still reaches them.
TEST_F(TweenSequenceTest, PartsPlayedThroughComeBackOnLaterPasses) {
    float a = 0.0f, b = 0.0f;
    int early = 0;
    Sequence yoyo = Sequence::Create();
    yoyo.Append(Linear(a, 1.0f, 0.5f))
        .InsertCallback(0.25f, [&] { ++early; })
        .Append(Linear(b, 1.0f, 1.5f))
        .SetLoops(2, LoopType::Yoyo);
    for (int i = 0; i < 15; ++i) Tween::Update(0.1f);  // 1.5 s: the first part and the callback are behind
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f / 3.0f);
    EXPECT_EQ(early, 1);
    Tween::Update(2.1f);  // 3.6 s: backwards, 0.4 s from the start, in the first part again
    EXPECT_EQ(b, 0.0f);
    EXPECT_NEAR(a, 0.8f, 1e-4f);
    EXPECT_EQ(early, 1);
    Tween::Update(0.3f);  // 0.1 s from the start: the callback is crossed on the way back
    EXPECT_NEAR(a, 0.2f, 1e-4f);
    EXPECT_EQ(early, 2);

    float c = 0.0f;
    int passes = 0;
    Sequence restart = Sequence::Create();
    restart.Append(Linear(c, 1.0f, 0.2f)).AppendCallback([&] { ++passes; }).AppendInterval(1.0f).SetLoops(2);
    for (int i = 0; i < 10; ++i) Tween::Update(0.1f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(passes, 1);
    Tween::Update(0.3f);  // 1.3 s: the second pass, 0.1 s in
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    EXPECT_EQ(passes, 1);
    Tween::Update(0.2f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(passes, 2);
}

}  // namespace

// Frames between a sequence's entries (an interval, a gap before the next part) move only
// its play head: what happens during such a stretch still shows at once, and the next entry
// starts on the first frame that reaches it.
TEST_F(TweenSequenceTest, StretchesBetweenEntriesKeepEveryChangeInTime) {
    enum class During { Nothing, WriteValue, KillComplete, LinkGone, EaseChanged };
    for (During during : {During::Nothing, During::WriteValue, During::KillComplete, During::LinkGone,
                          During::EaseChanged}) {
        SCOPED_TRACE(static_cast<int>(during));
        Tween::Reset();
        float a = 0.0f, b = 0.0f;
        bool linked = true;
        int done = 0;
        int calledAtFrame = -1;
        int frame = 0;
        Sequence s = Sequence::Create();
        s.Append(Linear(a, 1.0f, 0.1f))
            .InsertCallback(0.5f, [&] { calledAtFrame = frame; })
            .Insert(0.75f, Linear(b, 1.0f, 0.1f))
            .AppendInterval(1.0f)
            .SetLink([&] { return linked; })
            .OnComplete([&] { ++done; });
        const float step = 1.0f / 60.0f;
        for (frame = 1; frame <= 12; ++frame) Tween::Update(step);  // 0.2 s: the first part is over
        ASSERT_EQ(a, 1.0f);
        switch (during) {
            case During::Nothing: break;
            case During::WriteValue: b = 0.5f; break;  // read when the second part starts
            case During::KillComplete: s.Kill(true); break;
            case During::LinkGone: linked = false; break;
            case During::EaseChanged: s.SetEase(Ease::InQuad); break;
        }
        for (; frame <= 200 && s.IsActive(); ++frame) {
            Tween::Update(step);
            if (during == During::WriteValue && frame == 50) {
                EXPECT_NEAR(b, 0.5f + 0.5f * (50 * step - 0.75f) / 0.1f, 1e-5f);
            }
            if (during == During::EaseChanged && frame == 13) {  // the head went back into the first part
                const float head = (13 * step / 1.85f) * (13 * step / 1.85f) * 1.85f;
                EXPECT_NEAR(a, head / 0.1f, 1e-4f);
            }
        }
        switch (during) {
            case During::Nothing:
            case During::WriteValue:
                EXPECT_EQ(calledAtFrame, 30);  // 0.5 s
                EXPECT_EQ(b, 1.0f);
                EXPECT_EQ(done, 1);
                EXPECT_EQ(frame, 112);  // 1.85 s ends on frame 111
                break;
            case During::KillComplete:
                EXPECT_EQ(calledAtFrame, 13);  // crossed on the way to the end
                EXPECT_EQ(b, 1.0f);
                EXPECT_EQ(done, 1);
                EXPECT_EQ(frame, 13);
                break;
            case During::LinkGone:
                EXPECT_EQ(calledAtFrame, -1);
                EXPECT_EQ(b, 0.0f);
                EXPECT_EQ(done, 0);
                EXPECT_EQ(frame, 14);  // ended on the next frame
                break;
            case During::EaseChanged:
                EXPECT_EQ(calledAtFrame, 58);  // the head reaches 0.5 s once (t / 1.85)^2 * 1.85 does
                EXPECT_EQ(done, 1);
                EXPECT_EQ(frame, 112);
                break;
        }
    }
}
