// The world map screen: the screen root of GAMESTATE::WorldMap and the game's home screen.
// When the game switches to the map (GameManager::SetGameState runs StartUI) it hides the
// banner, resets the popup stack, opens a pending daily reward or ad-free offer, refreshes
// the counters and applies the result of the stage just played (StageItemManager).
//
// Build makes the whole screen from its layout (data/UI/UI_WorldMap.json) with the stage
// list's rows and templates, and hands the scroll view and the rows to the stage list.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "shell/stage/UI_Base.h"

namespace engine {
class UILabel;
}
class WorldMapUI;
class AnimationManager;
class StarRewardBox;

class UI_WorldMap : public UI_Base {
public:
    // Set on creation, cleared when it goes.
    static constexpr engine::InstanceRef<UI_WorldMap> Instance{};
    static constexpr const char* Layout = "UI/UI_WorldMap";
    static constexpr int GateWayPopIndex = 11;

    // The label of the newest stage (on the menu's start button).
    engine::Ref<engine::UILabel> _CurStage_Label;
    engine::Ref<WorldMapUI> m_Hud;
    engine::Ref<AnimationManager> m_Scenery;
    // The star chest icon ("Right/StarReward_Sprite"): the chest in star mode.
    engine::Ref<StarRewardBox> m_StarChest;

    // The map screen under parent (hidden), its templates under templates, the star chest
    // bound to the back key, and the stage list wired to it and initialised from the save.
    static UI_WorldMap* Build(engine::GameObject* parent, engine::GameObject* templates);
    // The stage list's records from the save and the shipped stages, with the rows and the
    // scroll view it has (none in a scene without the map); Build runs it.
    static void ReadStageList();

    // Makes the map the screen shown: through the screen switch when another screen is
    // current, else (already shown, or no game root) it shows itself and runs its entry.
    void Show();
    void StartUI() override;
    void EndUI() override {}
    void MyDataSetting();
    void InitCurStageLabel();
    // The map's star chest closed and bound to its popup again (map entry, a full popup
    // closed over the map, the back key over the chest popup).
    void ResetStarChest();

protected:
    void Awake() override { Instance = this; }
    bool m_SceneryStarted = false;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
        UI_Base::OnDestroy();
    }
};
