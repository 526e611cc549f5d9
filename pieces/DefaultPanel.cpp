/*
 * Chooses the background sprite from the parity of the cell's index and answers hits as not
 * counted.
 */
#include "pieces/DefaultPanel.h"

#include "match/Board.h"
#include "platform/render/SpriteRenderer.h"

void DefaultPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

void DefaultPanel::Brust(Board* arroundRoot, Complete complete) {
    if (complete) complete(false, this);
}

void DefaultPanel::SetSprite(int def) {
    const Board* cell = m_Board.get();
    if (m_SpriteRender.get() == nullptr || cell == nullptr) return;
    // Cell (3, 2) has index 3 + 9 * 2 = 21 and takes sprite 1; (4, 2) and (3, 3) have 22 and 30
    // and take sprite 0.
    const std::size_t frame = static_cast<std::size_t>(cell->Index() % 2);
    if (frame < List_Sprite.size()) ShowSprite(List_Sprite[frame]);
}
