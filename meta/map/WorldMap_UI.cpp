/*
 * Hides its own panel first, then shows the port screen if one is set.
 */
#include "meta/map/WorldMap_UI.h"

void WorldMap_UI::openCarPort() {
    gameObject()->SetActive(false);
    if (ui_carport) ui_carport->SetActive(true);
}
