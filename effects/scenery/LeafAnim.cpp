/*
 * Sets leaves swaying out of step and sends random gusts along them. LeafAnimManager's countdown
 * leads to Gust, which gives each leaf a delayed RotSpeed call; the leaf's coroutine then shortens
 * its tween's duration and later puts CalmDuration back. ChangeLayer remembers whether the falling
 * leaves are hidden.
 */
#include "effects/scenery/LeafAnim.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/UITweens.h"

void LeafAnim::Awake() {
    if (!Rot) Rot = GetComponent<engine::TweenRotation>();
    if (Rot) Rot->delay = engine::Random::Range(0.0f, 1.0f);
}

void LeafAnim::RotSpeed(float delay, float value, float val) {
    Speed = value;
    Wait = val;
    Invoke("RotVlaue", delay);
}

void LeafAnim::RotVlaue() { StartCoroutine(Co_Gust()); }

engine::Co LeafAnim::Co_Gust() {
    if (Rot) Rot->duration = Speed;
    co_await engine::WaitForSeconds(Wait);
    if (Rot) Rot->duration = CalmDuration;
}

void LeafAnimManager::Start() { EventTime = engine::Random::Range(7.0f, 12.0f); }

void LeafAnimManager::Update() {
    EventTime -= engine::Time::deltaTime();
    if (EventTime < 0.0f) {
        EventTime = engine::Random::Range(7.0f, 12.0f);
        Gust();
    }
    const bool covered = (BGObj && BGObj->activeSelf()) || (TutoBGObj && TutoBGObj->activeInHierarchy());
    // Comparing with ChangeLayer sets the layer only when the cover changes, not on every frame.
    if (covered && !ChangeLayer) {
        ChangeLayer = true;
        HideRainOnOff(true);
    } else if (!covered && ChangeLayer) {
        ChangeLayer = false;
        HideRainOnOff(false);
    }
}

void LeafAnimManager::Gust() {
    if (engine::Random::Range(0, 2) != 0) return;
    const bool reverse = engine::Random::Range(0, 2) == 1;
    const int n = static_cast<int>(Leafs.size());
    for (int i = 0; i < n; ++i) {
        LeafAnim* leaf = Leafs[static_cast<std::size_t>(i)].get();
        // With 5 leaves, leaf 0 has order 0 and starts without delay; reversed, its order is 4 and
        // it starts after 0.2 s.
        const int order = reverse ? n - 1 - i : i;
        if (leaf != nullptr) leaf->RotSpeed(static_cast<float>(order) * 0.05f, 0.3f, 0.75f);
    }
    StartCoroutine(Co_Fall());
}

engine::Co LeafAnimManager::Co_Fall() {
    LeafEmissionRate = 20.0f;
    // Gusts are at least 7 s apart, so this wait is over before another gust raises the rate
    // again.
    co_await engine::WaitForSeconds(5.0f);
    LeafEmissionRate = 0.0f;
}

void LeafAnimManager::StageOnOff() {
    if (Stage) Stage->SetActive(!Stage->activeSelf());
}

void LeafAnimManager::HideRainOnOff(bool hidden) {
    if (LeafP) LeafP->SetLayer(hidden ? HiddenLayer : UILayer);
}
