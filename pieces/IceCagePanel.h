// An ice cage around a piece: the piece stays and still matches but cannot fall or be
// swapped, and a burst on the cell takes a layer of ice instead; each layer is one credit of
// the ice-cage goal.
//
// Kind Ice_Cage; Defence is the layers left, shown as frame Defence.
#pragma once
#include "pieces/Panel.h"

class IceCagePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override;
};
