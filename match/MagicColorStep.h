// The magic-colour step, once per kept move after the board has settled: every piece with a
// colour standing on a magic-colour floor shrinks away spinning, takes another colour of
// those in play and grows back, while the floor's pointer spins; the step hands on to the
// bear step when every change has ended.
//
// Decision of this build: Step_Init (each stage start) sets AnimCnt back to 0, so a change
// cut short by a restart cannot hold the next play's step for ever.
#pragma once
#include <functional>

#include "match/BaseStep.h"

class Board;

class MagicColorStep : public BaseStep {
public:
    static constexpr float HalfTime = 0.48f;
    static constexpr float SecondTurnAt = 0.3f;

    // Colour changes in progress.
    int AnimCnt = 0;

    void Step_Init() override { AnimCnt = 0; }
    void Step_Play() override;
    void Step_Process() override;

    // The colour change of the piece on a magic-colour cell; Complete when it has ended.
    void MagicColorAbility(Board* board, std::function<void()> Complete);
};
