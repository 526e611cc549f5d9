// A hole: the cell is not part of the board; pieces pass through it and never stop there.
// It holds no piece, cannot be destroyed and never reports a counted hit.
#pragma once
#include "pieces/Panel.h"

class EmptyPanel : public Panel {
public:
    void Brust(Board* arroundRoot, Complete complete) override;
};
