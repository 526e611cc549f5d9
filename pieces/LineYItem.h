// The line piece that clears its column when it bursts (earned by a horizontal run of four).
// The vertical twin of LineXItem.
//
// Kind Line_Y.
#pragma once
#include "pieces/Item.h"

class LineYItem : public Item {
public:
    bool BurstsInBonusTime() const override { return true; }
    void Brust(Complete complete, ItemType type) override;
    // Butterfly, Line_X and Line_Y.
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;
    // Line; Line_Line too after a combination with a line piece.
    void MissionApply() override;
};
