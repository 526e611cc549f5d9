// A quarter of a 2 by 2 cake block, one object per cell.
//
// Kind Cake_A to Cake_D. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class CakePanel : public Panel {};
