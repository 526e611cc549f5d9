/*
 * Restarts a burst by switching its object off and on, taking the first child if none is set.
 */
#include "effects/scenery/csEffPlant.h"

void csEffPlant::Start() {
    if (ps_eff) return;
    for (engine::Transform* c : transform()->children()) {
        ps_eff = c->gameObject();
        break;
    }
}

void csEffPlant::playEff() {
    if (!ps_eff) return;
    ps_eff->SetActive(false);
    ps_eff->SetActive(true);
}
