// The line piece that clears its column when it bursts (earned by a horizontal run of four).
//
// Kind Line_Y. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
#pragma once
#include "pieces/Item.h"

class LineYItem : public Item {};
