// The world map screen: the screen root of the map state. When the game switches to the
// map it resets the popup stack, opens a pending daily reward or ad-free offer, refreshes
// the counters and applies the result of the stage just played (StageItemManager).
//
// Build makes the whole screen from its layout (data/UI/UI_WorldMap.json) with the stage
// list's rows and templates, and hands the scroll view and the rows to the stage list.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace engine {
class UILabel;
}
class WorldMapUI;
class AnimationManager;

class UI_WorldMap : public engine::Component {
public:
    // Set on creation, cleared when it goes.
    static constexpr engine::InstanceRef<UI_WorldMap> Instance{};
    static constexpr const char* Layout = "UI/UI_WorldMap";
    static constexpr int GateWayPopIndex = 11;

    // The label of the newest stage (on the menu's start button).
    engine::Ref<engine::UILabel> _CurStage_Label;
    engine::Ref<WorldMapUI> m_Hud;
    engine::Ref<AnimationManager> m_Scenery;

    // The map screen under parent (hidden), its templates under templates, the gate popup
    // in the popup stack's slot 11, and the stage list wired to it and initialised from the
    // save.
    static UI_WorldMap* Build(engine::GameObject* parent, engine::GameObject* templates);

    // Shows the map screen and runs its entry (the screen switch's part until it holds the map).
    void Show();
    void StartUI();
    void EndUI() {}
    void MyDataSetting();
    void InitCurStageLabel();

protected:
    void Awake() override { Instance = this; }
    bool m_SceneryStarted = false;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
