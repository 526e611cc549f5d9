// The bomb an L earns: it blasts the 3 by 3 square around it. Swapped with a line or a
// cross it fires three rows and three columns (three diagonals each way), with a bomb the
// 5 by 5 square, with a butterfly it sends a butterfly that carries the bomb. The bomb
// decides every combination it takes part in except bomb + bomb (the pressed piece).
//
// Kind Bomb.
#pragma once
#include "pieces/Item.h"

class BombItem : public Item {
public:
    bool BurstsInBonusTime() const override { return true; }
    // The square blast; the ability completes the burst.
    void Brust(Complete complete, ItemType type) override;
    // Butterfly, Line_X, Line_Y, Line_C and Bomb.
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;
    // Bomb; Bomb_Line, Bomb_Cross or Bomb_Bomb too after a combination.
    void MissionApply() override;
};
