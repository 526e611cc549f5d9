// A bread block that breaks hit by hit for the bread goal.
//
// Kind Bread_Block. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class BreadPanel : public Panel {};
