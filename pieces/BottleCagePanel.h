// A bottle cage around a piece, opened only by keys.
//
// Kind Bottle_Cage. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class KeyItem;

class BottleCagePanel : public Panel {
public:
    // A bursting key hands itself to every bottle cage of the board (the key flight comes
    // with the cage's own rules; until then a key does nothing to the cage).
    void BottleBrust(KeyItem* key);
};
