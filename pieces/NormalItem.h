// A plain coloured piece: it matches, swaps, falls and bursts; its score grows with the
// cascade. It combines with nothing itself; a rainbow consumes it as a partner.
//
// Kind Normal. Its burst is the plain burst (Item::PlainBrust); a piece told to skip its
// next burst (BonusSkip) plays no effect and no sound there but still completes, so its
// cell does not stay busy for good.
#pragma once
#include "pieces/Item.h"

class NormalItem : public Item {
public:
    // 0 without burst score; DestoryScore times the cascade count with combo, else DestoryScore.
    int GetDestoryScore(bool combo) override;
    // The piece effect (and the line-blast effect when a typed blast hit it), "combo1",
    // then the completion at once.
    void Brust(Complete complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) override { return false; }
    // Records the partner and completes at once.
    void CombineBrust(ItemType combinetype, Complete complete) override;
    // The colour goal of the piece's colour.
    void MissionApply() override;
};
