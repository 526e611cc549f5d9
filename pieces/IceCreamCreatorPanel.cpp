/*
 * A hit changes nothing and reports false to the completion.
 */
#include "pieces/IceCreamCreatorPanel.h"

void IceCreamCreatorPanel::Brust(Board* arroundRoot, Complete complete) {
    if (complete) complete(false, this);
}
