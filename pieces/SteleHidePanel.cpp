/*
 * Each hit takes one layer and refreshes the frame; the hit that reaches 0 passes control to the
 * stele found on the same cell.
 */
#include "pieces/SteleHidePanel.h"

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "pieces/panels/PanelKit.h"

void SteleHidePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void SteleHidePanel::Brust(Board* arroundRoot, Complete complete) {
    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelKit::Effects()) fx->SteleHideEffect(PanelKit::CellPosition(*this), Defence);
    PanelKit::Sound("y_crush");
    // Defence is already 0 here, which matters: StelePanel::Brust gives up while a listed cell has
    // a cover with Defence above 0.
    if (Defence == 0) CheckSteleClear();
    if (complete) complete(true, this);
}

void SteleHidePanel::CheckSteleClear() {
    const Board* cell = m_Board.get();
    Panel* stele = cell != nullptr ? cell->GetPanel(PanelType::Stele) : nullptr;
    if (stele != nullptr) stele->Brust(nullptr, [](bool, Panel*) {});
}
