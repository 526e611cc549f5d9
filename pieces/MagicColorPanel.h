// A magic-colour floor that recolours the piece on it once per move.
//
// Kind MagicColor. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class MagicColorPanel : public Panel {};
