// The chameleon: a coloured piece that changes its colour once per move.
//
// Kind Chameleon. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
// m_Count: how many are on the board (read by the spawn rules and the steps).
#pragma once
#include "pieces/LiveCounted.h"

class ChameleonItem : public LiveCounted<ChameleonItem> {};
