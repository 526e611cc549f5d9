/*
 * Takes hits on a coloured block and tells the caller through the completion whether each one
 * counted. Init fixes the colour that Brust later compares with the neighbour's piece. A counted
 * hit sets Defence to 0 before the effect, the sound and the completion.
 */
#include "pieces/CrackerPanel.h"

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "pieces/Item.h"
#include "pieces/panels/PanelKit.h"
#include "platform/core/Log.h"

void CrackerPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    _ok = false;
    m_Color = PanelKit::ColourOf(def, "CrackerPanel");
    // Colours count from 1 and sprites from 0: colour 3 shows List_Sprite[2]. A colour beyond the
    // list skips the call.
    const int frame = static_cast<int>(m_Color) - 1;
    if (frame >= 0 && frame < static_cast<int>(List_Sprite.size())) ShowSprite(List_Sprite[static_cast<std::size_t>(frame)]);
}

void CrackerPanel::Brust(Board* arroundRoot, Complete complete) {
    // A null root is a direct hit, so no colour is compared.
    if (arroundRoot == nullptr) {
        _ok = true;
    } else if (!arroundRoot->m_Item) {
        engine::Log::Error("아이템은 무조껀 있을꺼라고 예상했는데 어떻게 타는거지??");
        _ok = false;
        if (complete) complete(false, this);
        return;
    } else {
        _ok = arroundRoot->m_Item->m_Color == m_Color;
        if (!_ok) {
            if (complete) complete(false, this);
            return;
        }
    }
    Defence = 0;
    if (EffectManager* fx = PanelKit::Effects()) {
        fx->CrackerEffect(PanelKit::CellPosition(*this), static_cast<int>(m_Color) - 1);
    }
    PanelKit::Sound("cracker_destroy");
    if (complete) complete(_ok, this);
}

void CrackerPanel::MissionApply() { PanelKit::Report(*this, MissionType::OrderN, MissionKind::Cracker, 1); }
