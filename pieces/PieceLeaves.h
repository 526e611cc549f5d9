#pragma once
#include <cstdint>

// Counts the moments a cell may have started to wait for a piece: a cell's piece replaced or
// cleared, a piece or a layer leaving play (deactivated or destroyed). A look over the cells
// that found none waiting holds while the count (and the board's topology) stays the same.
struct PieceLeaves {
    static inline std::uint64_t s_Count = 0;
    static void Note() { ++s_Count; }
};
