// The bomb an L earns: it blasts the cells around it.
//
// Kind Bomb. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
#pragma once
#include "pieces/Item.h"

class BombItem : public Item {};
