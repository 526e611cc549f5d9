// Decorations that move by themselves: the object animation family and its driver, the
// animation sequencers, and the ambient scenery with the animated buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "effects/objanim/AnimationManager.h"
#include "effects/objanim/EnhancedAnimationSequences.h"
#include "effects/objanim/MotionMembers.h"
#include "effects/objanim/MyTweenerActor.h"
#include "effects/objanim/ObjectControl.h"
#include "effects/objanim/SimpleAnimationSequence.h"
#include "effects/scenery/ButtonAniManager.h"
#include "effects/scenery/CharacterIdle.h"
#include "effects/scenery/CloudAnim.h"
#include "effects/scenery/IngameAnim.h"
#include "effects/scenery/csLotusAnim.h"
#include "platform/anim/Animator.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITweens.h"
#include "shell/GameLibrary.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "support/Recorded.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Builds each decoration component on objects made in code, plays it through a headless backend
// and reads back transforms, flags and active states. SetUp gives each test cleared statics, its
// own preference store and backend, and a known random seed; Run turns seconds into whole frames
// of 1/60 s. Where a component reads its settings as it wakes, the test keeps the object hidden
// while filling them in and then shows it. Time passes through Run or backend->Step, so what is
// checked right after a call must have happened within that call.
class ObjectAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static state outlives a test, so it is cleared before this test's store and backend are
        // made.
        engine::StaticResets::RunAll();
        prefs = std::make_unique<engine::ScopedPrefStore>();
        backend = std::make_unique<engine::HeadlessBackend>();
        GameLibrary::Register();
        engine::Random::InitState(7);
    }
    // The backend goes first, while the preference store still exists; the store goes with the
    // fixture.
    void TearDown() override { backend.reset(); }
    // Runs until `seconds` of game time have gone by.
    void Run(float seconds) { backend->Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::unique_ptr<engine::ScopedPrefStore> prefs;
    std::unique_ptr<engine::HeadlessBackend> backend;
};

TEST_F(ObjectAnimationTest, LoopsAreRefusedOnceAnObjectMayNotLoop) {
    GameObject* go = GameObject::Create("Deco");
    auto* rock = go->AddComponent<Rocking>();
    rock->IsCantLoop = true;
    rock->SetLoop(true);
    EXPECT_FALSE(rock->IsLoop);

    // The driver makes at most one member of a two-member object loop, and locks the other.
    int looping = 0;
    // Whether a loop is given is drawn at random, so forty seeds are tried, and the counts at the
    // end demand both outcomes.
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        GameObject* two = GameObject::Create("Two");
        auto* spring = two->AddComponent<Spring>();
        auto* jump = two->AddComponent<Jump>();
        GameObject* host = GameObject::Create("Driver");
        // Kept hidden until RandomLoop and the list are set, because the driver hands out loops as
        // it wakes; on a visible host it would wake with an empty list.
        host->SetActive(false);
        auto* driver = host->AddComponent<AnimationManager>();
        driver->RandomLoop = true;
        driver->AnimationObjs = {spring};
        host->SetActive(true);
        const int n = (spring->IsLoop ? 1 : 0) + (jump->IsLoop ? 1 : 0);
        EXPECT_LE(n, 1);
        if (n == 1) {
            ++looping;
            WorldObjectAnimation* other = spring->IsLoop ? static_cast<WorldObjectAnimation*>(jump) : spring;
            EXPECT_TRUE(other->IsCantLoop);
            other->SetLoop(true);
            EXPECT_FALSE(other->IsLoop);
        }
        GameObject::Destroy(two);
        GameObject::Destroy(host);
        backend->Step();
    }
    EXPECT_GT(looping, 0);
    EXPECT_LT(looping, 40);
}

// Hiding ends the hop and restores the captured place, so an object hidden in mid-air does not
// come back floating.
TEST_F(ObjectAnimationTest, AHopRisesFallsAndPutsItselfBackWhenHidden) {
    GameObject* go = GameObject::Create("Lolly");
    go->transform()->localPosition = Vector3(5, 100, 0);
    go->AddComponent<Spring>();
    auto* jump = go->AddComponent<Jump>();
    jump->Actor();
    Run(1.2f);  // at the top
    EXPECT_NEAR(go->transform()->localPosition.y, 110.0f, 0.6f);
    go->SetActive(false);
    EXPECT_EQ(go->transform()->localPosition, Vector3(5, 100, 0));
    EXPECT_FALSE(jump->IsPlay());

    // One captured at the origin is not moved back.
    GameObject* origin = GameObject::Create("Origin");
    // Left at (0, 0, 0), the object's captured place equals the zero vector, which the hop treats
    // as having none to return to.
    origin->AddComponent<Spring>();
    auto* j2 = origin->AddComponent<Jump>();
    j2->Actor();
    Run(1.0f);
    const float y = origin->transform()->localPosition.y;
    origin->SetActive(false);
    EXPECT_EQ(origin->transform()->localPosition.y, y);

    // A fall shorter than twice the spring's time asks the spring at once.
    GameObject* quick = GameObject::Create("Quick");
    auto* s3 = quick->AddComponent<Spring>();
    auto* j3 = quick->AddComponent<Jump>();
    j3->RepeatTime = 0.3f;
    j3->Actor();
    // 0.95 s is 57 frames: 0.9 s for the stages of the hop with its 0.3 s RepeatTime, and three
    // frames over.
    Run(0.2f + 0.4f + 0.3f + 0.05f);
    EXPECT_TRUE(s3->IsPlay());
}

