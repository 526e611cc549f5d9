// A wafer floor under the piece: it breaks hit by hit for the wafer goal.
//
// Kind Wafer_floor. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class WaferPanel : public Panel {};
