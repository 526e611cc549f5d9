/*
 * Runs the belts in two walks over the segments, then waits on MoveCnt, which each finished move
 * lowers through its callback.
 */
#include "match/ConveyerBeltStep.h"

#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/ConveyerBeltPanel.h"
#include "pieces/Item.h"
#include "platform/core/Transform.h"

void ConveyerBeltStep::Step_Play() {
    if (Board::m_ListConveyerBeltPanel.empty()) {
        MatchMgr->SetStep(StepType::Chameleon);
        return;
    }
    // A copy: nothing a move starts may change the list under the walk.
    const auto segments = Board::m_ListConveyerBeltPanel;
    for (const engine::Ref<ConveyerBeltPanel>& segment : segments) {
        if (segment) segment->ConveyerBeltInItSetting();
    }
    MoveCnt = 0;
    for (const engine::Ref<ConveyerBeltPanel>& segment : segments) {
        if (!segment) continue;
        // Counted before the move starts, so a callback that runs at once still leaves the count
        // right.
        MoveCnt += 1;
        segment->ConveyerBeltMove([this] { MoveCnt -= 1; });
    }
}

void ConveyerBeltStep::Step_Process() {
    if (MoveCnt > 0) return;
    for (const engine::Ref<ConveyerBeltPanel>& segment : Board::m_ListConveyerBeltPanel) {
        if (!segment) continue;
        segment->SetArrow(false);
        KeepUntaken(segment->m_Board.get());
    }
    MatchMgr->SetStep(StepType::Chameleon);
}

void ConveyerBeltStep::KeepUntaken(Board* cell) {
    Item* piece = cell != nullptr ? cell->CoveyerItem.get() : nullptr;
    // Only an active piece that still names this cell as its board goes back, and only into an
    // empty slot; a piece taken by another cell is left where it is.
    if (piece == nullptr || !piece->gameObject()->activeSelf() || piece->m_Board.get() != cell || cell->m_Item) return;
    cell->m_Item = piece;
    piece->transform()->SetPosition(cell->GetBoardPos());
}
