// The spiral: a colourless stage piece collected for its goal. It never matches; it breaks
// when a neighbouring cell bursts or a blast hits it, and a line shot stops after its cell.
//
// Kind Spiral. m_Count: how many are on the board (read by the spawn rules).
#pragma once
#include "pieces/LiveCounted.h"

class SpiralItem : public LiveCounted<SpiralItem> {
public:
    // The spiral effect, the sound "spiral_destroy" and the completion, all at once. The
    // burst options are not consulted.
    void Brust(Complete complete, ItemType type) override;
    // One spiral for the spiral goal.
    void MissionApply() override;
};
