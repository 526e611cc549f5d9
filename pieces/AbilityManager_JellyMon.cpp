// The jelly monster's blast where it lands: the target cell and the ring around it burst
// with the board frozen, then the new monster takes the target (through the completion).
#include <utility>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/AbilityManager.h"

void AbilityManager::Ability_JellyMon(Board* board, int range, Action complete) {
    StartCoroutine(Co_Ability_JellyMon(board, range, std::move(complete)));
}

engine::Co AbilityManager::Co_Ability_JellyMon(engine::Ref<Board> board, int range, Action complete) {
    PendingHit hold;
    MatchManager* mm = MatchMgr();
    if (mm != nullptr) mm->SpecialEffect = true;
    if (EffectManager* fx = EffectMgr(); fx != nullptr && board) fx->SmokeEffect(board->GetBoardPos());
    StartCoroutine(Co_Shake(0.05f));
    Sound("bomb");
    if (board) {
        const bool jam = board->m_IsJamBoard;
        auto ringBurst = [&] {
            for (int r = 1; r <= range; ++r) HitRing(board.get(), r, ItemType::None, jam);
        };
        if (board->IsItemHaveNextItem()) {
            // The centre's piece turns into something else: the new monster replaces it now.
            if (complete) complete();
            ringBurst();
        } else {
            board->Brust(true, 0.0f, true, false, ItemType::None);
            ringBurst();
            while (board && board->m_ItemBrusting) co_await engine::NextFrame();
            if (complete) complete();
        }
    } else if (complete) {
        complete();
    }
    mm = MatchMgr();
    if (mm != nullptr) {
        if (mm->m_StepType != StepType::Matching) mm->SetStep(StepType::Matching);
        mm->SpecialEffect = false;
    }
}
