// The background of every playable cell, kept by the cell in m_DefaultPanel (not in the
// stack). Neighbouring cells alternate between the first two sprites like a chessboard.
// It never reports a counted hit.
#pragma once
#include "pieces/Panel.h"

class DefaultPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    // Sprite (X + 9 Y) mod 2 of the cell; def is ignored.
    void SetSprite(int def) override;
};
