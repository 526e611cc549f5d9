/*
 * Recolours the pieces on the magic-colour cells and holds the turn until the last change has
 * ended. Step_Play starts one tween sequence per eligible cell and raises AnimCnt for it; the
 * sequence lowers the counter again through its completion callback. Step_Process polls the
 * counter and moves on to BearJump, so a path through MagicColorAbility that skipped Complete
 * would hold the step.
 */
#include "match/MagicColorStep.h"

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "pieces/MagicColorPanel.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "shell/stage/SoundManager.h"

void MagicColorStep::Step_Play() {
    if (Board::m_ListMagicColorBoard.empty()) {
        MatchMgr->SetStep(StepType::BearJump);
        return;
    }
    for (Board* cell : Board::m_ListMagicColorBoard) {
        // Passed-over cells are not counted; if no cell is left, AnimCnt stays 0 and the next
        // Step_Process moves on.
        if (!cell->IsItemExist() || cell->m_Item->m_Color == ColorType::None) continue;
        // Counted before the call, because MagicColorAbility completes at once when there is no
        // piece.
        AnimCnt += 1;
        MagicColorAbility(cell, [this] { AnimCnt -= 1; });
    }
}

void MagicColorStep::Step_Process() {
    if (AnimCnt < 1) MatchMgr->SetStep(StepType::BearJump);
}

void MagicColorStep::MagicColorAbility(Board* board, std::function<void()> Complete) {
    Item* piece = board != nullptr ? board->m_Item.get() : nullptr;
    if (piece == nullptr) {
        if (Complete) Complete();
        return;
    }
    const engine::Ref<MagicColorPanel> floor(board->GetPanel<MagicColorPanel>());
    if (floor) floor->SetIsRotate(true);
    if (EffectManager* fx = EffectManager::Instance) fx->MagicColorEffect(board->GetBoardPos());
    engine::Transform& t = *piece->transform();
    const engine::Ref<Item> changing(piece);
    const engine::Ref<Board> cell(board);
    // Timeline: shrink from 0 to 0.48 s, recolour at 0.48 s while the scale is 0, grow until 0.96
    // s. The second turn runs from 0.3 to 0.78 s and so overlaps the first.
    engine::Sequence::Create()
        .Insert(0.0f, engine::Tween::DOScale(t, 0.0f, HalfTime).SetEase(engine::Ease::Linear))
        .Insert(0.0f, engine::Tween::DOLocalRotate(t, {0.0f, 0.0f, -360.0f}, HalfTime, engine::RotateMode::FastBeyond360)
                          .SetEase(engine::Ease::Linear))
        .InsertCallback(HalfTime,
                        [changing] {
                            SoundManager::Instance()->PlayEffect("mcolor", false, 1.0f);
                            if (changing) changing->SetColorRandomOther();
                        })
        .Insert(HalfTime, engine::Tween::DOScale(t, 1.0f, HalfTime).SetEase(engine::Ease::Linear))
        .Insert(SecondTurnAt, engine::Tween::DOLocalRotate(t, {0.0f, 0.0f, 360.0f}, HalfTime, engine::RotateMode::FastBeyond360)
                                  .SetEase(engine::Ease::Linear))
        .OnComplete([floor, changing, cell, Complete] {
            if (floor) floor->SetIsRotate(false);
            if (changing) {
                // Exact rest values, so the overlapping turns leave no remainder on the piece.
                changing->transform()->localScale = engine::Vector3::one();
                changing->transform()->localEulerAngles = engine::Vector3::zero();
            }
            if (cell) cell->m_MatchingCheck = true;
            if (Complete) Complete();
        });
}
