// The owl: a character that turns pieces into bombs.
//
// Kind Ghost. Its own rules build on the base; until they are written it behaves as
// the base piece with its template's flags.
#pragma once
#include "pieces/Item.h"

class GhostItem : public Item {};
