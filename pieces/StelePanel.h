// A stele: a floor of 2 to 6 cells under the pieces, one object shared by the stacks of all
// its cells, uncovered when the covers above it break. The anchor cell makes it; the other
// cells' stage entries carry the anchor's index as value and get the anchor's object.
//
// Kind Stele. Defence holds its shape (SteleType). Its reveal builds on the base; until it
// is written the stele only knows its cells.
#pragma once
#include <vector>

#include "pieces/Panel.h"

enum class SteleType : int { Stele_2X1 = 1, Stele_1X2 = 2, Stele_2X2 = 3, Stele_3X2 = 4, Stele_2X3 = 5 };

class StelePanel : public Panel {
public:
    // The cells the stele covers, anchor first.
    std::vector<Board*> m_ListSteleBoard;

    // Fills m_ListSteleBoard from the anchor cell m_Board by shape; another value leaves
    // it empty, as do cells off the grid.
    void SetSteleBoards(SteleType type);
};
