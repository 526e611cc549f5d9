#include "match/ConveyerBeltStep.h"

#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/ConveyerBeltPanel.h"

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
        MoveCnt += 1;
        segment->ConveyerBeltMove([this] { MoveCnt -= 1; });
    }
}

void ConveyerBeltStep::Step_Process() {
    if (MoveCnt > 0) return;
    for (const engine::Ref<ConveyerBeltPanel>& segment : Board::m_ListConveyerBeltPanel) {
        if (segment) segment->SetArrow(false);
    }
    MatchMgr->SetStep(StepType::Chameleon);
}
