/*
 * Each hit takes one layer off Defence, then redraws, plays effect and sound, and completes with
 * true.
 */
#include "pieces/IceCagePanel.h"

#include "effects/EffectManager.h"
#include "pieces/panels/PanelKit.h"

void IceCagePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void IceCagePanel::Brust(Board* arroundRoot, Complete complete) {
    // Lowered first, so the frame and the effect both get the layers left: 2 becomes 1.
    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelKit::Effects()) fx->IceCageEffect(PanelKit::CellPosition(*this), Defence);
    PanelKit::Sound("ice_crush");
    if (complete) complete(true, this);
}

void IceCagePanel::MissionApply() { PanelKit::Report(*this, MissionType::OrderN, MissionKind::IceCage, 1); }
