// A cover over a stele: it breaks hit by hit and uncovers the stele beneath.
//
// Kind Stele_Hide. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class SteleHidePanel : public Panel {};