// The flip aims at a fixed angle and does not add a half turn: from 180 it goes to 0, while 0 and
// 90 both end at 180, so 90 does not become 270.
TEST_F(ObjectAnimationTest, AFlipGoesToHalfATurnOrBack) {
    for (float start : {180.0f, 0.0f, 90.0f}) {
        GameObject* go = GameObject::Create("Flip");
        go->transform()->localEulerAngles = Vector3(0, start, 0);
        auto* flip = go->AddComponent<Reverse>();
        flip->Actor();
        Run(0.3f);
        EXPECT_NEAR(go->transform()->localEulerAngles.y, start == 180.0f ? 0.0f : 180.0f, 0.5f) << start;
    }
}

// RepeatTime is worked out from the tween's style and duration. With 0.5 s, Once and Loop repeat
// after 0.5; PingPong needs 1.0 to go out and back, and its 1.1 leaves 0.1 over.
TEST_F(ObjectAnimationTest, ATweenActorRepeatsByItsFirstTween) {
    struct Case {
        engine::UITweenStyle style;
        float repeat;
    };
    for (Case c : {Case{engine::UITweenStyle::PingPong, 1.1f}, Case{engine::UITweenStyle::Once, 0.5f},
                   Case{engine::UITweenStyle::Loop, 0.5f}}) {
        GameObject* go = GameObject::Create("Burst");
        go->AddComponent<engine::UISprite>();
        auto* tween = go->AddComponent<engine::TweenScale>();
        tween->duration = 0.5f;
        tween->style = c.style;
        auto* actor = go->AddComponent<MyTweenerActor>();
        backend->Step();
        EXPECT_FLOAT_EQ(actor->RepeatTime, c.repeat);
    }
}

TEST_F(ObjectAnimationTest, TheActorRegistryEndsWithItsScene) {
    GameObject* go = GameObject::Create("Sparkle");
    go->AddComponent<engine::UISprite>();
    auto* actor = go->AddComponent<MyTweenerActor>();
    GameObject* host = GameObject::Create("Driver");
    host->SetActive(false);
    auto* driver = host->AddComponent<AnimationManager>();
    driver->EarlyEffectActors = {actor};
    host->SetActive(true);
    EXPECT_EQ(AnimationManager::FindEffectActor("Sparkle"), actor);
    GameObject::Destroy(go);
    backend->Step();
    EXPECT_EQ(AnimationManager::FindEffectActor("Sparkle"), nullptr);  // its actor is gone
    // This actor is still alive when the statics are reset, so the null below comes from the
    // registry being emptied, unlike the one above.
    AnimationManager::RegisterEffectActor("Other", driver->gameObject()->AddComponent<MyTweenerActor>());
    engine::StaticResets::RunAll();  // a scene teardown
    EXPECT_EQ(AnimationManager::FindEffectActor("Other"), nullptr);
}

