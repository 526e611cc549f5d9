/*
 * Plays the spiral's effect and sound and completes in the same call, with no coroutine; the
 * effect is skipped without a manager or a cell.
 */
#include "pieces/SpiralItem.h"

#include <utility>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "pieces/SpecialPiece.h"
#include "shell/stage/SoundManager.h"

void SpiralItem::Brust(Complete complete, ItemType type) {
    EffectManager* effects = m_EffectMgr ? m_EffectMgr.get() : EffectManager::Instance;
    if (effects != nullptr && m_Board) effects->SpiralEffect(m_Board->GetBoardPos());
    SoundManager::Instance()->PlayEffect("spiral_destroy", false, 1.0f);
    // Once also accepts an empty completion, so no test is needed here.
    special_piece::Once(std::move(complete), *this)();
}

void SpiralItem::MissionApply() { special_piece::Credit(*this, MissionType::OrderN, MissionKind::Spiral); }
