// The jelly monster: a coloured piece that eats the other pieces of its runs; once full the
// player selects it and drops it on a cell, where it explodes.
//
// Kind JellyMon. Its own rules build on the base; until they are written it behaves as the
// base piece with its template's flags, and the drop does nothing.
#pragma once
#include "pieces/Item.h"
#include "platform/core/Math.h"

class JellyMon : public Item {
public:
    // Full: it no longer eats; the player can drop it. Its mouth, from its position.
    bool m_IsFull = false;
    engine::Vector3 EatPosition;
    // One piece of a run eaten (the count and the fill come with the monster's own rules).
    void EatCount() { ++m_EatCount; }
    // The eating animation (shown with the monster's own rules).
    void Animation_Eat() {}
    int EatenCount() const { return m_EatCount; }

    // The jump of the selected monster onto bd (the release of any piece in JellyMonDrop).
    static void JellyMonDrop(Board* bd);

private:
    int m_EatCount = 0;
};