// Two of the three are ruled out, one by distance and one by looping, so the result does not
// depend on the random draw.
TEST_F(ObjectAnimationTest, TheRandomDriverPicksOnlyIdleDecorationsNearTheCamera) {
    GameObject* near = GameObject::Create("Near");
    auto* nearRock = near->AddComponent<Rocking>();
    GameObject* far = GameObject::Create("Far");
    far->transform()->localPosition = Vector3(0, 5, 0);
    auto* farRock = far->AddComponent<Rocking>();
    GameObject* loop = GameObject::Create("Loop");
    auto* loopRock = loop->AddComponent<Rocking>();
    loopRock->IsLoop = true;
    loopRock->SetEnabled(false);  // counted as looping, never started
    GameObject* cam = GameObject::Create("Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    auto* driver = GameObject::Create("Driver")->AddComponent<AnimationManager>();
    driver->WorldCamera = camera;
    driver->AnimationObjs = {nearRock, farRock, loopRock};
    driver->OnPlay();
    Run(0.6f);
    EXPECT_TRUE(nearRock->IsPlay());
    EXPECT_FALSE(farRock->IsPlay());
    EXPECT_FALSE(loopRock->IsPlay());
}

// A run first hides the objects it will show, then takes the pairs in order, waiting each one's
// delay before setting its object.
TEST_F(ObjectAnimationTest, ASimpleSequenceSetsItsPairsThenHidesItself) {
    GameObject* host = GameObject::Create("Banner");
    auto* caller = host->AddComponent<Spring>();  // any component to run the sequence on
    GameObject* seqObj = GameObject::Create("Seq");
    auto* seq = seqObj->AddComponent<SimpleAnimationSequence>();
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    seq->Animations = {{0.0f, true, a}, {0.3f, true, b}, {0.0f, true, c}};
    bool done = false;
    // Started on the banner and not on the sequence's own object, because the run ends by hiding
    // that object.
    caller->StartCoroutine(seq->RunAnimation([&done] { done = true; }));
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    Run(0.25f);
    EXPECT_FALSE(b->activeSelf());
    Run(0.1f);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(c->activeSelf());
    Run(0.4f);
    // Still showing at 0.75 s and hidden by 0.85 s: the sequence stays up for about half a second
    // after its last pair at 0.3.
    EXPECT_TRUE(seqObj->activeSelf());
    Run(0.1f);
    EXPECT_FALSE(seqObj->activeSelf());
    EXPECT_TRUE(done);
    caller->StartCoroutine(seq->RunAnimation(nullptr));
    Run(1.0f);
    // count is not reset between runs: three pairs twice make 6.
    EXPECT_EQ(seq->count, 6);
}

// GetAllDelay adds the start delays and durations at the first call and keeps the sum: 0.2 + 0.5 +
// 0 + 1.0 = 1.7. Raising the last duration to 3.0 would make 3.7, but the stored 1.7 comes back.
TEST_F(ObjectAnimationTest, AnEventSequenceKnowsItsLengthOnce) {
    GameObject* go = GameObject::Create("Click");
    auto* seq = go->AddComponent<EnhancedAnimationSequences>();
    seq->Animations.resize(2);
    seq->Animations[0].StartDelay = 0.2f;
    seq->Animations[0].Duration = 0.5f;
    seq->Animations[1].Duration = 1.0f;
    EXPECT_FLOAT_EQ(seq->GetAllDelay(), 1.7f);
    seq->Animations[1].Duration = 3.0f;
    EXPECT_FLOAT_EQ(seq->GetAllDelay(), 1.7f);

    // Fired only with a listener from the scene; a negative delay waits nothing.
    auto* other = GameObject::Create("Other")->AddComponent<EnhancedAnimationSequences>();
    other->Animations.resize(2);
    int fired = 0, runtimeOnly = 0;
    other->Animations[0].StartDelay = -1.0f;
    other->Animations[0].Action.sceneListeners.push_back([&fired](const CustomEventArg& a) { fired += a.arg_int; });
    other->Animations[0].Argument.arg_int = 5;
    other->Animations[1].Action.runtime.Add([&runtimeOnly](const CustomEventArg&) { ++runtimeOnly; });
    EXPECT_FLOAT_EQ(other->GetAllDelay(), -1.0f);
    bool ended = false;
    other->StartCoroutine(other->RunAnimation([&ended] { ended = true; }));
    // Checked without a frame in between: with no delay to wait, the first event fires inside
    // StartCoroutine.
    EXPECT_EQ(fired, 5);
    backend->Step();
    EXPECT_TRUE(ended);
    EXPECT_EQ(runtimeOnly, 0);
}

// Showing the object hides the list but for its first item, then the rest appear one at a time; a
// null entry is passed over without ending the reveal.
TEST_F(ObjectAnimationTest, ObjectControlRevealsInTurnAndHidesAtOnce) {
    GameObject* go = GameObject::Create("Reveal");
    go->SetActive(false);
    auto* control = go->AddComponent<ObjectControl>();
    std::vector<GameObject*> items;
    for (int i = 0; i < 3; ++i) items.push_back(GameObject::Create("I" + std::to_string(i)));
    control->m_ListObj = {items[0], nullptr, items[1], items[2]};
    go->SetActive(true);
    EXPECT_TRUE(items[0]->activeSelf());
    EXPECT_FALSE(items[1]->activeSelf());
    Run(0.12f);
    EXPECT_TRUE(items[1]->activeSelf());
    EXPECT_FALSE(items[2]->activeSelf());
    go->SetActive(false);
    for (GameObject* i : items) EXPECT_FALSE(i->activeSelf());
    go->SetActive(true);
    EXPECT_TRUE(items[0]->activeSelf());
    // This item had been out before the hide, so finding it hidden shows that the reveal starts
    // over from the first one.
    EXPECT_FALSE(items[1]->activeSelf());
}

TEST_F(ObjectAnimationTest, CloudsResetTheirAlphaByKind) {
    for (CloudType type : {CloudType::Stage, CloudType::Ingame}) {
        GameObject* root = GameObject::Create("Sky");
        GameObject* start = GameObject::Create("Start", root);
        start->transform()->localPosition = Vector3(-10, 0, 0);
        GameObject* end = GameObject::Create("End", root);
        end->transform()->localPosition = Vector3(2, 0, 0);
        GameObject* go = GameObject::Create("Cloud", root);
        go->transform()->localPosition = Vector3(-10, 3, 0);
        auto* sprite = go->AddComponent<engine::UISprite>();
        // 0.8 marks the alpha from before the reset: an Ingame cloud keeps it, and a Stage cloud
        // is given another.
        sprite->SetAlpha(0.8f);
        auto* cloud = go->AddComponent<CloudAnim>();
        cloud->type = type;
        cloud->SpriteImage = sprite;
        cloud->StartAncher = start;
        cloud->EndAncher = end;
        // From -10 to 2 is 12 units, 4 s at the slowest speed, so 5 s is long enough for a reset
        // across the whole range.
        Run(5.0f);  // past the end at 3 to 5 units a second: reset once
        if (type == CloudType::Ingame) {
            EXPECT_FLOAT_EQ(sprite->alpha(), 0.8f);
        } else {
            EXPECT_NE(sprite->alpha(), 0.8f);
        }
    }
}

TEST_F(ObjectAnimationTest, ThunderComesAfterTwentySecondsAndIsSilentUnderAPopup) {
    GameObject* go = GameObject::Create("Storm");
    auto* storm = go->AddComponent<IngameAnim>();
    for (int i = 0; i < 4; ++i) storm->LightningSpirte.emplace_back(GameObject::Create("Bolt", go)->AddComponent<engine::UISprite>());
    storm->ShineSprite = GameObject::Create("Shine", go)->AddComponent<engine::UISprite>();
    backend->Step();
    EXPECT_NEAR(storm->EventTime, 20.0f, 0.02f);
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    backend->Step();  // the stack sets itself up first
    popups->popup_stack = {17};
    int flashes = 0;
    // The shine is sampled once in 20 s and a short flash can be missed, so there are twelve
    // checks over 240 s and one hit is enough.
    for (int check = 0; check < 12; ++check) {
        Run(20.0f);
        flashes += storm->ShineSprite->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_GT(flashes, 0);
    const std::vector<std::string> clips = recorded::EffectClips();
    // The flashes counted above show that thunder did strike, so the missing clip means it was
    // muted under the popup and not that nothing happened.
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "StageThunder"), 0);
}

