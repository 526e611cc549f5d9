// The food exit: food pieces that reach this cell leave the board here for their goal.
// Kept in the board's food-exit list and as the cell's m_FoodArrive, at the cell's
// downstream edge, turned by its drop direction; Defence is its sprite frame. An arrival
// flashes LightSprite from opaque to clear in 0.5 s (its particle effect comes with the
// effects).
#pragma once
#include "pieces/Panel.h"
#include "platform/core/Co.h"
#include "platform/core/Math.h"

class FoodArvPanel : public Panel {
public:
    engine::Ref<engine::SpriteRenderer> LightSprite;
    float EventTime = 1.0f;
    engine::Color EventColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    // Starts the arrival flash.
    void ArvAnim();

private:
    engine::Co FoodArive();
};
