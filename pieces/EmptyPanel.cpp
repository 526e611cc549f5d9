#include "pieces/EmptyPanel.h"

void EmptyPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetVisible(false);
}

void EmptyPanel::Brust(Board* arroundRoot, Complete complete) {
    if (complete) complete(false, this);
}
