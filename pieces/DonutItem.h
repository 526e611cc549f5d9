// The donut: a colourless stage piece collected for its goal when it bursts.
//
// Kind Donut. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
// m_Count: how many are on the board (read by the spawn rules and the steps).
#pragma once
#include "pieces/LiveCounted.h"

class DonutItem : public LiveCounted<DonutItem> {};
