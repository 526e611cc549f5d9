/*
 * Bursts the mystery box through a coroutine that plays its effect and sound and then completes;
 * in a combination it completes directly. Both paths wrap the completion in special_piece::Once.
 */
#include "pieces/MysteryItem.h"

#include <utility>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "pieces/SpecialPiece.h"
#include "shell/stage/SoundManager.h"

void MysteryItem::Brust(Complete complete, ItemType type) {
    StartCoroutine(Co_Brust(special_piece::Once(std::move(complete), *this)));
}

engine::Co MysteryItem::Co_Brust(Complete complete) {
    EffectManager* effects = m_EffectMgr ? m_EffectMgr.get() : EffectManager::Instance;
    if (m_BrustEffect && effects != nullptr && m_Board) {
        // The effect takes the colour counted from zero: a colour of value 1 passes 0.
        effects->MysteryEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
    }
    if (m_BrustSound) SoundManager::Instance()->PlayEffect("combo1", false, 1.0f);
    complete();
    co_await engine::NextFrame();
}

void MysteryItem::CombineBrust(ItemType combinetype, Complete complete) {
    Item::CombineBrust(combinetype, complete);
    special_piece::Once(std::move(complete), *this)();
}
