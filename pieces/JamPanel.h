// Jam under the piece: it spreads to cells that burst next to it; never hit itself.
//
// Kind Jam. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class JamPanel : public Panel {};
