// The mystery box: a coloured stage piece that matches by its colour. When it bursts it is
// not removed: the cell waits 0.2 s and turns it into an outcome drawn from the stage's row
// of the mystery table, keeping the box's colour (Board::MysteryChange). It combines with
// nothing itself; a rainbow or an owl consumes it as a partner.
//
// Kind Mystery; colour random when it spawns. m_Count: how many are on the board (read by
// the spawn rules).
#pragma once
#include "pieces/LiveCounted.h"

class MysteryItem : public LiveCounted<MysteryItem> {
public:
    // The mystery effect in the box's colour and "combo1" (each when the burst has it), then
    // the completion.
    void Brust(Complete complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) override { return false; }
    // Records the partner and completes at once.
    void CombineBrust(ItemType combinetype, Complete complete) override;

private:
    engine::Co Co_Brust(Complete complete);
};
