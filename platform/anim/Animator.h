// Animator: runs an AnimatorController (AnimatorController.h) on its object: the current
// state's clip plays on the object and the objects below it, its events call methods by
// name on the object's components, and bool parameters steer the transitions.
//
//   auto* ani = popup->AddComponent<engine::Animator>();
//   ani->SetController(engine::AnimLibrary::Controller("Anim/Popup_Parent"));
//   ani->SetBool("TO_BOTTOM", true);          // a parameter the controller lacks is ignored
//   ani->Play("Open", -1, 0.0f);              // a state by name, from normalised time 0
//   ani->currentStateName(); ani->currentStateLength();
//
// Rules:
// - Animators advance in the frame's Animators phase (after tweens, before LateUpdate) on
//   the scaled clock, times speed and the state's speed; a disabled animator, or one on a
//   hidden object, stands still.
// - Each time it is enabled (its object shown again) it starts over from the controller's
//   first state at time 0; parameters keep their values.
// - Per frame: the clip's events passed since the last frame fire (at the start of a state
//   its time-0 events too), the pose is set, then at most one transition is taken.
// - A non-looping state holds its last pose; its normalised time keeps counting past 1.
#pragma once
#include <memory>
#include <vector>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Animators.h"
#include "platform/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
    std::string shortName;
    float length = 0.0f;          // seconds of one pass at the state's speed
    float normalizedTime = 0.0f;  // passes played (1: once through)
    bool loop = false;
};

class Animator : public Component, public Animated {
public:
    float speed = 1.0f;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return m_Controller.get(); }

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Plays a state from a normalised time (layer is accepted for the callers' sake; there
    // is one layer). An unknown state is logged and changes nothing.
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    std::string currentStateName() const;
    float currentStateLength() const;
    bool IsInState(const std::string& state) const { return currentStateName() == state; }

    // Advances by dt seconds (the animation system does this each frame).
    void Tick(float dt);
    // The animator phase's step: Tick by the frame's scaled time.
    void Animate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Enter(int state, float normalizedTime);
    bool Passes(const AnimatorTransition& t) const;

    std::shared_ptr<const AnimatorController> m_Controller;
    // The parameters' values, at the place of each name's first entry in the controller's
    // list (later entries of a name set that place).
    std::vector<char> m_Params;
    int m_State = -1;
    float m_Time = 0.0f;
    bool m_Entered = false;
};

}  // namespace engine
