// A tree block that drops pieces from its table as it breaks.
//
// Kind S_Tree. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class S_TreePanel : public Panel {};
