/*
 * Each hit takes one layer off the bread, and the layers left choose the sprite, the sound and the
 * effect.
 */
#include "pieces/BreadPanel.h"

#include "effects/EffectManager.h"
#include "pieces/panels/PanelKit.h"

void BreadPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void BreadPanel::Brust(Board* arroundRoot, Complete complete) {
    Defence -= 1;
    SetSprite(Defence);
    if (Defence == 0) {
        PanelKit::Sound("defense_destroy");
    } else if (Defence >= 1 && Defence <= 4) {
        // Defence is already lowered here: a hit on 3 layers tests 2. With 5 or more left no sound
        // plays.
        PanelKit::Sound("defense_destroy1");
    }
    if (EffectManager* fx = PanelKit::Effects()) {
        const engine::Vector3 pos = PanelKit::CellPosition(*this);
        // A crumb flies off towards a corner while layers remain.
        if (Defence != 0) {
            fx->BreadEffect1(pos, Defence);
        } else {
            fx->BreadEffect(pos);
        }
    }
    // Completes within the same call, without waiting for the effect.
    if (complete) complete(true, this);
}

void BreadPanel::MissionApply() { PanelKit::Report(*this, MissionType::OrderN, MissionKind::Bread, 1); }
