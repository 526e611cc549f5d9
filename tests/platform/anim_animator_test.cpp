// Animators and clips: bool parameters start states whose events call named methods, the
// first state comes back when the object is shown again, the legacy clip player, clip
// properties on widgets, and bad controller and clip files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimLibrary.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/ui/UILabel.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Notes the calls made by clip events in the order they arrive. The number passed becomes part of
// the entry, so PlayStar with 2 is noted as "star2".
class PopupProbe : public Component {
public:
    std::vector<std::string> calls;
    void Popup_pop() { calls.push_back("pop"); }
    void PlayStar(int n) { calls.push_back("star" + std::to_string(n)); }
};
// The constant exists for the effect of its initialiser, which registers both methods under the
// names the clip events use. The && runs the second registration only if the first one returned
// true.
const bool kPopupMethods =
    Methods::Register("Popup_pop", &PopupProbe::Popup_pop) && Methods::Register("PlayStar", &PopupProbe::PlayStar);

// Open plays for 0.2 s and moves on by itself at its end (exitTime 1). Idle loops until TO_TOP is
// true. ToTop lifts Body by 600 in 0.3 s and calls Popup_pop on its last moment.
const char* kController = R"({
  "parameters": {"TO_TOP": false},
  "states": [
    {"name": "Open", "clip": {"length": 0.2, "curves": [{"path": "Body", "property": "scale", "keys": [[0, 0.5], [0.2, 1]]}],
                              "events": [{"time": 0.1, "method": "PlayStar", "int": 2}]},
     "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Idle", "clip": {"length": 1, "loop": true}, "transitions": [{"to": "ToTop", "when": {"TO_TOP": true}}]},
    {"name": "ToTop", "clip": {"length": 0.3,
        "curves": [{"path": "Body", "property": "position.y", "keys": [[0, 0], [0.3, 600]]}],
        "events": [{"time": 0.3, "method": "Popup_pop"}]}}
  ]
})";

class AnimatorTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        popup = Node("Popup", root);
        body = Sprite("Body", popup, "white", 400, 300);
        probe = popup->AddComponent<PopupProbe>();
        animator = popup->AddComponent<Animator>();
        // Body is a child of the popup and the probe sits on the popup itself, so the clip's path
        // "Body" and its event methods are both found from the animator's own object.
        animator->SetController(AnimLibrary::ParseController(kController, "Anim/Test.json"));
    }
    GameObject* popup = nullptr;
    UISprite* body = nullptr;
    PopupProbe* probe = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BoolStartsAClipWhoseEndEventCallsANamedMethod) {
    EXPECT_EQ(animator->currentStateName(), "Open");
    // The first key is applied as soon as the controller is set, before any frame has run.
    EXPECT_EQ(body->transform()->localScale.x, 0.5f);
    // Long enough to pass the 0.2 s of Open. Idle has no curves, so Body keeps the last scale
    // written, 1.
    backend->StepSeconds(0.3f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(body->transform()->localScale.x, 1.0f);
    EXPECT_EQ(probe->calls, std::vector<std::string>{"star2"});

    animator->SetBool("NO_SUCH_PARAMETER", true);  // ignored
    // Setting an unknown name does not create a parameter; reading it gives false.
    EXPECT_FALSE(animator->GetBool("NO_SUCH_PARAMETER"));
    // Two rounds of the looping clip: without an exitTime, reaching the end of a clip does not
    // leave the state.
    backend->StepSeconds(2.0f);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    animator->SetBool("TO_TOP", true);
    backend->Step();
    EXPECT_EQ(animator->currentStateName(), "ToTop");
    EXPECT_NEAR(animator->currentStateLength(), 0.3f, 1e-6f);
    // Runs well past the 0.3 s clip. The end event must fire although the step jumps over its
    // exact time, and must not fire again while the state stays on its last frame.
    backend->StepSeconds(1.0f);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"star2", "pop"}));  // once, at the end
    EXPECT_EQ(body->transform()->localPosition.y, 600.0f);
}

