// A 2 by 2 glimmet tree, one object shared by its four cells, that grows special pieces.
//
// Kind GlimmetTree_A to GlimmetTree_D. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class GlimmetTreePanel : public Panel {};
