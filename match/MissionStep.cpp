#include "match/MissionStep.h"

#include "match/MatchManager.h"
#include "match/MissionManager.h"

void MissionStep::Step_Play() {
    MissionManager* mission = MissionMgr != nullptr ? MissionMgr : MissionManager::Instance;
    if (mission != nullptr) {
        mission->MissionDecision();
        return;
    }
    // Without a goal keeper nothing can be decided but the gate.
    isItemStep = false;
    MatchMgr->SetStep(StepType::Wait);
}
