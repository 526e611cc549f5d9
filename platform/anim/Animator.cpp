/*
 * Runs a controller's states on the component's object. Enter is the one way into a state:
 * SetController, Play, OnEnable and the transitions all go through it, and it sets the state
 * index, the play time and the pose together. Tick then advances the time, lets StepClip pose and
 * fire events, and afterwards looks for a transition to take. Event methods may call back into
 * Play or SetController during that step, so Tick keeps its own hold on the controller and stops
 * if the state was changed.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Params.clear();
    m_State = -1;
    if (!m_Controller) return;
    m_Params.assign(m_Controller->parameters.size(), 0);
    for (const auto& [name, value] : m_Controller->parameters) {
        // A repeated name writes to its first entry, so the last value wins: A = false followed by
        // A = true gives the values 1, 0, and look-ups of A read the 1.
        m_Params[static_cast<std::size_t>(m_Controller->FindParameter(name))] = value ? 1 : 0;
    }
    // While disabled the state stays at -1; OnEnable enters the default state later.
    if (isActiveAndEnabled()) Enter(m_Controller->defaultState, 0.0f);
}

void Animator::SetBool(const std::string& name, bool value) {
    const int i = m_Controller ? m_Controller->FindParameter(name) : -1;
    if (i >= 0 && static_cast<std::size_t>(i) < m_Params.size()) m_Params[static_cast<std::size_t>(i)] = value ? 1 : 0;
}

bool Animator::GetBool(const std::string& name) const {
    const int i = m_Controller ? m_Controller->FindParameter(name) : -1;
    return i >= 0 && static_cast<std::size_t>(i) < m_Params.size() && m_Params[static_cast<std::size_t>(i)] != 0;
}

bool Animator::HasParameter(const std::string& name) const {
    return m_Controller && m_Controller->FindParameter(name) >= 0;
}

void Animator::Enter(int state, float normalizedTime) {
    // Also covers a controller without states, whose default index 0 is out of range. With -1 Tick
    // does nothing.
    if (!m_Controller || state < 0 || state >= static_cast<int>(m_Controller->states.size())) {
        m_State = -1;
        return;
    }
    m_State = state;
    const AnimatorState& st = m_Controller->states[static_cast<std::size_t>(state)];
    // Normalised time 0.5 in a 0.4 second clip starts at 0.2 seconds.
    m_Time = normalizedTime * st.length();
    m_Entered = true;
    // Poses at once, so the old state's pose does not remain until the next Tick.
    if (st.clip) st.clip->Sample(gameObject(), m_Time);
}

void Animator::Play(const std::string& state, int, float normalizedTime) {
    const int index = m_Controller ? m_Controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator on " + name() + ": no state \"" + state + "\"");
        return;
    }
    Enter(index, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!m_Controller || m_State < 0) return info;
    const AnimatorState& st = m_Controller->states[static_cast<std::size_t>(m_State)];
    info.shortName = st.name;
    // Speed 2 on a 0.4 second clip reports 0.2 seconds. A negative speed counts by its size, and
    // speed 0 reports the unscaled length to avoid dividing by zero.
    const float s = std::fabs(st.speed * speed);
    info.length = s > 0.0f ? st.length() / s : st.length();
    info.normalizedTime = st.length() > 0.0f ? m_Time / st.length() : 1.0f;
    info.loop = st.loop;
    return info;
}

std::string Animator::currentStateName() const { return GetCurrentAnimatorStateInfo().shortName; }

float Animator::currentStateLength() const { return GetCurrentAnimatorStateInfo().length; }

bool Animator::Passes(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        // The stored index is the quick way; a condition without a usable one falls back to the
        // look-up by name, where an unknown parameter reads as false.
        const bool now = c.index >= 0 && static_cast<std::size_t>(c.index) < m_Params.size()
                             ? m_Params[static_cast<std::size_t>(c.index)] != 0
                             : GetBool(c.parameter);
        if (now != c.value) return false;
    }
    if (t.exitTime >= 0.0f) {
        const AnimatorState& st = m_Controller->states[static_cast<std::size_t>(m_State)];
        // At 0.3 seconds of a 0.4 second clip n is 0.75, so an exit time of 1 does not pass yet. A
        // state of no length counts as played once.
        const float n = st.length() > 0.0f ? m_Time / st.length() : 1.0f;
        if (n < t.exitTime) return false;
    }
    return true;
}

void Animator::Tick(float dt) {
    if (!m_Controller || m_State < 0) return;
    // Held while the step runs: an event may replace the controller.
    const std::shared_ptr<const AnimatorController> ctrl = m_Controller;
    const int state = m_State;
    const AnimatorState& st = ctrl->states[static_cast<std::size_t>(state)];
    const float from = m_Time;
    m_Time += dt * speed * st.speed;
    const bool entered = std::exchange(m_Entered, false);
    if (st.clip) {
        // What the step started from; captured by reference, so the check fits in the
        // std::function without an allocation per step.
        const struct {
            const AnimatorController* controller;
            int state;
            float time;
        } mark{ctrl.get(), state, m_Time};
        // An event that enters the same state again can leave the controller, state and even the
        // time equal; m_Entered is what tells that restart apart.
        auto current = [this, &mark] {
            return m_Controller.get() == mark.controller && m_State == mark.state && m_Time == mark.time &&
                   !m_Entered;
        };
        // After such a change the transitions below would belong to a state that is no longer
        // current.
        if (!StepClip(*st.clip, st.loop, from, m_Time, entered, *this, current)) return;
    }
    for (const AnimatorTransition& t : ctrl->anyState) {
        // Parameters are not reset when a transition is taken, so without the target check a
        // condition that stays true would restart its own state every frame.
        if (t.target != m_State && Passes(t)) {
            Enter(t.target, 0.0f);
            return;
        }
    }
    for (const AnimatorTransition& t : st.transitions) {
        if (Passes(t)) {
            Enter(t.target, 0.0f);
            return;
        }
    }
}

void Animator::OnEnable() {
    AnimationSystem::Register(this);
    if (m_Controller) Enter(m_Controller->defaultState, 0.0f);
}

// State and time are left as they are, since OnEnable enters the default state again.
void Animator::OnDisable() { AnimationSystem::Unregister(this); }

void Animator::Animate() { Tick(Time::deltaTime()); }

}  // namespace engine
