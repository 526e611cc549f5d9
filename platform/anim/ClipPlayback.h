// The shared step of the two animators: sets the pose at the new play time, then fires the
// events the step passed (wrapping around for a loop). Stops early when an event hides
// or disables the player, or makes it play something else (the step returns false then).
#pragma once
#include <functional>

#include "platform/anim/AnimationClip.h"

namespace engine {

class Component;

// time is the play time since the clip began (for a loop it keeps growing); includeStart
// fires events at the start time too. stillCurrent tells whether the player still plays
// this clip after an event.
bool StepClip(const AnimationClip& clip, bool loop, float from, float to, bool includeStart, Component& player,
              const std::function<bool()>& stillCurrent);

}  // namespace engine
