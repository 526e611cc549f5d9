/*
 * Enters both kinds of player into the one Animators list; the overloads let either type register
 * without a cast at the call.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Animators.h"

namespace engine {

void AnimationSystem::Register(Animator* a) { Animators::Add(a); }
void AnimationSystem::Unregister(Animator* a) { Animators::Remove(a); }
void AnimationSystem::Register(Animation* a) { Animators::Add(a); }
void AnimationSystem::Unregister(Animation* a) { Animators::Remove(a); }

}  // namespace engine
