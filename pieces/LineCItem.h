// The cross piece that clears both diagonals when it bursts (earned by a T or a plus).
//
// Kind Line_C. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
#pragma once
#include "pieces/Item.h"

class LineCItem : public Item {};
