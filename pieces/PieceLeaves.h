#pragma once
#include <cstdint>

// Counts the moments a cell may have started to wait for a piece: a cell's piece replaced or
// cleared, a piece or a layer leaving play (deactivated or destroyed). A look over the cells
// that found none waiting holds while the count (and the board's topology) stays the same.
struct PieceLeaves {
    static inline std::uint64_t s_Count = 0;
    static void Note() { ++s_Count; }
};

// What a look that found nothing to do saw: it holds while no piece or layer left play and
// the board's topology count (passed in) stayed as it was.
struct QuietMark {
    bool quiet = false;
    std::uint64_t leaves = 0;
    std::uint64_t topology = 0;
    bool Holds(std::uint64_t topologyNow) const {
        return quiet && leaves == PieceLeaves::s_Count && topology == topologyNow;
    }
    void Note(bool quietNow, std::uint64_t topologyNow) {
        quiet = quietNow;
        leaves = PieceLeaves::s_Count;
        topology = topologyNow;
    }
};
