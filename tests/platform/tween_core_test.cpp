// Tweens of plain values, advanced by hand with Tween::Update.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

class TweenCoreTest : public ::testing::Test {
protected:
    void SetUp() override { Tween::Reset(); }
    void TearDown() override { Tween::Reset(); }

    // A float tween on `value`, counting the setter's calls.
    Tween FloatTo(float end, float duration) {
        return Tween::To([this] { return value; },
                         [this](float v) {
                             value = v;
                             ++sets;
                         },
                         end, duration);
    }

    float value = 0.0f;
    int sets = 0;
    int completions = 0;
};

TEST_F(TweenCoreTest, PlaysWithTheDefaultEaseAndCompletesOnce) {
    FloatTo(10.0f, 1.0f).OnComplete([this] { ++completions; });
    EXPECT_EQ(Tween::PlayingCount(), 1);
    Tween::Update(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);  // OutQuad at 0.5
    Tween::Update(0.5f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::PlayingCount(), 0);
    const int setsAtEnd = sets;
    Tween::Update(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sets, setsAtEnd);
}

TEST_F(TweenCoreTest, DelayAndStartValueReadWhenTheTweenBegins) {
    Tween t = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Tween::Update(0.4f);
    EXPECT_EQ(sets, 0);
    value = 2.0f;  // moved before the delay ends: the tween starts from here
    Tween::Update(0.2f);  // 0.1 s into the play
    EXPECT_FLOAT_EQ(value, 2.8f);
    Tween::Update(2.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenCoreTest, EasesByNameAndByKeyframeCurve) {
    FloatTo(1.0f, 1.0f).SetEase(Ease::InCubic);
    Tween::Update(0.5f);
    EXPECT_FLOAT_EQ(value, 0.125f);

    Tween::Reset();
    value = 0.0f;
    AnimationCurve hump;  // there and back
    hump.AddKey(0.0f, 0.0f);
    hump.AddKey(0.5f, 1.0f);
    hump.AddKey(1.0f, 0.0f);
    FloatTo(4.0f, 1.0f).SetEase(hump).OnComplete([this] { ++completions; });
    Tween::Update(0.5f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Tween::Update(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenCoreTest, RestartLoopsShowEveryEndThenStartOver) {
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnComplete([this] { ++completions; });
    Tween::Update(1.0f);
    EXPECT_EQ(value, 1.0f);  // a pass boundary shows the end of the pass
    Tween::Update(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    Tween::Update(1.25f);  // 2.5 s: middle of the last pass
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(completions, 0);
    Tween::Update(0.5f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenCoreTest, EndlessLoopsCompleteOnlyThroughKillWithComplete) {
    Tween t = FloatTo(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([this] {
        ++completions;
    });
    Tween::Update(100.75f);  // pass 201 (backwards), halfway
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(t.IsActive());
    t.Kill(true);  // the forward end of the pass under way
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    t.Kill(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenCoreTest, SpeedBasedDurationFromTheDistance) {
    value = 2.0f;
    FloatTo(12.0f, 5.0f).SetSpeedBased().SetEase(Ease::Linear).OnComplete([this] { ++completions; });
    Tween::Update(1.0f);  // 5 units per second over 10 units: 2 s in all
    EXPECT_FLOAT_EQ(value, 7.0f);
    Tween::Update(1.0f);
    EXPECT_EQ(value, 12.0f);
    EXPECT_EQ(completions, 1);

    // Nothing to cover: done on the first advance.
    FloatTo(12.0f, 5.0f).SetSpeedBased().OnComplete([this] { ++completions; });
    Tween::Update(0.01f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenCoreTest, KillByTargetWithAndWithoutCompleting) {
    struct Owner {
        int id = 0;
    } marker;
    float other = 0.0f;
    Tween kept = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 5.0f);
    FloatTo(10.0f, 1.0f).SetTarget(&marker).OnComplete([this] { ++completions; });
    Tween::Update(0.5f);
    const float midway = value;
    EXPECT_EQ(Tween::Kill(&marker), 1);
    Tween::Update(0.5f);
    EXPECT_EQ(value, midway);  // left where it was
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(kept.IsActive());  // other targets play on

    FloatTo(20.0f, 1.0f).SetTarget(&marker).SetDelay(5.0f).OnComplete([this] { ++completions; });
    Tween::Update(0.1f);
    EXPECT_EQ(Tween::Kill(marker, true), 1);  // not yet begun: still jumps to its end
    EXPECT_EQ(value, 20.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::Kill(&marker, true), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::Kill(nullptr), 0);
}

TEST_F(TweenCoreTest, HandleKillAndDeadTargets) {
    Tween t = FloatTo(10.0f, 1.0f).OnComplete([this] { ++completions; });
    Tween::Update(0.25f);
    const float at = value;
    t.Kill();
    Tween::Update(1.0f);
    EXPECT_EQ(value, at);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // already ended: nothing
    EXPECT_EQ(completions, 0);

    // A link that turns false ends the tween without touching the value or completing.
    bool alive = true;
    value = 0.0f;
    FloatTo(10.0f, 1.0f).SetLink([&] { return alive; }).OnComplete([this] { ++completions; });
    Tween::Update(0.5f);
    alive = false;
    const int setsBefore = sets;
    Tween::Update(0.5f);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tween::PlayingCount(), 0);

    // Options on an empty handle are ignored.
    Tween empty;
    empty.SetEase(Ease::InBack).SetDelay(1.0f).Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenCoreTest, CallbacksMayStartAndKillTweens) {
    float second = 0.0f;
    FloatTo(1.0f, 0.5f).OnComplete([&] {
        // Joins on the next update: it does not advance in the update that completed us.
        Tween::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
        ++completions;
    });
    Tween::Update(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(second, 0.0f);
    Tween::Update(0.25f);
    EXPECT_FLOAT_EQ(second, 0.5f);

    // A completion that kills everything, the running tween included.
    Tween::Reset();
    int later = 0;
    FloatTo(1.0f, 0.1f).OnComplete([&] { Tween::KillAll(true); });
    Tween::To([&] { return 0.0f; }, [&](float) { ++later; }, 1.0f, 5.0f).OnComplete([&] { later += 100; });
    Tween::Update(0.2f);
    EXPECT_EQ(later, 101);  // killed with completing: end value set and its completion called
    EXPECT_EQ(Tween::PlayingCount(), 0);

    // Reset from inside a callback stops the update under way.
    Tween::Reset();
    value = 0.0f;
    int touched = 0;
    FloatTo(1.0f, 0.1f).OnComplete([] { Tween::Reset(); });
    Tween::To([] { return 0.0f; }, [&](float) { ++touched; }, 1.0f, 1.0f);
    Tween::Update(0.2f);
    EXPECT_EQ(touched, 0);
    EXPECT_EQ(Tween::PlayingCount(), 0);
}

TEST_F(TweenCoreTest, VectorAndColourValues) {
    Vector3 v{1, 1, 1};
    Tween::To([&] { return v; }, [&](const Vector3& x) { v = x; }, Vector3(3, 5, -1), 1.0f).SetEase(Ease::Linear);
    Color c = Color::white();
    Tween::DOColor([&] { return c; }, [&](const Color& x) { c = x; }, Color(0, 0, 0, 0), 1.0f).SetEase(Ease::Linear);
    Color f{0.2f, 0.4f, 0.6f, 1.0f};
    Tween::DOFade([&] { return f; }, [&](const Color& x) { f = x; }, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween::Update(0.5f);
    EXPECT_EQ(v, Vector3(2, 3, 0));
    EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(f, Color(0.2f, 0.4f, 0.6f, 0.5f));  // fade keeps the channels
    Tween::Update(0.5f);
    EXPECT_EQ(v, Vector3(3, 5, -1));
    EXPECT_EQ(f.a, 0.0f);
}

// Anything with a colour gets DOColor and DOFade; it is the tweens' target.
struct Tinted {
    Color color = Color::white();
};
class Painted {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(const Color& c) { m_Color = c; }

private:
    Color m_Color = Color::black();
};

TEST_F(TweenCoreTest, ColourTargetsOfEitherShape) {
    Tinted sprite;
    Painted widget;
    Tween::DOFade(sprite, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween::DOColor(widget, Color(1, 1, 1, 1), 1.0f).SetEase(Ease::Linear);
    Tween::Update(0.5f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.5f);
    EXPECT_FLOAT_EQ(widget.GetColor().g, 0.5f);
    EXPECT_EQ(Tween::Kill(sprite, true), 1);
    EXPECT_EQ(sprite.color, Color(1, 1, 1, 0));
    EXPECT_EQ(Tween::Kill(widget), 1);
    EXPECT_FLOAT_EQ(widget.GetColor().g, 0.5f);
}

TEST_F(TweenCoreTest, CapacityReservesWithoutLimiting) {
    Tween::SetCapacity(2, 1);
    std::vector<float> values(50, 0.0f);
    for (auto& v : values) Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.1f);
    EXPECT_EQ(Tween::PlayingCount(), 50);
    Tween::Update(0.1f);
    for (float v : values) EXPECT_EQ(v, 1.0f);
}

// A kill asked from inside a tween's own setter in the middle of its pass, on its own and
// inside a sequence, takes effect when the step returns; a step asks the link once.
TEST_F(TweenCoreTest, KillsFromInsideTheSetterMidPassTakeEffectAfterTheStep) {
    struct Case {
        const char* name;
        bool nested;
        bool complete;
        float expected;  // the value left after the kill
        int completions;
    };
    const Case cases[] = {
        {"plain kill", false, false, 4.0f, 0},
        {"kill completing", false, true, 10.0f, 1},
        {"plain kill in a sequence", true, false, 4.0f, 0},
        {"kill completing in a sequence", true, true, 10.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween::Reset();
        value = 0.0f;
        sets = 0;
        completions = 0;
        int asked = 0;
        Tween self;
        self = Tween::To([this] { return value; },
                         [&](float v) {
                             value = v;
                             ++sets;
                             if (sets == 2) self.Kill(c.complete);
                         },
                         10.0f, 1.0f)
                   .SetEase(Ease::Linear)
                   .SetLink([&] {
                       ++asked;
                       return true;
                   })
                   .OnComplete([this] { ++completions; });
        if (c.nested) Sequence::Create().Append(self);
        Tween::Update(0.2f);
        EXPECT_EQ(asked, 1);
        Tween::Update(0.2f);
        EXPECT_FALSE(self.IsActive());
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(completions, c.completions);
        const int setsAfterKill = sets, askedAfterKill = asked;
        Tween::Update(0.2f);
        EXPECT_EQ(sets, setsAfterKill);
        EXPECT_EQ(asked, askedAfterKill);
    }
}

}  // namespace
