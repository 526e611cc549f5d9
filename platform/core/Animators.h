// The frame's animator phase (after tweens, before LateUpdate, Engine.h): components that
// animate (the sprite-frame animators, and the animators to come) step here rather than in
// Update, so everything an Update or a tween set this frame is in place before they advance,
// and a LateUpdate sees the frame they show.
//
//   class SpriteAnimation : public Component, public Animated {
//       void OnEnable() override { Animators::Add(this); }
//       void OnDisable() override { Animators::Remove(this); }
//       void Animate() override { ... one step on Time::deltaTime() ... }
//   };
//
// Animators step in the order they joined; one that leaves (or is destroyed) during the phase
// is not stepped again, one that joins during the phase steps from the next frame on.
#pragma once

namespace engine {

class Animated {
public:
    virtual ~Animated();
    // One step of the animation, in the animator phase.
    virtual void Animate() = 0;
};

class Animators {
public:
    static void Add(Animated* animated);
    static void Remove(Animated* animated);
    // The engine's animator phase.
    static void Run();
    static int Count();
};

}  // namespace engine
