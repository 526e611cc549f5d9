/*
 * Keeps a static table of actors by name and sets a screen's decorations moving. Setup runs once
 * per manager: it fills the table from the early actors and, if RandomLoop is set, picks the
 * decorations that loop. OnPlay starts a coroutine without end that gives single runs to
 * decorations that are not looping. The table outlives any one manager and is emptied by
 * ResetStatics.
 */
#include "effects/objanim/AnimationManager.h"

#include <cmath>

#include "effects/objanim/MyTweenerActor.h"
#include "effects/objanim/WorldObjectAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "platform/render/Camera.h"

namespace {

// A function-local static is built on first use, so the table is ready whichever code reaches it
// first.
std::map<std::string, engine::Ref<MyTweenerActor>>& EffectActors() {
    static std::map<std::string, engine::Ref<MyTweenerActor>> actors;
    return actors;
}

const int kAnimationManagerReset = engine::StaticResets::Register("AnimationManager", [] { AnimationManager::ResetStatics(); });

}  // namespace

void AnimationManager::ResetStatics() { EffectActors().clear(); }

MyTweenerActor* AnimationManager::FindEffectActor(const std::string& name) {
    (void)kAnimationManagerReset;
    if (name.empty()) return nullptr;
    const auto it = EffectActors().find(name);
    return it != EffectActors().end() ? it->second.get() : nullptr;
}

void AnimationManager::RegisterEffectActor(const std::string& name, MyTweenerActor* actor) {
    if (actor != nullptr) EffectActors()[name] = actor;
}

void AnimationManager::Awake() {
    Instance = this;
    // With both lists empty Setup is left to the scene, since it works only once and running it
    // now would use up that one run.
    if (!AnimationObjs.empty() || !EarlyEffectActors.empty()) Setup();
}

void AnimationManager::OnDestroy() {
    // A newer manager may have taken Instance already, and it must not be cleared by the old one's
    // destruction.
    if (Instance == this) Instance = nullptr;
}

void AnimationManager::Setup() {
    if (m_SetupDone) return;
    m_SetupDone = true;
    for (auto& actor : EarlyEffectActors) {
        if (actor) RegisterEffectActor(actor->gameObject()->name(), actor.get());
    }
    if (!RandomLoop) return;
    for (auto& entry : AnimationObjs) {
        // The draw gives 0 to 8, so a LoopPercent of 3 lets 0, 1 and 2 through. It comes before
        // the other tests, so every entry uses up this draw even when it is missing or inactive.
        if (engine::Random::Range(0, 9) >= LoopPercent || !entry || !entry->Active()) continue;
        std::vector<WorldObjectAnimation*> members = entry->GetComponents<WorldObjectAnimation>();
        if (members.size() == 1) {
            entry->SetLoop(true);
        } else if (members.size() > 1 && !entry->IsCantLoop) {
            WorldObjectAnimation* chosen = members[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(members.size())))];
            chosen->SetLoop(true);
            for (WorldObjectAnimation* other : members) {
                // Several animations on one object would compete, so the ones not chosen are
                // marked; when their own entries come up in the list, they do not start another
                // choice.
                if (other != chosen) other->IsCantLoop = true;
            }
        }
    }
}

// Every call starts a further driver, so one call per screen keeps the pace at one pick per delay.
void AnimationManager::OnPlay() { StartCoroutine(Co_RandomDriver()); }

engine::Co AnimationManager::Co_RandomDriver() {
    for (;;) {
        // The wait stands at the top so that the continue for an empty candidate list still passes
        // through it; without a wait the loop would spin forever within one frame.
        co_await engine::WaitForSeconds(NestActorDelayTime);
        const engine::Camera* camera = WorldCamera ? WorldCamera.get() : engine::Camera::main();
        const float cameraY = camera != nullptr ? camera->transform()->position().y : 0.0f;
        std::vector<WorldObjectAnimation*> candidates;
        for (auto& entry : AnimationObjs) {
            if (!entry) {
                engine::Log::Warning("Click to \"Init Animation Objects\" Butten");
                continue;
            }
            // Only height counts: with the camera at y 10, an entry at 11.2 is a candidate and one
            // at 11.5 is not, whatever its x.
            if (std::fabs(entry->transform()->position().y - cameraY) >= NearCamera) continue;
            if (auto* actor = dynamic_cast<MyTweenerActor*>(entry.get()); actor != nullptr && actor->IsPublicObj) continue;
            if (entry->IsLoop) continue;
            candidates.push_back(entry.get());
        }
        if (candidates.empty()) continue;
        WorldObjectAnimation* pick = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        // Tested after the draw, so a pick that is already playing or hidden makes this round pass
        // without a run; no second pick is made.
        if (!pick->IsPlay() && pick->gameObject()->activeInHierarchy()) pick->Actor();
    }
}
