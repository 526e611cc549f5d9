/*
 * Puts the match into GameFail as soon as the step plays.
 */
#include "match/FailStep.h"

#include "match/MatchManager.h"

void FailStep::Step_Play() { MatchMgr->SetMatchState(MatchState::GameFail); }
