/*
 * Builds the port screen from its layout, prepares it on entry and picks the screen to return to
 * on leaving. Build wires the widgets into the manager and hooks the back key to the same exit the
 * back button uses. StartUI and MoveToWorldMap share flags on GameRoot: each reads them to choose
 * a branch and clears them afterwards, so a flag counts for one visit only.
 */
#include "meta/carport/UI_CarPort.h"

#include "meta/StageItemManager.h"
#include "meta/carport/CarPortManager.h"
#include "meta/carport/CarPortTruck.h"
#include "meta/carport/CursorManager.h"
#include "meta/options/PopupParts.h"
#include "platform/core/Methods.h"
#include "platform/layout/UIComponents.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UILabel.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"

namespace {
void SetLayer(engine::GameObject* obj, int layer) {
    obj->SetLayer(layer);
    for (engine::Transform* child : obj->transform()->children()) SetLayer(child->gameObject(), layer);
}
}  // namespace

void UI_CarPort::Awake() {
    Instance = this;
    m_GameState = GAMESTATE::CarPort;
}

void UI_CarPort::OnDestroy() {
    UI_Base::OnDestroy();
    // Cleared only if it still points here, so a port created later stays registered.
    if (Instance == this) Instance = nullptr;
}

UI_CarPort* UI_CarPort::Build(int layer) {
    engine::GameObject* go = engine::GameObject::Create("UI_CarPort");
    go->SetActive(false);
    auto* port = go->AddComponent<UI_CarPort>();
    // Set here as well as in Awake, so the state is right even if Awake has not yet run on the
    // hidden object.
    port->m_GameState = GAMESTATE::CarPort;
    engine::UILayout::Apply(Layout, go);
    // Must follow Apply: the walk reaches only children that already exist, and the layout has
    // just added them.
    SetLayer(go, layer);
    CarPortManager* manager = go->GetComponent<CarPortManager>();
    // A manager supplied by the layout is reused, so the screen doesn't end up with two.
    if (manager == nullptr) manager = go->AddComponent<CarPortManager>();
    port->m_carportmanager = manager;
    manager->m_truckshop = engine::UILayout::FindObject(go, "Buttons/TruckShop");
    manager->SuperSaleIcon = engine::UILayout::FindObject(go, "Buttons/SuperSale");
    manager->album = engine::UILayout::FindObject(go, "Buttons/Album");
    manager->saletime = engine::UILayout::Find<engine::UILabel>(go, "Buttons/SuperSale/Time");
    manager->m_mytruckname = engine::UILayout::Find<engine::UILabel>(go, "BestTruck/Name");
    for (int i = 0; i < 3; ++i) {
        manager->combinespr.push_back(engine::UILayout::FindObject(go, "Combine/Frame" + std::to_string(i)));
    }
    // Holds a Ref and tests it on each call, because the popup manager keeps this callback and may
    // outlive the screen.
    Popup_Manager::INSTANCE()->carPortBack = [self = engine::Ref<UI_CarPort>(port)] {
        if (self) self->MoveToWorldMap();
    };
    return port;
}

void UI_CarPort::StartUI() {
    CarPortManager* manager = m_carportmanager.get();
    if (manager == nullptr) return;
    if (manager->m_truckshop) {
        manager->m_truckshop->SetActive(true);
        // The stage is 0-based: 99 hides the button, 100 keeps it.
        if (StageItemManager::Instance()->TotalnowStage < CarPortManager::TruckShopStage) manager->m_truckshop->SetActive(false);
    }
    GameRoot* game = GameRoot::Instance;
    if (game != nullptr && game->m_startCarport) {
        manager->MyFoodTruckSetting();
    } else {
        manager->Init();
    }
    for (auto& truck : manager->m_MyFoodTruckList) {
        if (truck) truck->StopTruck();
    }
    if (manager->m_myBestFoodTruck) manager->m_myBestFoodTruck->StopTruck();
    if (game != nullptr) game->m_startCarport = false;
}

void UI_CarPort::MoveToWorldMap() {
    SoundManager::Instance()->PlayEffect("button_click");
    GameRoot* game = GameRoot::Instance;
    if (game == nullptr) return;
    // Either flag leads back to the match instead of the map, but only playstatechk also opens the
    // game-over popup. The state changes before the push, and both flags are cleared last because
    // the branches above still read them.
    if (game->playstatechk || game->gameresultchk) {
        game->SetGameState(GAMESTATE::ThreeMatch);
        if (game->playstatechk) popupparts::Push(GameOverPopup);
    } else {
        game->SetGameState(GAMESTATE::WorldMap);
    }
    game->playstatechk = false;
    game->gameresultchk = false;
}

void UI_CarPort::RegisterTypes() {
    // Registers the manager and cursor too, so one call covers the screen and its helpers. The
    // strings are lookup keys, so renaming a C++ method doesn't change them.
    CarPortManager::RegisterTypes();
    CursorManager::RegisterTypes();
    engine::UIComponents::Register<CarPortTruck>("CarPortTruck");
    engine::Methods::Register("MoveToWorldMap", &UI_CarPort::MoveToWorldMap);
}
