/*
 * Bursts a key: optional effect and sound first, then the key is offered to each bottle cage still
 * in the board's static list, and only then is completion reported.
 */
#include "pieces/KeyItem.h"

#include <utility>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "pieces/BottleCagePanel.h"
#include "pieces/SpecialPiece.h"
#include "shell/stage/SoundManager.h"

void KeyItem::Brust(Complete complete, ItemType type) {
    StartCoroutine(Co_Brust(special_piece::Once(std::move(complete), *this)));
}

engine::Co KeyItem::Co_Brust(Complete complete) {
    EffectManager* effects = m_EffectMgr ? m_EffectMgr.get() : EffectManager::Instance;
    if (m_BrustEffect && effects != nullptr && m_Board) effects->BrustEffect(m_Board->GetBoardPos(), m_Color);
    if (m_BrustSound) SoundManager::Instance()->PlayEffect("combo1", false, 1.0f);
    // Comes before the completion because the cages receive this key itself and need it still in
    // place.
    BottleBrust();
    complete();
    co_await engine::NextFrame();
}

void KeyItem::BottleBrust() {
    for (int i = static_cast<int>(Board::m_ListBottlePanel.size()) - 1; i >= 0; --i) {
        // A cage handed the key may leave the list, and take others with it.
        if (i >= static_cast<int>(Board::m_ListBottlePanel.size())) continue;
        // If five cages shrink to two during the call for index 4, indices 3 and 2 are skipped and
        // the walk resumes at 1.
        if (BottleCagePanel* cage = Board::m_ListBottlePanel[static_cast<std::size_t>(i)].get()) cage->BottleBrust(this);
    }
}
