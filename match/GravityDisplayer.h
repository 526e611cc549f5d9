// The drop-direction arrow of a cell where pieces enter a drop line: it shows the side the
// cell takes its pieces from. It sits on the cell object.
//
// Stand-in until the arrows are drawn: Play counts the replays, so the idle board's arrow
// trigger can be checked. useDefaultGravity: while set, the idle replay is held back.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/StaticResets.h"

class GravityDisplayer : public engine::Component {
public:
    static inline bool useDefaultGravity = false;
    static void ResetStatics() { useDefaultGravity = false; }

    // Plays the arrow once.
    void Play() {
        (void)s_Reset;
        ++m_PlayCount;
    }

    int m_PlayCount = 0;

private:
    static inline const int s_Reset = engine::StaticResets::Register("GravityDisplayer", [] { ResetStatics(); });
};
