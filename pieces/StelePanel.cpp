#include "pieces/StelePanel.h"

#include <utility>
#include <vector>

#include "match/Board.h"

void StelePanel::SetSteleBoards(SteleType type) {
    m_ListSteleBoard.clear();
    Board* anchor = m_Board.get();
    if (anchor == nullptr) return;
    // Offsets (columns right, rows down) from the anchor, in the order the cells are listed.
    std::vector<std::pair<int, int>> cells;
    switch (type) {
        case SteleType::Stele_2X1: cells = {{0, 0}, {1, 0}}; break;
        case SteleType::Stele_1X2: cells = {{0, 0}, {0, 1}}; break;
        case SteleType::Stele_2X2: cells = {{0, 0}, {1, 0}, {0, 1}, {1, 1}}; break;
        case SteleType::Stele_3X2: cells = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}; break;
        case SteleType::Stele_2X3: cells = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}; break;
        default: return;
    }
    for (const auto& [dx, dy] : cells) {
        Board* cell = anchor;
        for (int i = 0; i < dx && cell != nullptr; ++i) cell = cell->Right();
        for (int i = 0; i < dy && cell != nullptr; ++i) cell = cell->Bottom();
        if (cell != nullptr) m_ListSteleBoard.push_back(cell);
    }
}
