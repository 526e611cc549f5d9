/*
 * Shows the exit's sprite and, on ArvAnim, flashes its light in a coroutine that keeps its clock
 * and colour in EventTime and EventColor. Hits complete as not counted.
 */
#include "pieces/FoodArvPanel.h"

#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

void FoodArvPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    if (LightSprite) LightSprite->SetEnabled(false);
}

void FoodArvPanel::Brust(Board* arroundRoot, Complete complete) {
    if (complete) complete(false, this);
}

void FoodArvPanel::ArvAnim() { StartCoroutine(FoodArive()); }

engine::Co FoodArvPanel::FoodArive() {
    EventTime = 1.0f;
    EventColor.a = 1.0f;
    if (LightSprite) LightSprite->SetEnabled(true);
    while (true) {
        if (EventTime <= 0.0f) {
            if (LightSprite) LightSprite->SetEnabled(false);
            co_return;
        }
        // The clock runs at double speed, so 1.0 lasts half a second. It is also the alpha: after
        // 0.25 s both are 0.5.
        EventTime -= 2.0f * engine::Time::deltaTime();
        EventColor.a = EventTime;
        if (LightSprite) LightSprite->color = EventColor;
        co_await engine::NextFrame();
    }
}
