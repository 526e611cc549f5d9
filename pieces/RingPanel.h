// A ring that pulls a matching piece from the cell feeding it and converts it.
//
// Kind Ring. Its own rules build on the base; until they are written it behaves as the
// base layer with its template's flags.
#pragma once
#include "pieces/Panel.h"

class RingPanel : public Panel {
public:
    // The colour of plain piece the ring takes (None until the ring's own rules set it).
    ColorType m_Color = ColorType::None;
};
