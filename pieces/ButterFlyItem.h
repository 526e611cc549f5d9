// The butterfly a 2 by 2 square earns: it flies to a goal target when it bursts.
//
// Kind Butterfly. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
#pragma once
#include "pieces/Item.h"

class ButterFlyItem : public Item {};
