// The masks where new pieces wait outside the board: a piece made for a cell that takes its
// pieces from beyond the grid starts one cell outside it and falls in. One depth mask over
// each such waiting place hides the piece until it crosses onto the board, so pieces show
// only where the board is. Rebuilt at every stage start from the cells in play; the masks
// are children of this component's object, which lies with the cells under the board.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Board;
namespace engine {
class DepthMask;
}

class SpawnMask : public engine::Component {
public:
    // The mask's place in front of a waiting piece, and how far behind it still hides.
    float depth = -0.05f;
    float reach = 0.1f;
    std::vector<engine::Ref<engine::DepthMask>> m_Masks;

    // One mask beyond every playable cell among cells whose feeding side lies off the grid.
    void SetSpawnMasks(const std::vector<Board*>& cells);
    // The cells of SetSpawnMasks that get a mask.
    static bool TakesFromOffTheGrid(const Board* cell);
};
