// A bread block standing where a piece would stand: bursts on and next to it take one of
// its one to five layers, each layer one credit of the bread goal. Bread also appears during
// play as the outcome of a mystery piece.
//
// Kind Bread_Block; Defence is the layers left, shown as frame Defence.
#pragma once
#include "pieces/Panel.h"

class BreadPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override;
};
