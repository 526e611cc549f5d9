// Pulls every live particle of the system on its object toward a target (sparks that fly
// into a counter or an icon): after Delay seconds, every RunInterval seconds each particle
// stops and covers MoveRate of its remaining way to the target. It starts over from its
// delay each time it is enabled.
#pragma once
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/fx/ParticleSystem.h"

class ParticleMove : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float MoveRate = 0.1f;
    float Delay = 0.0f;
    float RunInterval = 0.016f;
    engine::Ref<engine::ParticleSystem> MyParticleSystem;
    std::vector<engine::Particle> m_Particles;

    // One pull of every live particle.
    void Step();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Co Co_Pull();
};
