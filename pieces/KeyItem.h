// The key: a coloured stage piece that matches by its colour. Its burst hands it to every
// bottle cage of the board, and each cage decides what the key does to it (a key flies to
// the cage and opens one layer). Keys spawn only while a bottle cage stands; when the last
// cage opens, the keys left turn into plain pieces.
//
// Kind Key; colour random when it spawns. m_Count: how many are on the board (read by the
// spawn rules and the cages).
#pragma once
#include "pieces/LiveCounted.h"

class KeyItem : public LiveCounted<KeyItem> {
public:
    // The burst effect in the key's colour and "combo1" (each when the burst has it), then
    // BottleBrust and the completion.
    void Brust(Complete complete, ItemType type) override;
    // Hands this key to every bottle cage, walking the board's list from the last to the
    // first (a cage may leave the list during the walk).
    void BottleBrust();

private:
    engine::Co Co_Brust(Complete complete);
};
