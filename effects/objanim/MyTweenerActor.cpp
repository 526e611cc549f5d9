/*
 * Plays the tweens found under an object as one timed effect, and lets EffectActpr borrow such an
 * effect by name. SetUp fills the lists the scene left empty; Co_Run restarts the tweens, shows
 * the pictures, waits RepeatTime and, when not looping, switches both off. EffectActpr keeps no
 * run state of its own while it has an actor: it moves the actor to its place, starts it and asks
 * it whether it is playing.
 */
#include "effects/objanim/MyTweenerActor.h"

#include "effects/objanim/AnimationManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITweener.h"

void MyTweenerActor::SetUp() {
    if (Tweeners.empty()) {
        for (engine::UITweener* t : GetComponentsInChildren<engine::UITweener>(true)) {
            Tweeners.emplace_back(t);
            // Keeps the shared effect's tweens still until Co_Run enables them.
            if (IsPublicObj) t->SetEnabled(false);
        }
        // For example, a ping-ponging first tween of 0.5 s gives a RepeatTime of 1.1 s; a length
        // set by the scene is kept.
        if (RepeatTime == -1.0f && !Tweeners.empty() && Tweeners.front()) {
            const engine::UITweener& first = *Tweeners.front();
            RepeatTime = first.style == engine::UITweenStyle::PingPong ? first.duration * 2.0f + 0.1f : first.duration;
        }
    }
    if (Images.empty()) {
        for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) Images.emplace_back(r);
    }
    if (Sprites.empty()) {
        for (engine::UISprite* s : GetComponentsInChildren<engine::UISprite>(true)) Sprites.emplace_back(s);
    }
}

void MyTweenerActor::SetDurations(float seconds) {
    for (auto& t : Tweeners) {
        if (t) t->duration = seconds;
    }
}

void MyTweenerActor::ShowImages(bool shown) {
    // Widget sprites take precedence: the renderers are switched when the sprite list is empty.
    if (!Sprites.empty()) {
        for (auto& s : Sprites) {
            if (s) s->SetEnabled(shown);
        }
        return;
    }
    for (auto& r : Images) {
        if (r) r->SetEnabled(shown);
    }
}

void MyTweenerActor::Actor() {
    if (!gameObject()->activeInHierarchy() || m_IsPlay || Tweeners.empty()) return;
    if (Sprites.empty() && Images.empty()) return;
    m_IsPlay = true;
    StartCoroutine(Co_Run());
}

engine::Co MyTweenerActor::Co_Run() {
    transform()->localScale = engine::Vector3(Size, Size, Size);
    for (;;) {
        for (auto& t : Tweeners) {
            if (!t) continue;
            t->SetEnabled(true);
            t->ResetToBeginning();
        }
        ShowImages(true);
        co_await engine::WaitForSeconds(RepeatTime);
        if (!IsLoop) break;
    }
    m_IsPlay = false;
    for (auto& t : Tweeners) {
        if (t) t->SetEnabled(false);
    }
    ShowImages(false);
}

void EffectActpr::SetUp() {
    MyTweenerActor* shared = AnimationManager::FindEffectActor(EffectName);
    if (shared == nullptr) return;
    if (IsLoop) {
        engine::GameObject* copy = engine::GameObject::Instantiate(shared->gameObject(), gameObject(), true);
        AnimationActor = copy->GetComponent<MyTweenerActor>();
    } else {
        AnimationActor = shared;
    }
    // Written to the shared actor too, which then plays once per request.
    if (AnimationActor) AnimationActor->IsLoop = IsLoop;
}

void EffectActpr::Actor() {
    if (!AnimationActor || IsPlay()) return;
    engine::Transform* t = AnimationActor->transform();
    // Parent first, then the local values, which are relative to it. The scale of 1 lasts until
    // Co_Run sets Size.
    t->SetParent(Pivot ? Pivot.get() : transform(), false);
    t->localPosition = engine::Vector3();
    t->localEulerAngles = engine::Vector3();
    t->localScale = engine::Vector3(1.0f, 1.0f, 1.0f);
    AnimationActor->Actor();
}
