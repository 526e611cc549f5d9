// The food-truck port screen (GAMESTATE CarPort), reached from the world map's port button:
// the port with its buttons (CarPortManager), the drag cursor (CursorManager) and the way
// back to the map (its back button, and the back key when no popup is open). Entering shows
// the truck-shop button from stage 100 on and stops every truck.
//
// Layout: data/UI/UI_CarPort.json. Build makes the screen root hidden; the scene's screen
// switch shows it.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "shell/stage/UI_Base.h"

class CarPortManager;
class CursorManager;

class UI_CarPort : public UI_Base {
public:
    static constexpr engine::InstanceRef<UI_CarPort> Instance{};
    static constexpr const char* Layout = "UI/UI_CarPort";
    static constexpr int GameOverPopup = 14;

    engine::Ref<CarPortManager> m_carportmanager;

    // The screen root (hidden), on the given layer, bound to its layout; the popup stack's
    // back key on the port leaves through MoveToWorldMap.
    static UI_CarPort* Build(int layer);

    void StartUI() override;
    void EndUI() override {}
    void MoveToWorldMap();

    static void RegisterTypes();

protected:
    void Awake() override;
    void OnDestroy() override;
};