TEST_F(AnimatorTest, TransitionsReadEveryParameterTheyNameInControllersReadOrBuiltByHand) {
    // Two conditions on one transition, a parameter listed twice (the later value counts),
    // and a condition on a parameter the controller lacks (never true). A controller built
    // by hand has no places noted for its conditions and must behave the same.
    const auto read = AnimLibrary::ParseController(R"({
      "parameters": {"A": false, "B": true},
      "states": [{"name": "S0", "transitions": [{"to": "S2", "when": {"MISSING": true}},
                                                {"to": "S1", "when": {"A": true, "B": false}}]},
                 {"name": "S1"}, {"name": "S2"}]})",
                                                   "Anim/Conditions.json");
    // A copy, so that the changes below do not reach the controller that was read.
    auto hand = std::make_shared<AnimatorController>(*read);
    // A second entry for "A" with the other value. Since the later one counts, GetBool starts as
    // true for this controller.
    hand->parameters.emplace_back("A", true);
    for (AnimatorState& st : hand->states) {
        for (AnimatorTransition& t : st.transitions) {
            // Takes away the noted place of each condition, so its parameter has to be found by
            // name.
            for (AnimatorCondition& c : t.conditions) c.index = -1;
        }
    }
    struct Case {
        std::shared_ptr<const AnimatorController> controller;
        bool aAtStart;
    };
    // Both controllers go through the same steps and must reach the same states; only the starting
    // value of A differs.
    for (const Case& c : {Case{read, false}, Case{hand, true}}) {
        // Setting a controller starts it in its first state, so the second round begins in S0
        // although the first one ended in S1.
        animator->SetController(c.controller);
        EXPECT_EQ(animator->GetBool("A"), c.aAtStart);
        animator->SetBool("A", true);
        animator->Tick(0.1f);
        // The transition to S2 is listed first. If a missing parameter could meet its condition,
        // the state would be S2 here.
        EXPECT_EQ(animator->currentStateName(), "S0");  // B is still true
        animator->SetBool("MISSING", true);             // not a parameter: ignored
        animator->Tick(0.1f);
        EXPECT_EQ(animator->currentStateName(), "S0");
        // Now A is true and B is false, so both conditions of the transition to S1 hold at once.
        animator->SetBool("B", false);
        animator->Tick(0.1f);
        EXPECT_EQ(animator->currentStateName(), "S1");
    }
}

TEST_F(AnimatorTest, ShownAgainItStartsFromTheFirstStateAndPlayJumpsToAState) {
    animator->SetBool("TO_TOP", true);
    backend->StepSeconds(0.5f);
    ASSERT_EQ(animator->currentStateName(), "ToTop");
    // Hiding and showing resets the state and its time but not the parameters. Open comes back
    // although TO_TOP is still true, because only Idle has a transition that reads it.
    popup->SetActive(false);
    popup->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Open");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    EXPECT_TRUE(animator->GetBool("TO_TOP"));  // parameters keep their values

    animator->Play("Idle", -1, 0.0f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // A disabled animator stands still.
    animator->SetEnabled(false);
    // TO_TOP is still true, so a running animator would leave Idle for ToTop within this time.
    // Staying in Idle proves that it stands still.
    backend->StepSeconds(0.2f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, LegacyPlayerPlaysByNameOrDefaultAndReportsPlaying) {
    // Keeps the animator from running its own clips on Body while the legacy player is tested.
    animator->SetEnabled(false);
    auto* anim = popup->AddComponent<Animation>();
    // Without this setting off, the check below that nothing is playing yet would not be a fair
    // one.
    anim->playAutomatically = false;
    anim->AddClip(AnimLibrary::ParseClip(
        R"({"length": 0.5, "curves": [{"path": "Body", "property": "alpha", "keys": [[0, 1], [0.5, 0]]}],
            "events": [{"time": 0.5, "method": "Popup_pop"}]})",
        "Anim/Fade.json"));
    anim->AddClip(AnimLibrary::ParseClip(R"({"length": 2})", "Anim/Long.json"));
    // The clip's name is the file name without folder and ending: "Anim/Fade.json" gives "Fade".
    EXPECT_EQ(anim->clip, "Fade");  // the first clip added is the default
    EXPECT_EQ(anim->GetClipLength(), 0.5f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(anim->Play());
    // Passes the end at 0.5 s, so the player must apply the last key and fire the event at the
    // very end before it stops.
    backend->StepSeconds(0.6f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(body->alpha(), 0.0f);
    EXPECT_EQ(probe->calls, std::vector<std::string>{"pop"});

    EXPECT_TRUE(anim->Play("Long"));
    EXPECT_TRUE(anim->IsPlaying("Long"));
    EXPECT_EQ(anim->GetClipLength("Long"), 2.0f);
    // Halfway through the 2 s clip. The next step brings the total to 2.1 s, beyond its end.
    backend->StepSeconds(1.0f);
    EXPECT_TRUE(anim->isPlaying());
    backend->StepSeconds(1.1f);
    EXPECT_FALSE(anim->isPlaying());
    // An unknown name is refused with false.
    EXPECT_FALSE(anim->Play("missing"));
}

TEST_F(AnimatorTest, ClipPropertiesActOnWidgets) {
    UISprite* star = Sprite("Star", popup, "white", 50, 50);
    star->type = UISpriteType::Filled;
    auto* label = Node("Title", popup)->AddComponent<UILabel>();
    // Numbers and colours blend between keys, while "sprite" and "active" hold the last key
    // passed. The two colour notations may be mixed in one curve; the hex form without alpha
    // counts as opaque.
    auto clip = AnimLibrary::ParseClip(R"({"length": 1, "curves": [
        {"path": "Star", "property": "sprite", "keys": [[0, "item_01"], [0.5, "item_02"]]},
        {"path": "Star", "property": "fill", "keys": [[0, 0], [1, 1]]},
        {"path": "Star", "property": "active", "keys": [[0, true], [0.8, false]]},
        {"path": "Title", "property": "color", "keys": [[0, "#ff0000"], [1, [0, 0, 1, 0.5]]]},
        {"path": "Body", "property": "rotation", "keys": [[0, 0], [1, 90]]}]})",
                                       "Anim/Props.json");
    struct Case {
        float t;
        const char* sprite;
        float fill;
        bool active;
        Color color;
        float rot;
    };
    // At 0.25 the colour is a quarter of the way from (1, 0, 0, 1) to (0, 0, 1, 0.5): red 0.75,
    // blue 0.25, alpha 1 - 0.25 * 0.5 = 0.875. The rotation is 90 * 0.25 = 22.5.
    const Case cases[] = {
        {0.25f, "item_01", 0.25f, true, Color(0.75f, 0, 0.25f, 0.875f), 22.5f},
        {0.6f, "item_02", 0.6f, true, Color(0.4f, 0, 0.6f, 0.7f), 54.0f},
        {0.9f, "item_02", 0.9f, false, Color(0.1f, 0, 0.9f, 0.55f), 81.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        // Samples the clip straight onto the popup without running a frame, so the animator can't
        // overwrite the values. At 0.9 the star is inactive, yet its fill must still be updated.
        clip->Sample(popup, c.t);
        EXPECT_EQ(star->spriteName(), c.sprite);
        EXPECT_NEAR(star->fillAmount(), c.fill, 1e-5f);
        EXPECT_EQ(star->gameObject()->activeSelf(), c.active);
        EXPECT_NEAR(label->color().r, c.color.r, 1e-5f);
        EXPECT_NEAR(label->color().b, c.color.b, 1e-5f);
        EXPECT_NEAR(label->color().a, c.color.a, 1e-5f);
        EXPECT_NEAR(body->transform()->localEulerAngles.z, c.rot, 1e-4f);
    }
}

