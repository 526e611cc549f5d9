// A creator of special stage pieces (food, spirals, time bombs, keys) for the cell below.
//
// Kind Creator_Food to Creator_Key_TimeBomb. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class CreatorPanel : public Panel {};
