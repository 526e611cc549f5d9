// AnimationSystem: the animators and legacy clip players of the frame's Animators phase
// (after tweens, before LateUpdate), in the order they were enabled, on the scaled clock.
// They step in the engine's one list of animating components (platform/core/Animators.h),
// together with the sprite-frame animators.
#pragma once

namespace engine {

class Animator;
class Animation;

class AnimationSystem {
public:
    static void Register(Animator* a);
    static void Unregister(Animator* a);
    static void Register(Animation* a);
    static void Unregister(Animation* a);
};

}  // namespace engine
