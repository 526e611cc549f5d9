// Replays the particle systems of a ParticleManager when an animation event calls
// PlayParticle (the hammer booster's swing): no stop, no move, no return of its own.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ParticleManager;

class AxeEffect : public engine::Component {
public:
    engine::Ref<ParticleManager> axeParticle;

    void PlayParticle();
};
