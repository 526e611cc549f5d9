// The bonus bomb bonus time makes of a remaining move: it blasts its four orthogonal
// neighbours and completes 0.3 s later. It combines with nothing and credits no goal.
//
// Kind BonusBomb.
#pragma once
#include "pieces/Item.h"

class BonusBombItem : public Item {
public:
    bool BurstsInBonusTime() const override { return true; }
    void Brust(Complete complete, ItemType type) override;
};
