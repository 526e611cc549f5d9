// The bear-jump step: the jelly bears climb against the fall, one cell per move, by trading
// places with the piece above them (above: the cell each takes its pieces from). A bear at
// the head of its line, where pieces enter, leaves as a plain piece of its colour, and so
// does every bear once the bear goal is met; neither is collected for the goal.
#include <algorithm>
#include <utility>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/SpecialItemSteps.h"
#include "pieces/JellyBearItem.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "shell/stage/SoundManager.h"

namespace {
constexpr float kTowardCamera = 0.3f;
constexpr float kMoveTime = 0.5f;

// The bear on cell becomes a plain piece of its colour, with no goal credit.
void LeaveAsPlainPiece(Board* cell) {
    const ColorType color = cell->m_Item->m_Color;
    cell->GenItem(ItemType::Normal, color, 0, false, false, false);
    SoundManager::Instance()->PlayEffect("bear_goal", false, 1.0f);
}

engine::Tween Eased(engine::Tween tween, engine::Ease ease) {
    tween.SetEase(ease);
    return tween;
}
}  // namespace

void BearJumpStep::Step_Init() {
    JumpCnt = 0;
    board = nullptr;
    top_board = nullptr;
}

void BearJumpStep::Step_Play() {
    Bears.clear();
    JumpCnt = 0;
    if (JellyBearItem::m_Count < 1) {
        MatchMgr->SetStep(StepType::BearSpawn);
        return;
    }
    const MissionManager* mission = MissionMgr != nullptr ? MissionMgr : MissionManager::Instance;
    const Stage* stage = MatchMgr->m_CSD.get();
    if (stage != nullptr && stage->isBearMission && mission != nullptr &&
        mission->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0 && JellyBearItem::m_Count > 0) {
        for (Board* cell : MatchMgr->m_ListBoard) {
            if (cell->IsItemExist() && dynamic_cast<JellyBearItem*>(cell->m_Item.get()) != nullptr) LeaveAsPlainPiece(cell);
        }
        return;
    }
    for (Board* cell : MatchMgr->m_ListBoard) {
        board = cell;
        if (!cell->IsItemExist() || !cell->IsPanelItemDrop()) continue;
        Item* bear = dynamic_cast<JellyBearItem*>(cell->m_Item.get());
        if (bear == nullptr) continue;
        Board* top = cell->GetDropBoard();
        top_board = top;
        if (top == nullptr || cell->m_IsWarpOutBoard) {
            if (cell->GetConveyerBeltPanel() == nullptr) LeaveAsPlainPiece(cell);
            continue;
        }
        const bool moved = std::any_of(Bears.begin(), Bears.end(), [bear](const engine::Ref<Item>& b) { return b.get() == bear; });
        if (!top->IsItemExist() || !top->IsPanelItemDrop() || dynamic_cast<JellyBearItem*>(top->m_Item.get()) != nullptr ||
            moved) {
            continue;
        }
        Bears.emplace_back(bear);
        JumpCnt += 1;
        JellyBearJump(cell, top, [this] { JumpCnt -= 1; });
    }
}

void BearJumpStep::Step_Process() {
    if (JumpCnt <= 0) MatchMgr->SetStep(StepType::BearSpawn);
}

void BearJumpStep::JellyBearJump(Board* from, Board* top, std::function<void()> Complete) {
    SoundManager::Instance()->PlayEffect("bear_jump", false, 1.0f);
    const engine::Ref<Item> bear = from->m_Item;
    const engine::Ref<Item> other = top->m_Item;
    const engine::Ref<Board> bearCell(top);
    const engine::Ref<Board> otherCell(from);

    // The bear looks the way it jumps.
    if (!bear->m_SpriteRender.empty() && bear->m_SpriteRender[0]) {
        const float angle = JellyBearItem::FacingAngle(from->GetBoardPos(), top->GetBoardPos());
        bear->m_SpriteRender[0]->transform()->localEulerAngles = {0.0f, 0.0f, angle};
    }

    // The cells trade their pieces at once; the pictures follow.
    bear->m_Board = top;
    other->m_Board = from;
    from->m_Item = other;
    top->m_Item = bear;
    engine::Vector3 lifted = bear->transform()->position();
    lifted.z -= kTowardCamera;
    bear->transform()->SetPosition(lifted);

    engine::Transform& b = *bear->transform();
    engine::Transform& o = *other->transform();
    const engine::Vector3 bearTo = top->GetBoardPos();
    const engine::Vector3 otherTo = from->GetBoardPos();
    engine::Sequence seq = engine::Sequence::Create();
    seq.Append(Eased(engine::Tween::DOScaleY(b, 0.8f, 0.1f), engine::Ease::InQuart))
        .Append(Eased(engine::Tween::DOScaleY(b, 1.1f, 0.3f), engine::Ease::OutQuart))
        .Append(Eased(engine::Tween::DOScaleY(b, 1.0f, 0.1f), engine::Ease::InQuart))
        .Append(Eased(engine::Tween::DOScaleY(b, 1.0f, 0.1f), engine::Ease::InQuart))
        .Append(Eased(engine::Tween::DOScaleY(b, 1.0f, 0.3f), engine::Ease::OutQuart))
        .Append(Eased(engine::Tween::DOScaleY(b, 1.0f, 0.1f), engine::Ease::InQuart))
        .Insert(0.0f, Eased(engine::Tween::DOMoveX(o, otherTo.x, kMoveTime), engine::Ease::OutQuart))
        .Insert(0.0f, Eased(engine::Tween::DOMoveY(o, otherTo.y, kMoveTime), engine::Ease::OutQuart))
        .Insert(0.0f, Eased(engine::Tween::DOMoveX(b, bearTo.x, kMoveTime), engine::Ease::InOutBack))
        .Insert(0.0f, Eased(engine::Tween::DOMoveY(b, bearTo.y, kMoveTime), engine::Ease::InOutBack))
        .Insert(0.1f, Eased(engine::Tween::DOScaleX(b, 0.9f, 0.1f), engine::Ease::OutQuart))
        .Insert(0.4f, Eased(engine::Tween::DOScaleX(b, 1.0f, 0.1f), engine::Ease::OutQuart))
        .OnComplete([bear, other, bearCell, otherCell, Complete = std::move(Complete)] {
            // Both come to rest on their new cells (the bear back at the board's depth).
            if (bear && bearCell && bearCell->m_Item.get() == bear.get()) bear->transform()->SetPosition(bearCell->GetBoardPos());
            if (other && otherCell && otherCell->m_Item.get() == other.get()) {
                other->transform()->SetPosition(otherCell->GetBoardPos());
            }
            if (bearCell) bearCell->m_MatchingCheck = true;
            if (otherCell) otherCell->m_MatchingCheck = true;
            if (Complete) Complete();
        });
}
