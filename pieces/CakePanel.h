// A quarter of a 2 by 2 cake block, one object per cell.
//
// Kind Cake_A to Cake_D. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags. What the cake's shock wave and the butterflies' target
// choice read of it is here already: the block's first part (on its top-left cell) and the
// flag that the wave is running.
#pragma once
#include "pieces/Panel.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticResets.h"

class CakePanel : public Panel {
public:
    // True while a cake's shock wave runs; meanwhile a cake hit by a neighbour's burst is not
    // damaged.
    static inline bool IsCakeAbility = false;
    // The part on the top-left cell of this cake's block (a part's Defence is -1 once it
    // has taken all its hits).
    engine::Ref<CakePanel> CakePanel_A;

    static void ResetStatics() { IsCakeAbility = false; }

private:
    static inline const int s_Reset = engine::StaticResets::Register("CakePanel", [] { ResetStatics(); });
};
