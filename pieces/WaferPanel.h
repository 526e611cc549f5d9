// A wafer floor under the piece: every burst on its cell takes one layer, each layer one
// credit of the wafer goal.
//
// Kind Wafer_floor; Defence is the layers left, shown as frame Defence.
#pragma once
#include "pieces/Panel.h"

class WaferPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override;
};
