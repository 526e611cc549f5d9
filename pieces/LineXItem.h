// The line piece that clears its row when it bursts (earned by a vertical run of four).
// Swapped with a line piece it fires the row and the column of the pair; with a butterfly
// it sends a butterfly that carries the row shot.
//
// Kind Line_X; its vertical twin is LineYItem.
#pragma once
#include "pieces/Item.h"

class LineXItem : public Item {
public:
    bool BurstsInBonusTime() const override { return true; }
    void Brust(Complete complete, ItemType type) override;
    // Butterfly, Line_X and Line_Y.
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;
    // Line; Line_Line too after a combination with a line piece.
    void MissionApply() override;
};
