// A lolly cage around a piece: the piece stays and still matches but cannot fall or be
// swapped, and a burst on the cell takes a bar of the cage instead; each bar is one credit
// of the lolly-cage goal.
//
// Kind Lolly_Cage; Defence is the bars left, shown as frame Defence.
#pragma once
#include "pieces/Panel.h"

class LollyCagePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override;
};
