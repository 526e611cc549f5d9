// A hole: the cell is not part of the board; pieces pass through it and never stop there.
// It holds no piece, cannot be destroyed and never reports a counted hit. The board leaves it
// undrawn: its picture ("hole") is for previews and the level editor. Its depth mask (m_Mask,
// a child) hides the pieces that fall through or over the hole, so they pass behind the
// board's gap; Init puts it over the cell, depth / 2 from the cell.
#pragma once
#include "pieces/Panel.h"
#include "platform/core/Ref.h"

namespace engine {
class DepthMask;
}

class EmptyPanel : public Panel {
public:
    engine::Ref<engine::DepthMask> m_Mask;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
};
