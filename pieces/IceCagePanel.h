// An ice cage around a piece: the piece stays but cannot fall or be swapped.
//
// Kind Ice_Cage. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class IceCagePanel : public Panel {};
