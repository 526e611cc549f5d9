// The step table of the controller: one object of each step class per StepType.
#include "match/ClearStep.h"
#include "match/FailStep.h"
#include "match/MatchManager.h"
#include "match/MatchingStep.h"
#include "match/MissionStep.h"
#include "match/ShufflingStep.h"
#include "match/SpecialItemSteps.h"
#include "match/WaitStep.h"

// Turns a step type into a newly allocated step object that the caller owns. Nothing is cached, so
// two calls with the same type give two separate objects.
std::unique_ptr<BaseStep> MatchManager::CreateStep(StepType type) {
    switch (type) {
        case StepType::Wait: return std::make_unique<WaitStep>();
        case StepType::Shuffling: return std::make_unique<ShufflingStep>();
        case StepType::Matching: return std::make_unique<MatchingStep>();
        // MatchingStep moves on to this type once no ability hits are pending and no cell is busy.
        case StepType::TimeBomb: return std::make_unique<TimeBombStep>();
        case StepType::IceCream: return std::make_unique<IceCreamStep>();
        case StepType::ConveyerBelt: return std::make_unique<ConveyerBeltStep>();
        case StepType::Chameleon: return std::make_unique<ChameleonStep>();
        case StepType::MagicColor: return std::make_unique<MagicColorStep>();
        case StepType::BearJump: return std::make_unique<BearJumpStep>();
        case StepType::BearSpawn: return std::make_unique<BearSpawnStep>();
        case StepType::Mission: return std::make_unique<MissionStep>();
        case StepType::Clear: return std::make_unique<ClearStep>();
        case StepType::Fail: return std::make_unique<FailStep>();
    }
    // A value with no case above ends up here, as the switch has no default: the caller gets a
    // plain BaseStep, not null.
    return std::make_unique<BaseStep>();
}
