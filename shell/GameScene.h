// The match scene of the game program, built in code: the two cameras, the object pool,
// the piece and panel factories with their templates (data/Config), the effect service, the
// sound service, the HUD laid out on the screen, the popup stack with the stand-ins the board
// opens (goal popup 6, continue offer 4), the tutorial overlay, the goal keeper, the reward
// balloon and the match controller with its cell template, the runner that plays stages
// (StageRunner), and the line that tells the player their progress could not be saved
// (NoticeLine, installed as the SaveNotice). It runs the same under the headless backend and
// in the window.
//
//   engine::SdlBackend backend;     // or HeadlessBackend
//   GameScene scene;                // everything above; GameManager::Instance is the scene's
//   scene.runner->GameStart(1);     // stage 1 starts one frame later
//   backend.Run();
//
// Screen and world: the board camera (GameManager::MatchCamera) and the screen camera
// (GameManager::UICamera) both look at the origin with the same size (12.8 units of height,
// 100 pixels per unit on the 720 x 1280 screen), so a world point of the board and of the
// HUD are the same point. The HUD lives on layer UILayer, which only the screen camera
// draws; it is drawn over the board and catches touches first.
//
// Layout: the top bar (stage, goals, moves; score and its gauge below) covers the screen
// from its top edge down to y = TopBarBottom; the HUD's anchors Top_Point and Bottom_Point
// are placed so that the board's centre falls BoardCentreY below the screen's centre, which
// leaves a full 9 x 9 board just under the bar, where new pieces come out from under it.
#pragma once
#include "platform/core/GameObject.h"
#include "shell/GameManager.h"

class AbilityManager;
class EffectManager;
class GameContinuePop;
class ItemManager;
class MatchManager;
class MissionManager;
class MissionPop;
class NoticeLine;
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

class GameScene {
public:
    static constexpr int UILayer = 5;
    static constexpr float TopBarBottom = 3.1f;
    static constexpr float BoardCentreY = -0.3f;
    static inline const engine::Color Background = engine::Color::FromBytes(72, 52, 120);

    GameScene();
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Puts obj and everything under it on the layer.
    static void SetLayerRecursively(engine::GameObject* obj, int layer);

    GameManager m_GameManager;
    engine::Camera* matchCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::GameObject* templates = nullptr;
    engine::GameObject* field = nullptr;
    engine::GameObject* cellTemplate = nullptr;
    bool templatesComplete = false;
    ObjectPool* pool = nullptr;
    ItemManager* items = nullptr;
    PanelManager* panels = nullptr;
    EffectManager* effects = nullptr;
    AbilityManager* abilities = nullptr;
    SoundManager* sound = nullptr;
    UI_ThreeMatch* hud = nullptr;
    Popup_Manager* popups = nullptr;
    MissionPop* missionPop = nullptr;
    GameContinuePop* continueOffer = nullptr;
    TutorialManager* tutorial = nullptr;
    MissionManager* mission = nullptr;
    ::RewardBox* rewardBox = nullptr;
    MatchManager* match = nullptr;
    StageRunner* runner = nullptr;
    NoticeLine* noticeLine = nullptr;

private:
    void BuildCameras();
    void BuildHud();
};
