#include "platform/anim/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

struct Players {
    std::vector<Component*> list;  // animators and animations, in the order enabled
    bool installed = false;
};

Players& P() {
    static auto* p = new Players();
    return *p;
}

void Add(Component* c) {
    Players& p = P();
    if (!p.installed) {
        p.installed = true;
        Engine::AddPhaseHook(FramePhase::Animators, [] { AnimationSystem::Tick(Time::deltaTime()); });
    }
    p.list.push_back(c);
}

void Remove(Component* c) {
    auto& list = P().list;
    auto it = std::find(list.begin(), list.end(), c);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void AnimationSystem::Register(Animator* a) { Add(a); }
void AnimationSystem::Unregister(Animator* a) { Remove(a); }
void AnimationSystem::Register(Animation* a) { Add(a); }
void AnimationSystem::Unregister(Animation* a) { Remove(a); }

void AnimationSystem::Tick(float dt) {
    // A copy: events may show, hide, add or destroy players.
    const std::vector<Component*> players = P().list;
    for (Component* c : players) {
        // Disabled meanwhile (destroyed objects stay in memory until the frame ends).
        if (!c->isActiveAndEnabled()) continue;
        if (auto* a = dynamic_cast<Animator*>(c)) {
            a->Tick(dt);
        } else if (auto* b = dynamic_cast<Animation*>(c)) {
            b->Tick(dt);
        }
    }
}

}  // namespace engine
