// A conveyer segment: it carries its cell's piece one segment on per move. Kept only in the board's belt list.
//
// Kind ConveyerBelt. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class ConveyerBeltPanel : public Panel {};
