// The colourless rainbow piece five in a row earns: it clears a whole colour.
//
// Kind Rainbow. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
#pragma once
#include "pieces/Item.h"

class RainbowItem : public Item {};
