#include "match/BaseStep.h"

#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "platform/core/StaticResets.h"

namespace {
const int kBaseStepReset = engine::StaticResets::Register("BaseStep", [] { BaseStep::ResetStatics(); });
}

BaseStep::BaseStep() : MatchMgr(MatchManager::Instance), MissionMgr(MissionManager::Instance) { (void)kBaseStepReset; }
