// The bonus cross bonus time makes of a remaining move: it hits its diagonal neighbours and
// completes at once. It combines with nothing and credits no goal.
//
// Kind BonusCross.
#pragma once
#include "pieces/Item.h"

class BonusCrossItem : public Item {
public:
    bool BurstsInBonusTime() const override { return true; }
    void Brust(Complete complete, ItemType type) override;
};
