// The entrance of a warp: pieces falling into this cell sink into it and come out of the
// paired exit (same Value). Kept only in the board's warp list, at the cell's downstream
// edge, turned by its drop direction; Defence is its sprite frame. The marker's light
// effect comes with the particle effects; until then a pass squashes the sprite and sounds.
#pragma once
#include "pieces/Panel.h"

namespace engine {
class Transform;
}

class WarpInPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    // A piece passes the warp: sound "Warp" and the squash.
    void Shake();

    // The squash of both warp markers: scale (1.4, 0.8) in 0.05 s, back to 1 in 0.05 s.
    static void Squash(engine::Transform& sprite);
};
