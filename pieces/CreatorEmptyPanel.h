// A creator of plain pieces standing above a playable cell: the cell below takes new pieces
// from it. No piece stands on it; hits have no effect.
//
// Kind Creator_Empty.
#pragma once
#include "pieces/Panel.h"

class CreatorEmptyPanel : public Panel {
public:
    void Brust(Board* arroundRoot, Complete complete) override;
};
