/*
 * Starts the particle systems listed by the linked ParticleManager, through a method registered by
 * name; an empty link or list entry is skipped.
 */
#include "effects/AxeEffect.h"

#include "effects/ParticleManager.h"
#include "platform/core/Methods.h"
#include "platform/fx/ParticleSystem.h"

namespace {
const bool kAxeEffectMethods = engine::Methods::Register("PlayParticle", &AxeEffect::PlayParticle);
}  // namespace

void AxeEffect::PlayParticle() {
    if (!axeParticle) return;
    for (const auto& ps : axeParticle->m_ListParticle) {
        if (ps) ps->Play(false);
    }
}
