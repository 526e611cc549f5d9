// The jelly bear: it climbs down the board and is collected at the bottom.
//
// Kind JellyBear. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
#pragma once
#include "pieces/Item.h"

class JellyBearItem : public Item {};
