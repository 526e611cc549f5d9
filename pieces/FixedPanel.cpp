/*
 * Shows the frame that Defence holds after Panel::Init; hits complete as not counted and leave
 * Defence alone.
 */
#include "pieces/FixedPanel.h"

void FixedPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void FixedPanel::Brust(Board* arroundRoot, Complete complete) {
    if (complete) complete(false, this);
}
