// A creator of plain pieces: it feeds new pieces into the cell below; no piece stands on it.
//
// Kind Creator_Empty. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class CreatorEmptyPanel : public Panel {};
