// The time bomb: a coloured piece that counts down once per move and fails the stage at zero.
//
// Kind TimeBomb. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
// m_Count: how many are on the board (read by the spawn rules and the steps).
#pragma once
#include "pieces/LiveCounted.h"

class TimeBombItem : public LiveCounted<TimeBombItem> {};
