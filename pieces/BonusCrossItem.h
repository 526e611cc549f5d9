// The bonus cross bonus time makes of a remaining move.
//
// Kind BonusCross. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
#pragma once
#include "pieces/Item.h"

class BonusCrossItem : public Item {};
