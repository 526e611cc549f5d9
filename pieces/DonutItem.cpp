/*
 * Breaks the piece in a coroutine: effects at its cell, then the sound, then the completion. Brust
 * wraps the completion before handing it over, and Co_Brust calls it without a test.
 */
#include "pieces/DonutItem.h"

#include <utility>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "pieces/SpecialPiece.h"
#include "shell/stage/SoundManager.h"

void DonutItem::Brust(Complete complete, ItemType type) {
    StartCoroutine(Co_Brust(special_piece::Once(std::move(complete), *this), type));
}

engine::Co DonutItem::Co_Brust(Complete complete, ItemType type) {
    // The piece's own manager goes before the shared one. With neither, or with no cell, only the
    // effects are skipped.
    EffectManager* effects = m_EffectMgr ? m_EffectMgr.get() : EffectManager::Instance;
    if (effects != nullptr && m_Board) {
        effects->DonutEffect(m_Board->GetBoardPos());
        if (type != ItemType::None) effects->LineBombEffect(m_Board->GetBoardPos(), ColorType::None);
    }
    SoundManager::Instance()->PlayEffect("holycup_destroy", false, 1.0f);
    complete();
    co_await engine::NextFrame();
}

void DonutItem::MissionApply() { special_piece::Credit(*this, MissionType::OrderN, MissionKind::Donut); }
