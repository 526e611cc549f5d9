#include "pieces/EmptyPanel.h"

void EmptyPanel::Brust(Board* arroundRoot, Complete complete) {
    if (complete) complete(false, this);
}
