/*
 * Marks the renderer as hosted while the widget is enabled, and hands it to the panel when the
 * widget's turn to draw comes.
 */
#include "platform/ui/UIRendererWidget.h"

#include "platform/core/GameObject.h"

namespace engine {

void UIRendererWidget::OnEnable() {
    UIWidget::OnEnable();
    // A renderer assigned before enabling is kept.
    if (!hostedRenderer) hostedRenderer = GetComponent<Renderer>();
    if (hostedRenderer) hostedRenderer->SetHosted(true);
}

void UIRendererWidget::OnDisable() {
    if (hostedRenderer) hostedRenderer->SetHosted(false);
    UIWidget::OnDisable();
}

void UIRendererWidget::OnDraw(UIDrawContext& ctx) const {
    const Renderer* r = hostedRenderer.get();
    if (r != nullptr && r->isActiveAndEnabled()) ctx.Hosted(*this, *r);
}

}  // namespace engine
