/*
 * Draws a system's particles toward a target by rewriting its particle buffer in steps, from a
 * coroutine that OnEnable starts.
 */
#include "effects/ParticleMove.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void ParticleMove::Awake() {
    // No interval set: the frame time of the moment it was made.
    if (RunInterval <= 0.0f) RunInterval = engine::Time::deltaTime();
    if (!MyParticleSystem) MyParticleSystem = GetComponent<engine::ParticleSystem>();
}

void ParticleMove::OnEnable() { StartCoroutine(Co_Pull()); }

void ParticleMove::Step() {
    engine::ParticleSystem* ps = MyParticleSystem.get();
    if (ps == nullptr || !target) return;
    // The buffer has room for the system's maximum; a negative maximum counts as 0 instead of
    // turning into a huge size.
    m_Particles.assign(static_cast<std::size_t>(std::max(ps->main.maxParticles, 0)), engine::Particle{});
    const int live = ps->GetParticles(m_Particles);
    engine::Vector3 goal = target->transform()->position();
    // Particles of a local system live in the system's own space.
    if (ps->main.simulationSpace == engine::ParticleSystemSimulationSpace::Local) {
        goal = ps->transform()->InverseTransformPoint(goal);
    }
    for (int i = 0; i < live; ++i) {
        engine::Particle& p = m_Particles[static_cast<std::size_t>(i)];
        p.velocity = engine::Vector3::zero();
        // Each step covers a share of what is left: at 0.1, a distance of 10 becomes 9, then 8.1,
        // so particles slow down as they near the target.
        p.position = p.position + (goal - p.position) * MoveRate;
    }
    ps->SetParticles(m_Particles, live);
}

engine::Co ParticleMove::Co_Pull() {
    co_await engine::WaitForSeconds(Delay);
    while (true) {
        Step();
        co_await engine::WaitForSeconds(RunInterval);
    }
}
