// A cracker block of one colour, broken by bursts of that colour.
//
// Kind Cracker. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class CrackerPanel : public Panel {};
