/*
 * Switches the match state to BonusTime, but only out of Playing.
 */
#include "match/ClearStep.h"

#include "match/MatchManager.h"

void ClearStep::Step_Play() {
    if (MatchMgr->m_MatchState == MatchState::Playing) MatchMgr->SetMatchState(MatchState::BonusTime);
}
