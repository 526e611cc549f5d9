// UIRendererWidget: a widget that stands in for a world renderer on its own object (a
// particle system, a trail) inside the UI toolkit's drawing order. While the widget is
// enabled the renderer is not drawn on its own: the widget's panel draws it where the
// widget's depth puts it among the panel's widgets, cut by the panel's clip rectangle and
// faded with the widget's alpha. The widget itself draws nothing.
//
//   go->AddComponent<engine::ParticleSystem>();         // under a popup's panel
//   auto* w = go->AddComponent<engine::UIRendererWidget>();
//   w->SetDepth(4);                                      // over depth 3, under depth 5
//
// drawRenderQueue() is the render queue of the widget's last draw: the panel's starting
// queue plus the widget's place in the panel's drawing order, as the panel's draws are
// counted (it follows the widget when its depth or its neighbours change).
#pragma once
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIWidget.h"

namespace engine {

class UIRendererWidget : public UIWidget {
public:
    // The renderer stood in for; the first one on the object when not set.
    Ref<Renderer> hostedRenderer;

    int drawRenderQueue() const { return m_DrawRenderQueue; }
    // Called by the panel as it draws the widget.
    void NoteDrawRenderQueue(int queue) const { m_DrawRenderQueue = queue; }

    void OnDraw(UIDrawContext& ctx) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable int m_DrawRenderQueue = 3000;
};

}  // namespace engine
