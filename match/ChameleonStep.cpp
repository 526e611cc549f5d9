// The chameleon step: every chameleon on the board changes to another of the stage's
// colours once per move, all at the same time; the step hands on when every change has
// ended.
#include <utility>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/SpecialItemSteps.h"
#include "pieces/ChameleonItem.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

void ChameleonStep::Step_Play() {
    if (ChameleonItem::m_Count < 1) {
        MatchMgr->SetStep(StepType::MagicColor);
        return;
    }
    for (Board* cell : MatchMgr->m_ListBoard) {
        board = cell;
        if (!cell->IsItemExist() || dynamic_cast<ChameleonItem*>(cell->m_Item.get()) == nullptr) continue;
        AnimCnt += 1;
        ChameleonAbility(cell, [this] { AnimCnt -= 1; });
    }
}

void ChameleonStep::Step_Process() {
    if (AnimCnt < 1) MatchMgr->SetStep(StepType::MagicColor);
}

void ChameleonStep::ChameleonAbility(Board* cell, std::function<void()> Complete) {
    auto* chameleon = dynamic_cast<ChameleonItem*>(cell->m_Item.get());
    if (chameleon == nullptr) {
        if (Complete) Complete();
        return;
    }
    chameleon->IsRotate(true);
    const engine::Ref<ChameleonItem> piece(chameleon);
    const engine::Ref<Board> target(cell);
    chameleon->Animation_Change(
        [piece, target, Complete = std::move(Complete)] {
            if (piece) {
                piece->SetColorRandomOther();
                piece->IdleAnim();
                piece->IsRotate(false);
                piece->transform()->localScale = engine::Vector3::one();
                piece->transform()->localEulerAngles = engine::Vector3::zero();
            }
            if (target) target->m_MatchingCheck = true;
            if (Complete) Complete();
        },
        1);
}
