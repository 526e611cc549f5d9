/*
 * Plays one named clip at a time on the component's object. Play finds the clip by name, poses the
 * object at time 0 and leaves the rest to Tick, which Animate runs with the frame's scaled time.
 * Tick passes the step to StepClip, whose events may call back into Play or Stop, so Tick ends a
 * finished clip only after the step reports that nothing changed.
 */
#include "platform/anim/Animation.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> c) {
    if (!c) return;
    if (clip.empty()) clip = c->name;
    clips.push_back(std::move(c));
}

std::shared_ptr<const AnimationClip> Animation::Find(const std::string& name) const {
    for (const auto& c : clips) {
        if (c && c->name == name) return c;
    }
    return nullptr;
}

const AnimationClip* Animation::GetClip(const std::string& name) const { return Find(name).get(); }

bool Animation::Play() { return Play(clip); }

bool Animation::Play(const std::string& name) {
    std::shared_ptr<const AnimationClip> c = Find(name);
    if (!c) {
        Log::Warning("Animation on " + this->name() + ": no clip \"" + name + "\"");
        return false;
    }
    m_Playing = c;
    m_Time = 0.0f;
    // Makes the next Tick include time-0 events, which a step starting at 0 would otherwise leave
    // out.
    m_Entered = true;
    c->Sample(gameObject(), 0.0f);
    return true;
}

void Animation::Stop() { m_Playing = nullptr; }

float Animation::GetClipLength(const std::string& name) const {
    std::shared_ptr<const AnimationClip> c = Find(name.empty() ? clip : name);
    return c ? c->length : 0.0f;
}

void Animation::Tick(float dt) {
    if (!m_Playing) return;
    // Holds the clip for the whole step, since an event method may call Stop or Play and replace
    // m_Playing.
    const std::shared_ptr<const AnimationClip> c = m_Playing;
    const float from = m_Time;
    m_Time += dt;
    const bool entered = std::exchange(m_Entered, false);
    // What the step started from; captured by reference, so the check fits in the
    // std::function without an allocation per step.
    const struct {
        const AnimationClip* clip;
        float time;
    } mark{c.get(), m_Time};
    // If an event plays the same clip again the pointer is unchanged, but the raised m_Entered
    // still shows the restart.
    auto current = [this, &mark] { return m_Playing.get() == mark.clip && m_Time == mark.time && !m_Entered; };
    if (!StepClip(*c, c->loop, from, m_Time, entered, *this, current)) return;
    if (!c->loop && m_Time >= c->length) m_Playing = nullptr;
}

void Animation::OnEnable() {
    AnimationSystem::Register(this);
    // Looking first keeps an unknown default name from logging a warning on enable.
    if (playAutomatically && !clip.empty() && Find(clip)) Play();
}

void Animation::OnDisable() {
    AnimationSystem::Unregister(this);
    m_Playing = nullptr;
}

void Animation::Animate() { Tick(Time::deltaTime()); }

}  // namespace engine
