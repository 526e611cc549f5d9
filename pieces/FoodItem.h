// A food piece (six kinds, Misson_Food1 to Misson_Food6): a colourless stage piece carried
// down to a food exit, where it leaves the board for its goal.
//
// Its own rules build on the base; until they are written it behaves as the base piece with
// its template's flags. m_Count: how many are on the board (read by the food spawning).
#pragma once
#include "pieces/LiveCounted.h"

class FoodItem : public LiveCounted<FoodItem> {};
