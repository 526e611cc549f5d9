// A bottle cage around a piece, opened only by keys.
//
// Kind Bottle_Cage. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class BottleCagePanel : public Panel {};
