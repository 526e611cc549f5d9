#include "match/SpecialItemSteps.h"

#include "match/MatchManager.h"

