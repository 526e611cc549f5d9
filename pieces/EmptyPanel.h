// A hole: the cell is not part of the board; pieces pass through it and never stop there.
// It holds no piece, cannot be destroyed and never reports a counted hit. The board leaves it
// undrawn: its picture ("hole") is for previews and the level editor.
#pragma once
#include "pieces/Panel.h"

class EmptyPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
};
