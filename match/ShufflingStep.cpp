/*
 * Running this step only switches the match phase; it sets no next step.
 */
#include "match/ShufflingStep.h"

#include "match/MatchManager.h"

void ShufflingStep::Step_Play() { MatchMgr->SetMatchState(MatchState::Shuffling); }
