#include "pieces/BottleCagePanel.h"

void BottleCagePanel::BottleBrust(KeyItem* key) { (void)key; }
