// The three boosters the player buys with gold (hammer, bomb, lightning) and the shock wave
// of a 2 by 2 cake that has taken its last hit.
//
// The boosters' sequences are handed to the HUD, which starts them on its own object at the
// strike of its booster animation with a completion that does nothing; their shakes and line
// shots run on the manager. None of them freezes the board: the bursts they cause complete
// through their cells and so drive the step machine into Matching.
//
// The cake wave freezes the board from its start; 0.3 s later the cake's own panels go (the
// completion the cake passes) and seven rings around the 2 by 2 block burst 0.15 s apart,
// skipping the cells of every cake. While it runs, CakePanel::IsCakeAbility keeps other cakes
// from being damaged by their neighbours' bursts.
#include <cmath>

#include "effects/EffectManager.h"
#include "effects/RainbowEffect.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/AbilityManager.h"
#include "pieces/CakePanel.h"
#include "pieces/Item.h"
#include "pieces/RainbowItem.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "shell/stage/ObjectPool.h"

namespace {
constexpr float kHammerShake = 0.02f;
constexpr float kBombShake = 0.05f;
constexpr float kInFront = 2.0f;
constexpr float kChargeScale = 2.5f;
constexpr float kChargeTime = 0.3f;
constexpr float kCharge = 1.6f;
constexpr float kAfterStrike = 1.0f;
constexpr float kFlashScale = 3.0f;
constexpr float kShrinkStep = 0.2f;
// The cake wave: the centre of the 2 by 2 block, the wait before the rings, the rings.
const engine::Vector3 kCakeCentre(0.36f, -0.36f, 0.0f);
constexpr float kCakeWait = 0.3f;
constexpr float kCakeRingWait = 0.15f;
constexpr int kCakeRings = 7;

void LowerZ(engine::Transform* t, float by) {
    engine::Vector3 pos = t->position();
    pos.z -= by;
    t->SetPosition(pos);
}
}  // namespace

// ---- boosters ----

engine::Co AbilityManager::Hammer(engine::Ref<Board> board, Action complete) {
    Sound("bomb");
    StartCoroutine(Co_Shake(kHammerShake));
    if (board) board->Brust(false, 0.0f, true, false, ItemType::None);
    co_await engine::NextFrame();
}

engine::Co AbilityManager::CrossBomb(engine::Ref<Board> board, Action complete) {
    Sound("bomb2");
    StartCoroutine(Co_Shake(kBombShake));
    if (board) {
        board->Brust(false, 0.0f, true, false, ItemType::None);
        StartCoroutine(Co_Ability_LineX(board, ColorType::None));
        StartCoroutine(Co_Ability_LineY(board, ColorType::None));
    }
    co_await engine::NextFrame();
}

engine::Co AbilityManager::ColorThunder(engine::Ref<Board> board, Action complete) {
    if (!board || !board->m_Item) {
        if (complete) complete();
        co_return;
    }
    // The HUD offers the lightning only on a coloured piece; its colour is the one struck.
    const engine::Ref<Item> touched = board->m_Item;
    const ColorType color = touched->m_Color;
    LowerZ(touched->transform(), kInFront);
    if (EffectManager* fx = EffectMgr()) fx->CashItemEffect(board->GetBoardPos());
    const engine::Ref<Item> rainbow = board->CreateItem(ItemType::Rainbow, ColorType::None);
    if (rainbow) {
        if (auto* r = dynamic_cast<RainbowItem*>(rainbow.get())) r->SetThunder();
        LowerZ(rainbow->transform(), kInFront);
        engine::Tween::DOScale(*rainbow->transform(), kChargeScale, kChargeTime);
    }
    Sound("line_ready");
    {
        // The charge counts as a hit still to come: the board takes no move and makes no
        // end-of-move decision before the strike.
        PendingHit hold;
        if (MatchManager* mm = MatchMgr(); mm != nullptr && mm->m_StepType == StepType::Wait) {
            mm->SetStep(StepType::Matching);
        }
        co_await engine::WaitForSeconds(kCharge);
        ColorStrike(board.get(), rainbow.get(), color);
    }
    co_await engine::WaitForSeconds(kAfterStrike);

    Sound("lightning1");
    engine::Sequence flash = engine::Sequence::Create();
    if (rainbow) {
        engine::Transform& t = *rainbow->transform();
        flash.Append(engine::Tween::DOScale(t, kFlashScale, kShrinkStep)).Append(engine::Tween::DOScale(t, 0.0f, kShrinkStep));
    } else {
        flash.AppendInterval(2.0f * kShrinkStep);
    }
    // The flash runs on its own: the piece goes back to the pool at once, and the completion
    // comes when the flash would have ended even if the pool stops the piece's tweens.
    flash.OnComplete([complete] {
        if (complete) complete();
    });
    if (rainbow && ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(rainbow->gameObject());
    co_await engine::NextFrame();
}

// ---- the cake wave ----

void AbilityManager::Ability_CakePanel(Board* board, Action complete) {
    StartCoroutine(Co_Ability_CakePanel(board, std::move(complete)));
}

engine::Co AbilityManager::Co_Ability_CakePanel(engine::Ref<Board> board, Action complete) {
    if (!board) co_return;
    PendingHit hold;
    MatchManager* mm = MatchMgr();
    if (mm != nullptr) mm->SpecialEffect = true;
    if (EffectManager* fx = EffectMgr()) fx->BombBigEffect(board->GetBoardPos() + kCakeCentre);
    co_await engine::WaitForSeconds(kCakeWait);

    if (complete) complete();
    CakePanel::IsCakeAbility = true;
    const bool jam = board && board->m_IsJamBoard;
    for (int r = 1; r <= kCakeRings && board; ++r) {
        for (Board* cell : board->GetBoardAround2X2(r, true)) {
            if (cell->m_IsCakeBoard) continue;
            cell->Brust(true, 0.0f, true, false, ItemType::None);
            if (jam) cell->JamPanelCreate(0.0f, false, false);
        }
        co_await engine::WaitForSeconds(kCakeRingWait);
    }
    if (MatchManager* after = MatchMgr()) after->SpecialEffect = false;
    CakePanel::IsCakeAbility = false;
    co_await engine::NextFrame();
}
