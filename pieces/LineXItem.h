// The line piece that clears its row when it bursts (earned by a vertical run of four).
//
// Kind Line_X. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
#pragma once
#include "pieces/Item.h"

class LineXItem : public Item {};
