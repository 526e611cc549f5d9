// The in-stage advertisement balloon: at the start of a play it draws whether and when it
// will float over the board; bonus time closes it. The board reaches it as its RewardBalloon.
//
// Stand-in until the in-stage reward offers are built: it never shows; its operations are
// recorded as calls (engine::RecordCall, receiver "RewardBox").
#pragma once
#include "shell/stage/RewardBalloon.h"

class RewardBox : public RewardBalloon {
public:
    void ReStart() override;
    void Close() override;

    bool m_Shown = false;
};
