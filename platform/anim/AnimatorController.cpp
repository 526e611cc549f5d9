#include "platform/anim/AnimatorController.h"

namespace engine {

int AnimatorController::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

bool AnimatorController::HasParameter(const std::string& parameter) const {
    for (const auto& [p, v] : parameters) {
        if (p == parameter) return true;
    }
    return false;
}

}  // namespace engine
