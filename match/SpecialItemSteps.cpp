#include "match/SpecialItemSteps.h"

#include "match/MatchManager.h"

void TimeBombStep::Step_Play() {
    // Gate closed: the stage pieces already acted for this move.
    if (SpecialItmeStep_Before()) return;
    MatchMgr->SetStep(StepType::IceCream);
}

void ChameleonStep::Step_Play() { MatchMgr->SetStep(StepType::MagicColor); }

void BearJumpStep::Step_Play() { MatchMgr->SetStep(StepType::BearSpawn); }

void BearSpawnStep::Step_Play() { SpecialItemStep_After(); }
