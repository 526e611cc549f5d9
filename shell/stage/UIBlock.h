// The blocker that frames the board while a jelly monster is selected (enabled by the HUD):
// Top_spr covers the screen above the first row that holds cells and Bottom_spr the screen
// below the last one. Row edges come from the match field's world y (its top row's centre),
// the cell size 0.72 and the board's empty rows; each is taken through the match camera to
// the screen and through the UI camera back, and the sprite's near edge is set on it.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class UISprite;
}

class UIBlock : public engine::Component {
public:
    static constexpr float CellSize = 0.72f;

    engine::Ref<engine::UISprite> Top_spr;
    engine::Ref<engine::UISprite> Bottom_spr;

    // The world y of the board's top and bottom edges for a field at y0 with empty rows.
    static float TopEdge(float y0, int topEmpty) { return y0 + CellSize / 2 - CellSize * static_cast<float>(topEmpty); }
    static float BottomEdge(float y0, int bottomEmpty) {
        return y0 + CellSize / 2 - CellSize * 9.0f + CellSize * static_cast<float>(bottomEmpty);
    }

protected:
    void OnEnable() override;
};
