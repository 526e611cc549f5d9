// The abilities of the two bonus pieces that bonus time scatters: the bonus cross (its own
// cell and the four diagonal neighbours) and the bonus bomb (the four orthogonal neighbours).
#include "effects/EffectManager.h"
#include "effects/LineEffect.h"
#include "match/Board.h"
#include "pieces/AbilityManager.h"
#include "pieces/Item.h"

// Each bonus piece runs as a coroutine that does nothing without a cell, and otherwise holds a
// PendingHit while it plays its effect and bursts its cells. The cross issues its hits at once
// with staggered delays, while the bomb waits 0.3 s and strikes its neighbours together.
void AbilityManager::Ability_BonusCross(Board* board) { StartCoroutine(Co_Ability_BonusCross(board)); }

engine::Co AbilityManager::Co_Ability_BonusCross(engine::Ref<Board> board) {
    if (!board) co_return;
    PendingHit hold;
    if (EffectManager* fx = EffectMgr()) {
        if (LineEffect* line = fx->GetLineEffect()) {
            line->LineCEffect(board->GetBoardPos(), board->m_Item ? board->m_Item->m_Color : ColorType::None, true);
        }
    }
    Sound("line");
    for (SQR_DIR dir : {SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT, SQR_DIR::BOTTOMRIGHT}) {
        const std::vector<Board*> cells = board->GetBoardDir(dir, 2);
        for (std::size_t k = 0; k < cells.size(); ++k) {
            // The delay grows with distance along the diagonal: index 0 goes at once, index 1
            // after BC_adddelay + 0.05 s.
            RangeBrust(cells[k], (BC_adddelay + 0.05f) * static_cast<float>(k), ItemType::BonusCross);
        }
    }
    co_await engine::NextFrame();
}

void AbilityManager::Ability_BonusBomb(Board* board, int range) { StartCoroutine(Co_Ability_BonusBomb(board)); }

engine::Co AbilityManager::Co_Ability_BonusBomb(engine::Ref<Board> board) {
    if (!board) co_return;
    PendingHit hold;
    if (EffectManager* fx = EffectMgr()) fx->BonusBombEffect(board->GetBoardPos());
    co_await engine::WaitForSeconds(0.3f);
    StartCoroutine(Co_Shake(0.03f));
    Sound("bomb");
    // The neighbours are looked up after the wait, at the moment of the strike. At a board edge
    // some are null and are skipped.
    for (Board* cell : {board->Top(), board->Bottom(), board->Left(), board->Right()}) {
        if (cell != nullptr) cell->Brust(true, 0.0f, true, false, ItemType::BonusBomb);
    }
}
