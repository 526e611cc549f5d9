// The root of a screen whose own root is not built yet (the world map, the food-truck
// port): its layout's background and title, so the screen switch has a root for every
// GAMESTATE. The world map's stands in with one button that plays the newest stage
// ("Play" in data/UI/Screen_WorldMap.json, labelled with the stage's number).
#pragma once
#include "platform/core/Ref.h"
#include "shell/stage/UI_Base.h"

namespace engine {
class UILabel;
}

class EmptyScreen : public UI_Base {
public:
    engine::Ref<engine::UILabel> playLabel;

    void StartUI() override;
    void EndUI() override {}
    // Plays the newest playable stage.
    void OnClickPlay();
    static void RegisterMethods();
};
