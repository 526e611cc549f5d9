/*
 * Answers a hit at once as not counted and changes nothing.
 */
#include "pieces/CreatorEmptyPanel.h"

void CreatorEmptyPanel::Brust(Board* arroundRoot, Complete complete) {
    if (complete) complete(false, this);
}
