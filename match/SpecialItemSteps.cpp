#include "match/SpecialItemSteps.h"

#include "match/MatchManager.h"

void IceCreamStep::Step_Play() { MatchMgr->SetStep(StepType::ConveyerBelt); }

void ConveyerBeltStep::Step_Play() { MatchMgr->SetStep(StepType::Chameleon); }

void MagicColorStep::Step_Play() { MatchMgr->SetStep(StepType::BearJump); }
