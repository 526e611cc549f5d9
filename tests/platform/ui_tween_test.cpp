// Widget tweens: timing, styles, the finished event, playing on enable and stopping on
// disable, and the code tweens of the tween library on widgets.
#include <gtest/gtest.h>

#include "platform/tween/Tween.h"
#include "platform/ui/UITweens.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Each test puts a tween on a node, moves time on by stepping the fixture's backend, and reads the
// result back from the transform or the sprite. The finished event is counted twice over: by this
// component, reached through a method name, and by a handler added in code. Exact comparisons are
// used where a tween rests at an end or stands still, tolerances where it is caught on the way.
class FinishProbe : public Component {
public:
    int finished = 0;
    void OnTweenDone() { ++finished; }
};
// Binds the string to the method during static initialisation, so the name is known before a test
// puts it in callWhenFinished. The two strings must match.
const bool kFinishMethods = Methods::Register("OnTweenDone", &FinishProbe::OnTweenDone);

class UiTweenTest : public ui_test::UiFixture {};

TEST_F(UiTweenTest, OnceTweenEndsAtItsEndAndDeliversTheFinishedEventOnce) {
    GameObject* go = Node("Star", root);
    auto* probe = go->AddComponent<FinishProbe>();
    auto* t = go->AddComponent<TweenScale>();
    t->from = Vector3(0.5f, 0.5f, 1);
    t->to = Vector3(1.5f, 1.5f, 1);
    t->duration = 0.5f;
    t->eventReceiver = go;
    t->callWhenFinished = "OnTweenDone";
    int handlers = 0;
    t->onFinished.push_back(EventDelegate([&handlers](GameObject*) { ++handlers; }));
    // Applies the start value within the call: the scale reads 0.5 before a step has run.
    t->ResetToBeginning();
    EXPECT_EQ(go->transform()->localScale.x, 0.5f);
    backend->StepSeconds(0.25f);
    EXPECT_NEAR(go->transform()->localScale.x, 1.0f, 0.02f);  // linear unless an ease is named
    // 1.25 s have now passed for a tween of 0.5 s. The overshoot must not carry the scale past the
    // end value, so the comparison is exact.
    backend->StepSeconds(1.0f);
    EXPECT_EQ(go->transform()->localScale.x, 1.5f);
    EXPECT_EQ(probe->finished, 1);
    EXPECT_EQ(handlers, 1);
    EXPECT_FALSE(t->isPlaying());
    // Played back, it finishes once more at its start.
    t->PlayReverse();
    backend->StepSeconds(1.0f);
    EXPECT_EQ(go->transform()->localScale.x, 0.5f);
    EXPECT_EQ(probe->finished, 2);
}

TEST_F(UiTweenTest, DelayLoopAndPingPongStyles) {
    GameObject* go = Node("Arrow", root);
    auto* t = go->AddComponent<TweenPosition>();
    t->from = Vector3(0, 0, 0);
    t->to = Vector3(0, 20, 0);
    t->duration = 0.4f;
    t->delay = 0.25f;
    t->style = UITweenStyle::PingPong;
    t->ResetToBeginning();
    backend->StepSeconds(0.2f);
    EXPECT_EQ(go->transform()->localPosition.y, 0.0f);  // still waiting
    backend->StepSeconds(0.45f);                         // 0.4 s into the tween: at the far end
    // The arrow moves 20 units in 0.4 s, 50 a second, so a tolerance of 1 allows 0.02 s of timing
    // error.
    EXPECT_NEAR(go->transform()->localPosition.y, 20.0f, 1.0f);
    backend->StepSeconds(0.4f);  // and back
    EXPECT_NEAR(go->transform()->localPosition.y, 0.0f, 1.0f);
    EXPECT_TRUE(t->isPlaying());

    t->style = UITweenStyle::Loop;
    t->delay = 0.0f;
    t->ResetToBeginning();
    t->PlayForward();
    backend->StepSeconds(0.5f);  // 1.25 passes: a quarter into the second
    // A quarter of the 20 units is 5. PingPong would be on its way back here, at about 15.
    EXPECT_NEAR(go->transform()->localPosition.y, 5.0f, 1.0f);
}

TEST_F(UiTweenTest, PlaysOnEnableStopsOnDisableAndActsOnSubtrees) {
    GameObject* group = Node("Group", root);
    GameObject* child = Node("Glow", group);
    auto* sprite = child->AddComponent<UISprite>();
    auto* fade = child->AddComponent<TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->duration = 1.0f;
    fade->ResetToBeginning();
    backend->StepSeconds(0.5f);
    // Kept as measured, because the checks after hiding compare exactly and the value need not be
    // 0.5 to the last bit.
    const float half = sprite->alpha();
    EXPECT_NEAR(half, 0.5f, 0.02f);
    group->SetActive(false);  // hidden: stands still
    // Long enough to finish the fade if it ran on while hidden.
    backend->StepSeconds(0.5f);
    group->SetActive(true);
    EXPECT_EQ(sprite->alpha(), half);
    backend->StepSeconds(0.2f);
    EXPECT_LT(sprite->alpha(), half);

    // The flag takes in the children, which is needed because the tween sits on the child and not
    // on the group.
    UITweener::StopAll(group, true);
    const float stopped = sprite->alpha();
    backend->StepSeconds(0.2f);
    EXPECT_EQ(sprite->alpha(), stopped);
    UITweener::PlayAll(group, true, true);  // reset and play every tween below the group
    // No step lies between, so the reset has already written the start value to the sprite.
    EXPECT_EQ(sprite->alpha(), 1.0f);
    EXPECT_TRUE(fade->isPlaying());
    // Without the flag just the group's own tweens count, and it has none.
    EXPECT_EQ(UITweener::GetAll(group, false).size(), 0u);
}

TEST_F(UiTweenTest, CodeTweensWorkOnWidgets) {
    UISprite* s = Sprite("Badge", root, "white", 100, 100);
    Tween::DOFade(*s, 0.0f, 0.5f);
    Tween::DOScale(*s->transform(), 2.0f, 0.5f);
    // Past the 0.5 s of both tweens, so both must rest exactly on their targets.
    backend->StepSeconds(0.6f);
    EXPECT_EQ(s->alpha(), 0.0f);
    EXPECT_EQ(s->transform()->localScale.x, 2.0f);
}

}  // namespace
