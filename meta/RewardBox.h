// The in-stage advertisement balloon: at the start of a play it draws whether and when it
// will float over the board; bonus time closes it.
//
// Stand-in until the in-stage reward offers are built: it never shows; it counts the calls.
#pragma once
#include "platform/core/Component.h"

class RewardBox : public engine::Component {
public:
    // Draws the balloon's chance and delay for a new play and hides it.
    void ReStart();
    // Hides the balloon, stops its shine and resets its timer.
    void Close();

    bool m_Shown = false;
    int m_ReStartCount = 0;
    int m_CloseCount = 0;
};