// Indexes 4 and -1 give Idle, while 3 gives face or weapon. The name is drawn at random, so it is
// asked for eight times, without demanding that both names turn up.
TEST_F(ObjectAnimationTest, IdleFidgetsFollowTheEquippedCharacter) {
    GameObject* go = GameObject::Create("Hero");
    auto* idle = go->AddComponent<CharacterIdle>();
    for (int index : {4, -1}) {
        idle->CharacterIndex = index;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(idle->GetRandomStateName(), "Idle");
    }
    idle->CharacterIndex = 3;
    for (int i = 0; i < 8; ++i) {
        const std::string s = idle->GetRandomStateName();
        EXPECT_TRUE(s == "face" || s == "weapon") << s;
    }
}

// With button_pop set but no game root in the scene, the button neither pops nor falls back to the
// idle animation.
TEST_F(ObjectAnimationTest, APopButtonWithoutAGameRootSetsNeitherPopNorIdle) {
    GameObject* go = GameObject::Create("Button");
    go->SetActive(false);
    auto* animator = go->AddComponent<engine::Animator>();
    auto* button = go->AddComponent<ButtonAniManager>();
    button->button_pop = true;
    go->SetActive(true);
    EXPECT_FALSE(animator->GetBool("BUTTON_POP"));
    EXPECT_FALSE(animator->GetBool("IDLE_ANI"));
}

// The place to return to is the one the lotus had when its component was added, 40 here, so the
// position is set before AddComponent.
TEST_F(ObjectAnimationTest, ALotusDriftsAndIsPutBackWhenShownAgain) {
    GameObject* go = GameObject::Create("Lotus");
    go->transform()->localPosition = Vector3(40, 0, 0);
    go->AddComponent<csLotusAnim>();
    Run(30.0f);
    EXPECT_NE(go->transform()->localPosition.x, 40.0f);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localPosition.x, 40.0f);
}

}  // namespace
