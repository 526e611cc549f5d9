#include "pieces/JellyMon.h"

void JellyMon::JellyMonDrop(Board* bd) {}
