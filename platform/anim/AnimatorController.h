// AnimatorController: the state machine an Animator runs: named bool parameters with their
// starting values, states (each playing one clip at a speed, looping or not), and the
// transitions between them. A transition is taken when all its conditions hold (parameter
// = value) and, if it has an exit time, once the state's normalised time reaches it (1:
// the clip has played once). Transitions of "any" state are checked first, then the
// current state's, in order; at most one is taken per frame and none blends.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace engine {

struct AnimatorCondition {
    std::string parameter;
    bool value = true;
    // The parameter's place in the controller's list (its first entry of that name), so a
    // frame's checks need no look-up by name; -1: looked up by name.
    int index = -1;
};

struct AnimatorTransition {
    std::string to;
    int target = -1;  // state index
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1.0f;  // below 0: none
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimatorTransition> transitions;

    float length() const { return clip ? clip->length : 0.0f; }
};

class AnimatorController {
public:
    std::string name;
    std::vector<std::pair<std::string, bool>> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    int defaultState = 0;

    // -1 when there is none of that name.
    int FindState(const std::string& stateName) const;
    bool HasParameter(const std::string& parameter) const;
    // The first entry of that name in parameters; -1 when there is none.
    int FindParameter(const std::string& parameter) const;
};

}  // namespace engine
