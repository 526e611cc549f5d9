// The end of the gold-fly animation on the map: the fly's tween calls OnFlyEnd, which hands
// over to the shop's own count-up while the shop is open, else to the map's.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class WorldMapUI;

class dailyrewardgoldani : public engine::Component {
public:
    engine::Ref<WorldMapUI> m_worldmap;
    void OnFlyEnd();
};
