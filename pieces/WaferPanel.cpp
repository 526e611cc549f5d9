/*
 * Takes one wafer layer per burst and redraws the frame at once; the effect gets the lowered count
 * too, so a wafer of 2 passes 1.
 */
#include "pieces/WaferPanel.h"

#include "effects/EffectManager.h"
#include "pieces/panels/PanelKit.h"

void WaferPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void WaferPanel::Brust(Board* arroundRoot, Complete complete) {
    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelKit::Effects()) fx->WaferEffect(PanelKit::CellPosition(*this), Defence);
    PanelKit::Sound("w_crush");
    // Called last, when Defence and the frame are already up to date.
    if (complete) complete(true, this);
}

void WaferPanel::MissionApply() { PanelKit::Report(*this, MissionType::Wafer, MissionKind::Wafer, 1); }
