// The exit of a warp: a copy of the piece that sank into the paired entrance (same Value)
// drops out here. Kept only in the board's warp list, at the cell's upstream edge, turned by
// its drop direction; Defence is its sprite frame.
#pragma once
#include "pieces/Panel.h"

class WarpOutPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    // A piece comes out: the squash.
    void Shake();
};
