// A plain coloured piece: it matches, swaps, falls and bursts; its score grows with the cascade.
//
// Kind Normal. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
#pragma once
#include "pieces/Item.h"

class NormalItem : public Item {};
