// The root of one screen of the game: the title (UI_Main), the world map (UI_WorldMap), the
// stage's HUD (UI_ThreeMatch) and the food-truck port (UI_CarPort). The game manager keeps
// one root per GAMESTATE and shows exactly one of them at a time (GameManager::SetGameState):
// the root it switches away from gets EndUI, the one it switches to gets StartUI once it
// is active again. Destroying a root calls EndUI too.
#pragma once
#include "platform/core/Component.h"
#include "storage/Enums.h"

class UI_Base : public engine::Component {
public:
    GAMESTATE m_GameState = GAMESTATE::Main;

    virtual void StartUI() = 0;
    virtual void EndUI() = 0;

protected:
    void OnDestroy() override { EndUI(); }
};
