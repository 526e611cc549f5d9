// The owl's attack: the board freezes, the owl winds up (and a swapped partner bursts by its
// own rules), bolts fly to up to three plain pieces, those turn into bombs of random colours
// that burst half a second later, and the owl shrinks away and hands back at 2.1 s.
//
// Decision of this build: the owl takes only plain pieces that can burst now: a caged piece,
// one already bursting or one still falling into its cell is no target (its bomb would be
// caged, or destroyed without bursting by the burst already running, and its goal counted
// twice). A target that has stopped qualifying when the bolts land is left as it is.
#include <algorithm>
#include <utility>
#include <vector>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/AbilityManager.h"
#include "pieces/GhostItem.h"
#include "pieces/NormalItem.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace {
constexpr int kTargets = 3;
constexpr float kWindUp = 1.0f;
constexpr float kBoltTime = 0.8f;
constexpr float kShrinkTime = 0.3f;
constexpr float kBombDelay = 0.5f;
constexpr float kGrowScale = 2.0f;
constexpr float kGrowTime = 0.3f;
constexpr float kInFront = 2.5f;

bool IsTarget(const Board* cell) {
    return cell != nullptr && !cell->m_DropAnim && cell->IsNowItemBrust() &&
           dynamic_cast<const NormalItem*>(cell->m_Item.get()) != nullptr;
}
}  // namespace

void AbilityManager::Ability_Ghost(Board* board, Action complete, bool iscombine) {
    Sound("owl");
    StartCoroutine(Co_Ability_Ghost(board, std::move(complete), iscombine));
}

engine::Co AbilityManager::Co_Ability_Ghost(engine::Ref<Board> board, Action complete, bool iscombine) {
    PendingHit hold;
    MatchManager* mm = MatchMgr();
    if (mm != nullptr) mm->SpecialEffect = true;
    if (iscombine) {
        Board* partner = SwapCellB();
        if (partner == nullptr || partner == board.get()) partner = SwapCellA();
        if (partner != nullptr && partner != board.get()) {
            partner->Brust(false, 0.0f, true, true, ItemType::None);
            // A partner that does not burst (a jelly monster) goes back onto its cell.
            if (!partner->m_ItemBrusting && partner->m_Item) partner->m_Item->transform()->SetPosition(partner->GetBoardPos());
        }
    }
    const engine::Ref<Item> owl = board ? board->m_Item.get() : nullptr;
    if (auto* ghost = dynamic_cast<GhostItem*>(owl.get())) {
        ghost->SetBrustSprite();
        MoveTowardCamera(ghost, kInFront);
        engine::Tween::DOScale(*ghost->transform(), kGrowScale, kGrowTime);
        ghost->Animation_atk();
    }
    co_await engine::WaitForSeconds(kWindUp);

    std::vector<engine::Ref<Board>> targets;
    if (mm = MatchMgr(); mm != nullptr) {
        std::vector<Board*> candidates;
        for (Board* cell : mm->m_ListBoard) {
            if (IsTarget(cell)) candidates.push_back(cell);
        }
        if (static_cast<int>(candidates.size()) <= kTargets) {
            for (Board* cell : candidates) targets.emplace_back(cell);
        } else {
            while (static_cast<int>(targets.size()) < kTargets) {
                Board* pick = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
                const bool repeat = std::any_of(targets.begin(), targets.end(), [pick](const engine::Ref<Board>& t) { return t.get() == pick; });
                if (!repeat) targets.emplace_back(pick);
            }
        }
    }
    for (const engine::Ref<Board>& target : targets) {
        Sound("lightning");
        if (EffectManager* fx = EffectMgr(); fx != nullptr && owl && target) {
            fx->OwlEffect(owl->gameObject(), target->m_Item.get(), kBoltTime);
        }
    }
    co_await engine::WaitForSeconds(kBoltTime);

    const bool jam = board && board->m_IsJamBoard;
    for (const engine::Ref<Board>& target : targets) {
        if (!IsTarget(target.get())) continue;
        target->GenItem(ItemType::Bomb, ColorType::Rnd, 0, false, false, false);
        if (jam) target->JamPanelCreate(0.0f, false, false);
        target->Brust(false, kBombDelay, true, false, ItemType::None);
    }
    if (owl) engine::Tween::DOScale(*owl->transform(), 0.0f, kShrinkTime);
    co_await engine::WaitForSeconds(kShrinkTime);

    if (complete) complete();
    if (mm = MatchMgr(); mm != nullptr) mm->SpecialEffect = false;
}
