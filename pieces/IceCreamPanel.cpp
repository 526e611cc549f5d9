/*
 * Each hit takes one layer off Defence, redraws, and raises a flag shared by the blocks before
 * completing with true.
 */
#include "pieces/IceCreamPanel.h"

#include "effects/EffectManager.h"
#include "pieces/panels/PanelKit.h"

void IceCreamPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    (void)s_Reset;
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void IceCreamPanel::Brust(Board* arroundRoot, Complete complete) {
    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelKit::Effects()) fx->IceCreamEffect(PanelKit::CellPosition(*this), Defence);
    PanelKit::Sound("icecream_removed");
    // Raised before the completion, so code run from there already sees the hit.
    m_IceCreamBrust = true;
    if (complete) complete(true, this);
}

void IceCreamPanel::MissionApply() { PanelKit::Report(*this, MissionType::IceCream, MissionKind::IceCream, 1); }
