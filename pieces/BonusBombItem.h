// The bonus bomb bonus time makes of a remaining move.
//
// Kind BonusBomb. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
#pragma once
#include "pieces/Item.h"

class BonusBombItem : public Item {};
