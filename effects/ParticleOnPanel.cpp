/*
 * Fills whichever reference the scene left unset in Awake, then copies the panel's order to the
 * particles once in Start, so later changes to the panel's order are not followed.
 */
#include "effects/ParticleOnPanel.h"

#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/UIPanel.h"

void ParticleOnPanel::Awake() {
    if (!m_TargetPanel) m_TargetPanel = GetComponentInParent<engine::UIPanel>(true);
    if (!m_Particle) m_Particle = GetComponentInChildren<engine::ParticleSystem>(false);
}

void ParticleOnPanel::Start() {
    engine::UIPanel* panel = m_TargetPanel.get();
    engine::ParticleSystem* ps = m_Particle.get();
    if (panel == nullptr || ps == nullptr || panel->DrawOrder().empty()) return;
    ps->sortingOrder = panel->sortingOrder;
    // A panel whose queues start at 3000 puts the particles at 3001.
    ps->material.Own().renderQueue = panel->startingRenderQueue + 1;
}
