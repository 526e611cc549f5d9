/*
 * Gives a palette entry its picture and hands its clicks to the nearest CompManager, searched from
 * the parent upwards; without one, clicks are dropped.
 */
#include "editor/Comp.h"

#include "editor/CompManager.h"
#include "platform/ui/UISprite.h"

void Comp::Init() {
    if (!m_Image) m_Image = GetComponent<engine::UISprite>();
}

void Comp::OnPointerClick(const engine::PointerEvent& e) {
    auto* button = gameObject()->parent() != nullptr ? gameObject()->parent()->GetComponentInParent<CompManager>() : nullptr;
    if (button == nullptr) return;
    button->EventPointerClick(gameObject(), e.button, e.clickCount);
}
