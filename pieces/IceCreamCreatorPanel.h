// An ice-cream creator: a block that never breaks and from which ice cream grows onto a
// neighbouring plain piece (IceCreamStep). Hits have no effect on it.
//
// Kind IceCream_Creator; its sprite is its template's. m_Count is the number of creators on
// the board.
#pragma once
#include "pieces/LiveCounted.h"
#include "pieces/Panel.h"

class IceCreamCreatorPanel : public LiveCounted<IceCreamCreatorPanel, Panel> {
public:
    void Brust(Board* arroundRoot, Complete complete) override;
};
