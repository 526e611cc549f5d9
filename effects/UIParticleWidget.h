// A UI widget standing in for the particle system (or trail) on its own object inside the
// widget hierarchy: the panel draws the renderer at the widget's place among its widgets,
// and the widget keeps the renderer's material at the render queue of that place on every
// draw, so it follows when the panel reorders its widgets. The widget and the renderer share
// one material, the renderer's own instance, adopted when the widget is enabled.
#pragma once
#include <memory>

#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRendererWidget.h"

class UIParticleWidget : public engine::UIRendererWidget {
public:
    engine::Ref<engine::Renderer> m_Renderer;

    std::shared_ptr<const engine::Material> material() const { return m_Mat; }
    // A different material: the renderer takes it too, and the widget redraws with it.
    void SetMaterial(std::shared_ptr<engine::Material> material);
    // Adopts the renderer and its material (each time the widget is enabled).
    void Init();

    void OnDraw(engine::UIDrawContext& ctx) const override;

protected:
    void OnEnable() override;

private:
    engine::MaterialSlot* RendererMaterial() const;

    std::shared_ptr<engine::Material> m_Mat;
};
