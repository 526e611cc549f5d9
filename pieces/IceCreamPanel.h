// An ice-cream block that grows onto neighbouring cells once per move.
//
// Kind IceCream_Block. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class IceCreamPanel : public Panel {};
