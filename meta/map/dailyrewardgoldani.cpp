/*
 * Passes the end of the fly to one count-up; the shop's needs both an open shop and a callback.
 */
#include "meta/map/dailyrewardgoldani.h"

#include "meta/WorldMapUI.h"
#include "meta/map/MapFlow.h"
#include "platform/layout/UIComponents.h"

void dailyrewardgoldani::OnFlyEnd() {
    const MapFlow& flow = MapFlow::Get();
    if (flow.shoppopchk() && flow.ShopAddMyGold) {
        gameObject()->SetActive(false);
        flow.ShopAddMyGold();
        return;
    }
    // An assigned map goes before the shared instance.
    WorldMapUI* map = m_worldmap ? m_worldmap.get() : WorldMapUI::instance.get();
    if (map != nullptr) map->AddMyGold();
}
