// The donut: a colourless stage piece collected for its goal. It never matches; it breaks
// when a neighbouring cell bursts or a blast hits it.
//
// Kind Donut. m_Count: how many are on the board (read by the spawn rules).
#pragma once
#include "pieces/LiveCounted.h"

class DonutItem : public LiveCounted<DonutItem> {
public:
    // The donut effect (and the white line-blast flash when a typed blast hit it), the sound
    // "holycup_destroy", the completion. The burst options are not consulted.
    void Brust(Complete complete, ItemType type) override;
    // One donut for the donut goal.
    void MissionApply() override;

private:
    engine::Co Co_Brust(Complete complete, ItemType type);
};
