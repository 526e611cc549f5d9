/*
 * Keeps a cage's remaining bars in Defence, which selects both the sprite frame and the hit
 * effect, and reports one goal credit per MissionApply call.
 */
#include "pieces/LollyCagePanel.h"

#include "effects/EffectManager.h"
#include "pieces/panels/PanelKit.h"

void LollyCagePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void LollyCagePanel::Brust(Board* arroundRoot, Complete complete) {
    // Lowered first, so the cases name the bars left: a cage of 3 plays effects 0 and 1, then
    // effect 1, then the final burst at 0.
    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelKit::Effects()) {
        const engine::Vector3 pos = PanelKit::CellPosition(*this);
        // Bars fly off while bars remain; the last hit bursts the whole cage.
        switch (Defence) {
            case 2:
                fx->LollyCageEffect(pos, 0);
                fx->LollyCageEffect(pos, 1);
                break;
            case 1: fx->LollyCageEffect(pos, 1); break;
            case 0: fx->LollyCageEffect2(pos); break;
            default: break;
        }
    }
    PanelKit::Sound("cage_destroy");
    if (complete) complete(true, this);
}

void LollyCagePanel::MissionApply() { PanelKit::Report(*this, MissionType::OrderN, MissionKind::LollyCage, 1); }
