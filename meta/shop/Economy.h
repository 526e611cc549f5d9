// The economy's start-up: names its popup components and handlers for the layout files
// (Register, once per program, before the popup roots are built) and, per game scene, joins
// the store, the shop, the free-gold and daily rewards, the gift and the star chest to the
// map, the popup stack and the advertisements (Build, after the platform services).
#pragma once

class Economy {
public:
    static void Register();
    static void Build();
};
