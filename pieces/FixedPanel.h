// A fixed block: a cell that holds no piece and never breaks (Defence is its sprite frame).
// It never reports a counted hit.
#pragma once
#include "pieces/Panel.h"

class FixedPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
};
