/*
 * Ties a particle system or trail to the widget through one material object. OnEnable runs Init,
 * which finds the renderer and puts m_Mat in its slot; OnDraw later writes the queue into m_Mat,
 * and the renderer sees it because both hold the same object.
 */
#include "effects/UIParticleWidget.h"

#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

// The slot is a different member for each renderer type; a renderer of another type gives null,
// and its material is left alone.
engine::MaterialSlot* UIParticleWidget::RendererMaterial() const {
    engine::Renderer* r = m_Renderer.get();
    if (auto* ps = dynamic_cast<engine::ParticleSystem*>(r)) return &ps->material;
    if (auto* trail = dynamic_cast<engine::TrailRenderer*>(r)) return &trail->sharedMaterial;
    return nullptr;
}

void UIParticleWidget::Init() {
    // A renderer already set is kept; otherwise a particle system is preferred to a trail.
    if (!m_Renderer) m_Renderer = GetComponent<engine::ParticleSystem>();
    if (!m_Renderer) m_Renderer = GetComponent<engine::TrailRenderer>();
    if (!m_Renderer) return;
    hostedRenderer = m_Renderer.get();
    engine::MaterialSlot* slot = RendererMaterial();
    if (slot == nullptr) return;
    // The copy is made on the first enable only; later enables put the same one back in the slot.
    // A renderer without a material starts from a default one.
    if (!m_Mat) {
        const engine::Material* current = slot->Get();
        m_Mat = std::make_shared<engine::Material>(current != nullptr ? *current : engine::Material{});
    }
    slot->SetShared(m_Mat);
}

void UIParticleWidget::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (material == m_Mat) return;
    m_Mat = std::move(material);
    if (engine::MaterialSlot* slot = RendererMaterial()) slot->SetShared(m_Mat);
}

void UIParticleWidget::OnEnable() {
    Init();
    UIRendererWidget::OnEnable();
}

void UIParticleWidget::OnDraw(engine::UIDrawContext& ctx) const {
    UIRendererWidget::OnDraw(ctx);
    if (m_Mat && drawRenderQueue() != m_Mat->renderQueue) m_Mat->renderQueue = drawRenderQueue();
}
