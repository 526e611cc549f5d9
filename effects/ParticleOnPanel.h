// Puts a particle system into the drawing order of the UI panel above it, once, on its first
// frame: the system draws at the panel's sorting order with its own material one render
// queue above the panel's first draw, so it shows over that panel's widgets and under the
// panels above it. Without a panel (none set, none among the parents) or a particle system
// (none set, no active one on the object or below it), or with a panel that draws nothing,
// it does nothing.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class ParticleSystem;
class UIPanel;
}

class ParticleOnPanel : public engine::Component {
public:
    engine::Ref<engine::UIPanel> m_TargetPanel;
    engine::Ref<engine::ParticleSystem> m_Particle;

protected:
    void Awake() override;
    void Start() override;
};
