// The jelly monster: a coloured piece that eats the other pieces of its runs; once full the
// player selects it and drops it on a cell, where it explodes.
//
// Kind JellyMon. Its own rules build on the base; until they are written it behaves as the
// base piece with its template's flags, and the drop does nothing.
#pragma once
#include "pieces/Item.h"

class JellyMon : public Item {
public:
    // The jump of the selected monster onto bd (the release of any piece in JellyMonDrop).
    static void JellyMonDrop(Board* bd);
};
