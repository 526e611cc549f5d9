// The burst of a plain piece, which a kind without a burst of its own would play too: the
// piece effect at the cell (and the line-blast effect when a typed blast hit it), the sound
// "combo1" when the burst has sound, then the completion at once. A piece told to skip its
// next burst plays neither effect nor sound but still completes, so its cell is not left
// busy. A take of anything but a food piece likewise completes at once.
#include <utility>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "pieces/Item.h"
#include "shell/stage/SoundManager.h"

// A kind without its own burst bursts as a plain one; the plain piece's own burst is this
// one too.
void Item::Brust(Complete complete, ItemType type) { PlainBrust(std::move(complete), type); }

void Item::PlainBrust(Complete complete, ItemType type) { StartCoroutine(Co_PlainBrust(std::move(complete), type)); }

engine::Co Item::Co_PlainBrust(Complete complete, ItemType type) {
    if (m_SkipBust) {
        m_SkipBust = false;
        if (complete) complete();
        co_return;
    }
    EffectManager* effects = m_EffectMgr ? m_EffectMgr.get() : EffectManager::Instance;
    const Board* cell = m_Board.get();
    if (m_BrustEffect && effects != nullptr && cell != nullptr) {
        effects->PieceEffect(cell->GetBoardPos(), m_Color);
        if (type != ItemType::None) {
            const Item* onCell = cell->m_Item.get();
            effects->LineBombEffect(cell->GetBoardPos(), onCell != nullptr ? onCell->m_Color : m_Color);
        }
    }
    if (m_BrustSound) SoundManager::Instance()->PlayEffect("combo1", false, 1.0f);
    if (complete) complete();
    co_await engine::NextFrame();
}

void Item::Take(Complete complete) {
    if (complete) complete();
}
