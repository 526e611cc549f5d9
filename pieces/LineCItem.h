// The cross piece a T or a plus earns: it clears both diagonals through its cell when it
// bursts. Swapped with a line or a cross it fires the row, the column and both diagonals of
// the pair; with a butterfly it sends a butterfly that carries the cross.
//
// Kind Line_C.
#pragma once
#include "pieces/Item.h"

class LineCItem : public Item {
public:
    bool BurstsInBonusTime() const override { return true; }
    void Brust(Complete complete, ItemType type) override;
    // Butterfly, Line_X, Line_Y and Line_C.
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;
    // Cross; Cross_Line or Cross_Cross too after a combination.
    void MissionApply() override;
};
