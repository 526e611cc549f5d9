// The game scene "Threematch", built in code by its one registered builder (GameScene::Build,
// registered by GameLibrary): the game root (GameManager) with the world record, the two
// cameras, the object pool, the piece and panel factories with their templates
// (data/Config), the effect service, the sound service, the HUD laid out on the screen, the
// popup stack with the goal popup (6), the pause popup (17) and the continue offer's
// stand-in (4), the tutorial overlay, the goal keeper, the reward balloon and the match
// controller with its cell template, the runner that plays stages (StageRunner), the screen roots (the title,
// the world map, the port), the busy and debug overlays, and the notice popup as the
// SaveNotice (it tells the player their progress could not be saved). The
// game program (in a window or headless), the headless player, the tests and the benchmarks
// all play in this one scene; it runs the same under the headless backend and in the window.
//
//   engine::SdlBackend backend;                     // or HeadlessBackend
//   GameScene* scene = GameScene::LoadNow();        // GameLibrary::Register, then the scene
//   scene->runner->GameStart(1);                    // stage 1 starts one frame later
//   backend.Run();
//
// GameScene itself is a component on the game root's object that lists the scene's parts for
// the programs and tests that drive it (GameScene::Instance).
//
// Screen and world: the board camera (GameManager::MatchCamera) and the screen camera
// (GameManager::UICamera) both look at the origin with the same size (12.8 units of height,
// 100 pixels per unit on the 720 x 1280 screen), so a world point of the board and of the
// HUD are the same point. The HUD lives on layer UILayer, which only the screen camera
// draws; it is drawn over the board and catches touches first.
//
// Layout: the HUD is the layout file data/UI/UI_ThreeMatch.json (the UI toolkit draws it;
// its end-of-stage notice and the notice line are part of it). The top bar (stage, goals, moves; score, gauge and
// the pause button below) covers the screen from its top edge down to y = TopBarBottom; the
// HUD's anchors Top_Point and Bottom_Point are placed so that the board's centre falls
// BoardCentreY below the screen's centre, which leaves a full 9 x 9 board just under the
// bar, where new pieces come out from under it.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class AbilityManager;
class GameManager;
class EffectManager;
class GameContinuePop;
class Loading;
class UI_Base;
class UI_Main;
class ItemManager;
class MatchManager;
class MissionManager;
class MissionPop;
class PausePop;
class ObjectPool;
class PanelManager;
class Popup_Manager;
class RewardBox;
class SoundManager;
class StageRunner;
class TutorialManager;
class UI_ThreeMatch;
namespace engine {
class Camera;
}

class GameScene : public engine::Component {
public:
    static constexpr const char* SceneName = "Threematch";
    static constexpr int UILayer = 5;
    static constexpr float TopBarBottom = 3.1f;
    static constexpr float BoardCentreY = -0.3f;
    static inline const engine::Color Background = engine::Color::FromBytes(72, 52, 120);

    // The scene of the run (set when the scene is built, cleared when it goes).
    static constexpr engine::InstanceRef<GameScene> Instance{};

    // How much of the scene is made at once. Full: everything, as the game in the window
    // needs it. StagePlay: a scene that plays stages and shows nothing else (the headless
    // player) leaves out what a bot's stage never shows. The title, the world map and the
    // port are made when the game first switches away from the stage's screen; the shop,
    // the continue offer and the pause popup when first asked for, like every other popup
    // (pausePop and continueOffer stay empty). The stage list's records are read from the
    // save all the same, so the stage plays exactly as in a full scene.
    enum class Extent { Full, StagePlay };

    // The registered builder: creates every object of the scene (at the extent of the load
    // under way; Full outside LoadNow).
    static void Build();
    // GameLibrary::Register, then the scene at once (outside a frame); the scene built, or null
    // (logged) when it could not be.
    static GameScene* LoadNow(Extent extent = Extent::Full);

    // Puts obj and everything under it on the layer.
    static void SetLayerRecursively(engine::GameObject* obj, int layer);

    engine::Ref<GameManager> game;
    engine::Ref<engine::Camera> matchCamera;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::GameObject> templates;
    engine::Ref<engine::GameObject> field;
    engine::Ref<engine::GameObject> cellTemplate;
    bool templatesComplete = false;
    engine::Ref<ObjectPool> pool;
    engine::Ref<ItemManager> items;
    engine::Ref<PanelManager> panels;
    engine::Ref<EffectManager> effects;
    engine::Ref<AbilityManager> abilities;
    engine::Ref<SoundManager> sound;
    engine::Ref<UI_ThreeMatch> hud;
    engine::Ref<Popup_Manager> popups;
    engine::Ref<MissionPop> missionPop;
    engine::Ref<PausePop> pausePop;
    engine::Ref<GameContinuePop> continueOffer;
    engine::Ref<TutorialManager> tutorial;
    engine::Ref<MissionManager> mission;
    engine::Ref<::RewardBox> rewardBox;
    engine::Ref<MatchManager> match;
    engine::Ref<StageRunner> runner;
    // The screen roots beside the HUD, and the busy overlay.
    engine::Ref<UI_Main> title;
    engine::Ref<UI_Base> worldMap;
    engine::Ref<UI_Base> carPort;
    engine::Ref<Loading> loadingOverlay;

protected:
    // Made only by the builder, on the game root's object (a GameScene outside the scene
    // would list nothing).
    GameScene() = default;
    friend class engine::GameObject;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    void BuildParts();
    void BuildCameras();
    void BuildHud();
    void BuildHudBoosters(engine::GameObject* root);
    void BuildTutorial();
    void BuildPopups();
    void BuildScreens();
    // The title, the world map and the port.
    void BuildOtherScreens();

    Extent m_Extent = Extent::Full;
};
