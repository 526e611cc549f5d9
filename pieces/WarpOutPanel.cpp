/*
 * Shows the warp exit; a burst changes nothing here and only calls complete, and Shake plays the
 * squash borrowed from WarpInPanel without a sound of its own.
 */
#include "pieces/WarpOutPanel.h"

#include "pieces/WarpInPanel.h"
#include "platform/render/SpriteRenderer.h"

void WarpOutPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void WarpOutPanel::Brust(Board* arroundRoot, Complete complete) {
    if (complete) complete(true, this);
}

void WarpOutPanel::Shake() {
    if (engine::SpriteRenderer* sprite = m_SpriteRender.get()) WarpInPanel::Squash(*sprite->transform());
}
