// UIBlocker: marks a widget's click area as a blocker: a touch on it reaches nothing
// beneath, in the UI or the world (board pieces included), except an object raised in
// front of it (smaller world z). The popup dimmer, the booster blocker and the tutorial
// overlay carry one; the rule itself is the pointer router's (platform/input).
#pragma once
#include "platform/core/Component.h"

namespace engine {

class UIBlocker : public Component {};

}  // namespace engine
