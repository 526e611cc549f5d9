// The animator phase: sprite-frame animators step after Update and the tweens and before
// LateUpdate; animators that leave or join during the phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Animators.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/SpriteAnimation.h"

using namespace engine;

namespace {

// Notes the animation's frame in Update and in LateUpdate.
class FrameProbe : public Component {
public:
    Ref<SpriteAnimation> anim;
    std::vector<std::string> seen;

protected:
    void Update() override { seen.push_back("Update " + std::to_string(anim->frameIndex())); }
    void LateUpdate() override { seen.push_back("LateUpdate " + std::to_string(anim->frameIndex())); }
};

TEST(CoreAnimators, SpriteFramesAdvanceBetweenUpdateAndLateUpdate) {
    HeadlessBackend backend;
    GameObject* go = GameObject::Create("Wing");
    go->AddComponent<SpriteRenderer>();
    auto* anim = go->AddComponent<SpriteAnimation>();
    anim->frames = {"a", "b", "c"};
    anim->framesPerSecond = 61;  // a little over one frame per engine frame of 1/60 s
    anim->loop = false;
    int finished = 0;
    anim->onFinished = [&] { ++finished; };
    anim->ResetToBeginning();
    anim->Play();
    auto* probe = GameObject::Create("Probe")->AddComponent<FrameProbe>();
    probe->anim = anim;
    backend.Step(2);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"Update 0", "LateUpdate 1", "Update 1", "LateUpdate 2"}));
    backend.Step();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(anim->enabled());
    EXPECT_EQ(Animators::Count(), 0) << "a switched-off animator leaves the phase";
    // A deactivated animator does not step.
    anim->ResetToBeginning();
    anim->Play();
    go->SetActive(false);
    backend.Step(3);
    EXPECT_EQ(anim->frameIndex(), 0);
}

// Removes another animator when it steps, and adds a third.
struct Counting : Animated {
    int steps = 0;
    Animated* removes = nullptr;
    Animated* adds = nullptr;
    void Animate() override {
        ++steps;
        if (removes) Animators::Remove(std::exchange(removes, nullptr));
        if (adds) Animators::Add(std::exchange(adds, nullptr));
    }
};

TEST(CoreAnimators, LeavingAndJoiningDuringThePhase) {
    HeadlessBackend backend;
    Counting first, second, third;
    first.removes = &second;
    first.adds = &third;
    Animators::Add(&first);
    Animators::Add(&second);
    backend.Step();
    EXPECT_EQ(first.steps, 1);
    EXPECT_EQ(second.steps, 0) << "left before its turn";
    EXPECT_EQ(third.steps, 0) << "joins from the next frame on";
    backend.Step();
    EXPECT_EQ(third.steps, 1);
    Animators::Remove(&first);
    Animators::Remove(&third);
    EXPECT_EQ(Animators::Count(), 0);
}

// The sprite shown follows the frame's name when the list is edited in place and the
// catalogue when it is scanned again, also on frames that keep the same index.
TEST(CoreAnimators, SpriteShownFollowsRenamedFramesAndAReloadedCatalogue) {
    HeadlessBackend backend;
    GameObject* go = GameObject::Create("Blink");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    auto* anim = go->AddComponent<SpriteAnimation>();
    anim->frames = {"white"};
    anim->framesPerSecond = 1;  // holds frame 0 over the steps below
    anim->ResetToBeginning();
    anim->Play();
    backend.Step();
    EXPECT_EQ(renderer->sprite, SpriteAtlas::Find("white"));
    anim->frames[0] = "no_such_sprite_here";
    backend.Step();
    EXPECT_EQ(renderer->sprite, nullptr);
    anim->frames[0] = "white";
    backend.Step();
    EXPECT_EQ(renderer->sprite, SpriteAtlas::Find("white"));
    renderer->sprite = nullptr;  // written from outside: the next step shows the frame again
    backend.Step();
    EXPECT_EQ(renderer->sprite, SpriteAtlas::Find("white"));
    SpriteAtlas::Reload();
    backend.Step();
    EXPECT_EQ(renderer->sprite, SpriteAtlas::Find("white")) << "the sprite of the new catalogue";
}

// What the animation keeps between frames belongs to its object: a renderer put in place
// of the old one, and a copy of the object, get the frames shown from then on.
TEST(CoreAnimators, SpriteShownGoesToTheRendererTheObjectHoldsNow) {
    HeadlessBackend backend;
    const Sprite* white = SpriteAtlas::Find("white");
    ASSERT_NE(white, nullptr);
    GameObject* go = GameObject::Create("Blink");
    auto* first = go->AddComponent<SpriteRenderer>();
    auto* anim = go->AddComponent<SpriteAnimation>();
    anim->frames = {"white"};
    anim->framesPerSecond = 1;
    anim->ResetToBeginning();
    anim->Play();
    backend.Step();
    EXPECT_EQ(first->sprite, white);
    GameObject::Destroy(first);
    backend.Step();
    auto* second = go->AddComponent<SpriteRenderer>();
    backend.Step();
    EXPECT_EQ(second->sprite, white) << "the renderer added later";

    GameObject* copy = GameObject::Instantiate(go, nullptr, true);
    auto* copied = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(copied, nullptr);
    copied->sprite = nullptr;
    second->sprite = nullptr;
    backend.Step();
    EXPECT_EQ(copied->sprite, white) << "the copy shows on its own renderer";
    EXPECT_EQ(second->sprite, white);
}

}  // namespace
