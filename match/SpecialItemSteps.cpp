#include "match/SpecialItemSteps.h"

#include "match/MatchManager.h"

void TimeBombStep::Step_Play() {
    // Gate closed: the stage pieces already acted for this move.
    if (SpecialItmeStep_Before()) return;
    MatchMgr->SetStep(StepType::IceCream);
}

void IceCreamStep::Step_Play() { MatchMgr->SetStep(StepType::ConveyerBelt); }

void ConveyerBeltStep::Step_Play() { MatchMgr->SetStep(StepType::Chameleon); }

void ChameleonStep::Step_Play() { MatchMgr->SetStep(StepType::MagicColor); }

void MagicColorStep::Step_Play() { MatchMgr->SetStep(StepType::BearJump); }

void BearJumpStep::Step_Play() { MatchMgr->SetStep(StepType::BearSpawn); }

void BearSpawnStep::Step_Play() { SpecialItemStep_After(); }
