/*
 * Moves a progress value, m_Factor, between 0 and 1 frame by frame and hands its shaped form to
 * the subclass through OnUpdate. Update spends the delay first, then steps m_Factor by frame time
 * over duration, then wraps, reflects or finishes it by style; playing and stopping go through the
 * enabled flag. The static helpers gather their tweeners with GetAll and treat each one like a
 * single tweener.
 */
#include "platform/ui/UITweener.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

// Leaves m_Factor alone, so turning round in mid-play goes back from the current value.
void UITweener::Play(bool forward) {
    m_Forward = forward;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    m_Started = false;
    m_Factor = m_Forward ? 0.0f : 1.0f;
    Sample(m_Factor, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    // Only the progress is clamped, and it is not stored: the next Update goes on from m_Factor.
    const float t = Mathf::Clamp01(factor);
    const float value = curve.empty() ? EaseValue(ease, t) : curve.Evaluate(t);
    OnUpdate(value, isFinished);
}

void UITweener::Finish() {
    m_Factor = m_Forward ? 1.0f : 0.0f;
    Sample(m_Factor, true);
    SetEnabled(false);
}

void UITweener::Update() {
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!m_Started) {
        m_Started = true;
        m_DelayLeft = delay;
    }
    float step = dt;
    if (m_DelayLeft > 0.0f) {
        if (step <= m_DelayLeft) {
            m_DelayLeft -= step;
            return;
        }
        // The part of the frame beyond the delay already counts: 0.1 s left and a 0.25 s frame
        // give a 0.15 s step.
        step -= m_DelayLeft;
        m_DelayLeft = 0.0f;
    }
    // With no duration, 2 crosses the whole 0..1 range in one frame from either end.
    const float amount = duration > 0.0f ? step / duration : 2.0f;
    m_Factor += m_Forward ? amount : -amount;

    if (style == UITweenStyle::Loop) {
        if (m_Factor > 1.0f) m_Factor -= std::floor(m_Factor);
        else if (m_Factor < 0.0f) m_Factor += std::ceil(-m_Factor);
    } else if (style == UITweenStyle::PingPong) {
        if (m_Factor > 1.0f) {
            // The overshoot is reflected: 1.25 becomes 0.75 on the way back, where Loop would make
            // it 0.25.
            m_Factor = 1.0f - (m_Factor - std::floor(m_Factor));
            m_Forward = false;
        } else if (m_Factor < 0.0f) {
            m_Factor = -m_Factor;
            m_Factor -= std::floor(m_Factor);
            m_Forward = true;
        }
    }

    if (style == UITweenStyle::Once && (duration <= 0.0f || (m_Forward ? m_Factor >= 1.0f : m_Factor <= 0.0f))) {
        if (duration <= 0.0f) m_Factor = m_Forward ? 1.0f : 0.0f;
        m_Factor = Mathf::Clamp01(m_Factor);
        Sample(m_Factor, true);
        // Switched off before the handlers run, so a handler that calls Play() again is not
        // undone.
        SetEnabled(false);
        UITweener* previous = current;
        current = this;
        EventDelegate::Execute(onFinished, gameObject());
        if (GameObject* receiver = eventReceiver.get(); receiver != nullptr && !callWhenFinished.empty()) {
            for (const auto& c : receiver->components()) {
                if (Methods::Has(c.get(), callWhenFinished)) Methods::Call(c.get(), callWhenFinished);
            }
        }
        current = previous;
        return;
    }
    Sample(m_Factor, false);
}

std::vector<UITweener*> UITweener::GetAll(GameObject* go, bool includeChildren, int group) {
    std::vector<UITweener*> out;
    if (go == nullptr) return out;
    std::vector<UITweener*> found =
        includeChildren ? go->GetComponentsInChildren<UITweener>(true) : go->GetComponents<UITweener>();
    for (UITweener* t : found) {
        if (group < 0 || t->tweenGroup == group) out.push_back(t);
    }
    return out;
}

void UITweener::PlayAll(GameObject* go, bool forward, bool includeChildren, bool reset, int group) {
    for (UITweener* t : GetAll(go, includeChildren, group)) {
        // The direction comes first because ResetToBeginning reads it: a reverse play has to start
        // from 1, not 0.
        t->m_Forward = forward;
        if (reset) t->ResetToBeginning();
        t->Play(forward);
    }
}

void UITweener::ResetAll(GameObject* go, bool includeChildren, int group) {
    for (UITweener* t : GetAll(go, includeChildren, group)) t->ResetToBeginning();
}

void UITweener::StopAll(GameObject* go, bool includeChildren, int group) {
    for (UITweener* t : GetAll(go, includeChildren, group)) t->SetEnabled(false);
}

}  // namespace engine
