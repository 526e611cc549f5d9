// AnimationSystem: advances every enabled Animator and Animation in the frame's Animators
// phase (after tweens, before LateUpdate), in the order they were enabled, on the scaled
// clock. Installed with the first one enabled; it stays for the run.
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
    // One step of every player by dt seconds (the phase hook passes the frame's time).
    static void Tick(float dt);
};

}  // namespace engine
