// The idle step: the only step in which the player can act. Entering it checks that a swap
// is still possible (else the board reshuffles), shows the stage's focus cells and drop
// arrows on the first entry of a stage, and shows the advertisement gift box on the later
// ones. While it stays current it offers a hint after every 5 s of idling (not while the
// focus shows) and replays the drop arrows every 8 s.
#pragma once
#include "match/BaseStep.h"

class WaitStep : public BaseStep {
public:
    // The next Wait is the first of the stage.
    bool focuscheck = false;
    // Seconds idle, for the hint.
    float hinttime = 0.0f;
    // Seconds since the drop arrows were last replayed.
    float GravityShowTime = 0.0f;

    static constexpr float HintDelay = 5.0f;
    static constexpr float GravityReplayDelay = 8.0f;

    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;
};
