// An ice-cream creator block that grows ice cream next to it.
//
// Kind IceCream_Creator. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class IceCreamCreatorPanel : public Panel {};
