// A cover over a stele: bursts on its cell take its layers one by one (the piece on it stays
// free); when the last layer breaks it asks the stele under its cell to show itself, which it
// does once no cover is left on any of the stele's cells.
//
// Kind Stele_Hide; Defence is the layers left, shown as frame Defence.
#pragma once
#include "pieces/Panel.h"

class SteleHidePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    // Asks the stele under this cover's cell (if any) to reveal itself.
    void CheckSteleClear();
};
