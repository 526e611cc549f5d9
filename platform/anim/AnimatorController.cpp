/*
 * Looks up states and parameters by name, scanning in list order: the first match gives the index,
 * a later duplicate is never reached, and -1 means there is none.
 */
#include "platform/anim/AnimatorController.h"

namespace engine {

int AnimatorController::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

bool AnimatorController::HasParameter(const std::string& parameter) const { return FindParameter(parameter) >= 0; }

int AnimatorController::FindParameter(const std::string& parameter) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].first == parameter) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