TEST_F(AnimatorTest, BadFilesGiveOneErrorNamingTheFileAndAnEmptyResult) {
    Log::Capture log;
    auto broken = AnimLibrary::ParseController("{\n  \"states\": [\n    {\"name\": \"Open\",,}\n  ]\n}", "Anim/Broken.json");
    EXPECT_TRUE(broken->states.empty());
    // Exactly one error: a syntax mistake must not set off a chain of further messages. The
    // doubled comma is on the third line of the text, hence ":3:" in the message.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Anim/Broken.json:3:", LogLevel::Error));

    // Empties the capture, so the following checks can't be met by messages from the previous
    // file.
    log.Clear();
    auto partly = AnimLibrary::ParseController(
        R"({"states": [{"name": "A", "transitions": [{"to": "Nowhere"}]},
                       {"name": "B", "clip": {"curves": [{"property": "wobble", "keys": [[0, 1]]}]}}]})",
        "Anim/Partly.json");
    // Mistakes in the content cost only the faulty part: both states stay, and state A merely
    // loses its transition to an unknown state.
    EXPECT_EQ(partly->states.size(), 2u);
    EXPECT_TRUE(partly->states[0].transitions.empty());
    EXPECT_TRUE(log.Contains("Anim/Partly.json", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Nowhere", LogLevel::Error));
    EXPECT_TRUE(log.Contains("wobble", LogLevel::Error));

    log.Clear();
    // The result is read without a null check, since even a missing file gives an empty
    // controller.
    EXPECT_TRUE(AnimLibrary::Controller("Anim/NoSuchController")->states.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // An animator with an empty controller does nothing.
    animator->SetController(broken);
    backend->StepSeconds(0.2f);
    // With no states there is no current one, and the name is empty.
    EXPECT_EQ(animator->currentStateName(), "");
}

}  // namespace
