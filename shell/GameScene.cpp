/*
 * Builds the whole game scene in code: cameras, managers, HUD, popups, tutorial, board and
 * screens. LoadNow picks the extent and loads the scene by name; Build makes the root object with
 * its GameManager and GameScene, and BuildParts then makes the parts in a fixed order, since later
 * parts take references to earlier ones. Widgets are found by path in their layouts and stored in
 * the fields of the component that uses them. Prefab objects gather under one inactive "Templates"
 * object. A scene built for stage play leaves out the title, the map and the port until
 * GameManager asks for them.
 */
#include "shell/GameScene.h"

#include <functional>
#include <utility>
#include <string>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/BoardDisplay.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "meta/NoticePop.h"
#include "meta/RewardBox.h"
#include "meta/StageItemManager.h"
#include "meta/carport/UI_CarPort.h"
#include "meta/UI_WorldMap.h"
#include "meta/map/MapFlow.h"
#include "meta/shop/Economy.h"
#include "pieces/AbilityManager.h"
#include "pieces/ItemManager.h"
#include "pieces/ItemTemplates.h"
#include "pieces/PanelManager.h"
#include "pieces/PanelTemplates.h"
#include "services/AdManager.h"
#include "services/PlatformServices.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/fx/EffectTemplates.h"
#include "platform/layout/UILayout.h"
#include "platform/render/Camera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/GameLibrary.h"
#include "shell/GameManager.h"
#include "shell/TempUtility.h"
#include "shell/UI_Main.h"
#include "shell/StageRunner.h"
#include "shell/stage/GameContinuePop.h"
#include "shell/stage/GoalItem.h"
#include "shell/stage/Loading.h"
#include "shell/stage/MissionPop.h"
#include "shell/stage/PausePop.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/TutorialManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/DataManager.h"
#include "storage/SaveNotice.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// These are the indices BuildPopups passes to Popup_Manager::Popup. Each has to stay paired with
// the popup type named in that call, so a change on one side needs the same change on the other.
constexpr int kPopupContinue = 4;
constexpr int kPopupMission = 6;
constexpr int kPopupPause = 17;
constexpr const char* kHudLayout = "UI/UI_ThreeMatch";
constexpr const char* kFlyingGoalLayout = "UI/PF_GetMissionItem";
constexpr const char* kPopupRootLayout = "UI/Popup_Root";
// The stages from which the hammer, the bomb and the lightning can be used.
constexpr int kHammerStage = 6;
constexpr int kBombStage = 9;
constexpr int kLightningStage = 12;
// The extent of the scene LoadNow is building (the registered builder takes no arguments).
GameScene::Extent g_LoadExtent = GameScene::Extent::Full;

// Finds a component by its path below root. The path is counted from root and not from the nearest
// parent, so a goal slot's number is asked for as "Top/GoalBar/GoalItem0/Count".
template <class T>
engine::Ref<T> Widget(GameObject* root, const std::string& path) {
    return engine::UILayout::Find<T>(root, path);
}

}  // namespace

// Puts obj and everything below it on one layer; null is ignored. Children added afterwards are
// not covered, so the callers run it once the layout has been applied.
void GameScene::SetLayerRecursively(GameObject* obj, int layer) {
    if (obj == nullptr) return;
    obj->SetLayer(layer);
    for (engine::Transform* child : obj->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

// The game pointer, the extent and the world data are set before BuildParts, because the parts use
// them: BuildCameras writes the cameras into game, and BuildPopups and BuildScreens choose by
// m_Extent.
void GameScene::Build() {
    GameObject* root = GameObject::Create("GameManager");
    GameManager* game = root->AddComponent<GameManager>();
    GameScene* scene = root->AddComponent<GameScene>();
    scene->game = game;
    scene->m_Extent = g_LoadExtent;
    game->m_WorldData = DataManager::LoadWorld(0);
    scene->BuildParts();
}

// Builds the scene at once and returns it, or logs an error and returns null when no GameScene
// exists after the load.
GameScene* GameScene::LoadNow(Extent extent) {
    GameLibrary::Register();
    g_LoadExtent = extent;
    engine::SceneManager::LoadSceneNow(SceneName);
    // Put back to Full once the scene has copied it into m_Extent, so a later load that does not
    // pass through LoadNow builds the full scene.
    g_LoadExtent = Extent::Full;
    GameScene* scene = Instance;
    if (scene == nullptr) engine::Log::Error(std::string("GameScene: the scene \"") + SceneName + "\" was not built");
    return scene;
}

void GameScene::BuildParts() {
    BuildCameras();
    templates = GameObject::Create("Templates");
    // Inactive, so that what is parented to it serves only as a source for copies and does not
    // show in the scene. The HUD, the tutorial, the map and the cell template all use it, so it
    // has to exist before they are built.
    templates->SetActive(false);
    pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    field = GameObject::Create("GameField");
    items = GameObject::Create("ItemManager")->AddComponent<ItemManager>();
    panels = GameObject::Create("PanelManager")->AddComponent<PanelManager>();
    // Both managers must exist by now, as the loaders fill them. The second load runs only if the
    // first one succeeds; templatesComplete records whether both did, and building goes on either
    // way.
    templatesComplete = ItemTemplates::Load(*items, templates) && PanelTemplates::Load(*panels, templates);
    effects = GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    abilities = GameObject::Create("AbilityManager")->AddComponent<AbilityManager>();
    sound = SoundManager::Instance();
    BuildHud();
    BuildPopups();
    BuildTutorial();
    mission = GameObject::Create("MissionManager")->AddComponent<MissionManager>();
    cellTemplate = GameObject::Create("Cell", templates);
    // The setting is copied from the panel manager, so this has to come after the panels have been
    // created.
    cellTemplate->AddComponent<Board>()->HideDefaultPanel = panels->HideDefaultPanel;
    GameObject* root = GameObject::Create("MatchManager");
    rewardBox = root->AddComponent<::RewardBox>();
    match = root->AddComponent<MatchManager>();
    match->GameField = field;
    match->Board_Template = cellTemplate;
    match->RewardBox = rewardBox.get();
    pool->_FieldObj = field;
    // The match manager is handed over with its field, cell template and reward box already set;
    // keep those assignments above this call.
    BoardDisplay::Build(field, cellTemplate, *match, BoardDisplay::Load());
    // The runner is made last, so its first frame comes after the controller has its cells.
    runner = GameObject::Create("StageRunner")->AddComponent<StageRunner>();
    game->m_Runner = runner;
    // Needs the HUD for the screen list and the runner for the map's start handler, so both have
    // to be made before it.
    BuildScreens();
    // The end-of-stage notice is part of the HUD's layout; a press on its dimmer goes on.
    GameObject* hudRoot = hud->gameObject();
    runner->m_Notice = engine::UILayout::FindObject(hudRoot, "StageNotice");
    runner->m_NoticeTitle = Widget<engine::UILabel>(hudRoot, "StageNotice/Title");
    runner->m_NoticeText = Widget<engine::UILabel>(hudRoot, "StageNotice/Score");
    runner->m_NoticeHint = Widget<engine::UILabel>(hudRoot, "StageNotice/Hint");
    // The dimmer is optional: a layout without one still gets its notice, but no press handler is
    // attached.
    if (GameObject* dim = engine::UILayout::FindObject(hudRoot, "StageNotice/Dim")) {
        dim->AddComponent<StageNoticeButton>()->m_Runner = runner.get();
    }

    // The save-failure notice is the notice popup's.
    SaveNotice::Install([](const std::string& text) {
        // The popup is looked up at the time of the failure, and without one the message is
        // dropped. The text and popup_index are set before the push, so that the popup pushed is
        // this notice.
        Popup_Manager* stack = Popup_Manager::INSTANCE();
        NoticePop* notice = stack->Popup<NoticePop>(NoticePop::Index);
        if (notice == nullptr) return;
        notice->notice_setting(text, nullptr, nullptr);
        stack->popup_index = NoticePop::Index;
        stack->Popup_Push();
    });

    // Advertisements, analytics, the native bridge, share and social.
    PlatformServices::Build();
    // The shop, the store and the rewards, joined to the map, the popups and the ads.
    Economy::Build();
}

void GameScene::BuildPopups() {
    GameObject* root = GameObject::Create("Popup_Manager");
    engine::UILayout::Apply(kPopupRootLayout, root);
    // Popups made later take the stack's layer.
    root->SetLayer(UILayer);
    popups = root->AddComponent<Popup_Manager>();
    // The flag tells the stack whether this is the full scene. For stage play only the goal popup
    // is fetched below, and continueOffer and pausePop stay unset, so code that uses them has to
    // allow for null.
    popups->Build(m_Extent == Extent::Full);
    missionPop = popups->Popup<MissionPop>(kPopupMission);
    if (m_Extent == Extent::Full) {
        continueOffer = popups->Popup<GameContinuePop>(kPopupContinue);
        pausePop = popups->Popup<PausePop>(kPopupPause);
    }
    // Covers the layout and the popups that exist by now. Anything left on another layer would be
    // drawn by the match camera instead of the UI camera.
    SetLayerRecursively(root, UILayer);
    // A quit from the pause popup tells the world map how the stage was left.
    PausePop::QuitFlags = [](bool newStageClear) {
        // Leaving after a new clear sets two flags and does not touch nextplaychk; leaving without
        // one only clears nextplaychk.
        StageItemManager* stages = StageItemManager::Instance();
        if (newStageClear) {
            stages->playExitchk = true;
            stages->StageClearExit = true;
        } else {
            stages->nextplaychk = false;
        }
    };
    // The goal popup's extra moves come from a rewarded video.
    MissionPop::ShowRewardedVideo = [](std::function<void(bool)> done) {
        // AdManager is looked up when the video is asked for and not stored here, because
        // BuildParts sets up the platform services only after the popups.
        if (AdManager* ads = AdManager::Instance) {
            ads->Ad_Show(std::move(done), nullptr, FB_EVENT_NAME::NONE, FB_EVENT_PARAM_NAME::NONE, "AddMoveAD");
        }
    };
}

void GameScene::BuildScreens() {
    // The screen roots in GAMESTATE order: the title, the world map, the stage's HUD, the
    // port. A layer above that builds its own screen replaces its entry here. A scene for
    // stage play makes the three beside the HUD when the game first leaves the HUD; the
    // stage list's records are read from the save all the same.
    if (m_Extent == Extent::Full) {
        BuildOtherScreens();
    } else {
        UI_WorldMap::ReadStageList();
        game->m_MakeDeferredScreens = [scene = engine::Ref<GameScene>(this)] {
            // The reference is tested in case the scene has gone by the time the game asks, and
            // the worldMap test keeps a second call from building the three screens again.
            if (scene && !scene->worldMap) scene->BuildOtherScreens();
        };
    }
    // A stage tapped on the map is played through the screen switch.
    MapFlow::Get().StartStage = [runner = engine::Ref<StageRunner>(runner)](int stage) {
        // The runner is tested at the tap, so a tap that comes when it no longer exists starts
        // nothing.
        if (runner) runner->GameStart(stage);
    };
    // The position in this list is the GAMESTATE value, so the order must not change. In a scene
    // for stage play, entries 0, 1 and 3 are null here and only the HUD's entry 2 is filled;
    // BuildOtherScreens sets the rest later.
    game->m_UIRootInfo = {engine::Ref<UI_Base>(title.get()), engine::Ref<UI_Base>(worldMap.get()),
                          engine::Ref<UI_Base>(hud.get()), engine::Ref<UI_Base>(carPort.get())};

    // The busy overlay and the debug overlay over everything.
    GameObject* overlayObject = engine::UILayout::Instantiate("UI/Loading");
    loadingOverlay = overlayObject->AddComponent<Loading>();
    loadingOverlay->root = engine::UILayout::FindObject(overlayObject, "Root");
    loadingOverlay->loading1 = engine::UILayout::FindObject(overlayObject, "Root/Circle");
    loadingOverlay->loading2 = engine::UILayout::FindObject(overlayObject, "Root/Icon");
    // Runs after the layout is complete, since the UI camera draws nothing but this layer.
    SetLayerRecursively(overlayObject, UILayer);
    GameObject* info = engine::UILayout::Instantiate("UI/TempAppInfo");
    auto* appInfo = info->AddComponent<tempAppInfo>();
    appInfo->_fps = Widget<engine::UILabel>(info, "Group/FPS");
    appInfo->loading_time = Widget<engine::UILabel>(info, "Group/LoadingTime");
    appInfo->_cpu = Widget<engine::UILabel>(info, "Group/CPU");
    appInfo->_poolcount = Widget<engine::UILabel>(info, "Group/PoolCount");
    SetLayerRecursively(info, UILayer);
    game->temp_app_info = info;
}

// Makes the title, the world map and the port, either during BuildScreens or later through
// m_MakeDeferredScreens. The title is created inactive and stays hidden until a screen switch
// shows it.
void GameScene::BuildOtherScreens() {
    GameObject* titleObject = GameObject::Create("UI_Main");
    titleObject->SetActive(false);
    title = titleObject->AddComponent<UI_Main>();
    engine::UILayout::Apply(UI_Main::Layout, titleObject);
    title->Top_Anchor = engine::UILayout::FindObject(titleObject, "Top_Anchor");
    title->Bottom_Anchor = engine::UILayout::FindObject(titleObject, "Bottom_Anchor");
    title->titleTxt = Widget<engine::UISprite>(titleObject, "Top_Anchor/Title");
    title->Progress_bar = Widget<engine::UISprite>(titleObject, "Bottom_Anchor/Progress_bar");
    title->Progress_barbg = engine::UILayout::FindObject(titleObject, "Bottom_Anchor/Progress_barbg");
    title->Porcess_txt = Widget<engine::UILabel>(titleObject, "Bottom_Anchor/Porcess_txt");
    SetLayerRecursively(titleObject, UILayer);
    // The world map, the home screen (hidden until the switch shows it).
    worldMap = UI_WorldMap::Build(nullptr, templates);
    carPort = UI_CarPort::Build(UILayer);
    // Tells the two routes apart. In a full scene the list is still empty here (size 0) and
    // BuildScreens fills it afterwards; on the deferred route it already has four entries, and the
    // three null ones are replaced in place. Entry 2, the HUD, is left alone.
    if (game->m_UIRootInfo.size() == 4) {
        game->m_UIRootInfo[0] = title.get();
        game->m_UIRootInfo[1] = worldMap.get();
        game->m_UIRootInfo[3] = carPort.get();
    }
}

void GameScene::BuildCameras() {
    GameObject* board = GameObject::Create("MatchCamera");
    board->transform()->localPosition = Vector3(0.0f, 0.0f, -10.0f);
    matchCamera = board->AddComponent<engine::Camera>();
    matchCamera->backgroundColor = Background;
    // The two masks split the layers with no overlap, so no object is drawn twice. If UILayer were
    // 5, the UI camera's mask would be 0x20 and this one would have each bit set except bit 5.
    matchCamera->cullingMask = ~(1u << UILayer);
    matchCamera->depth = 0.0f;
    GameObject* ui = GameObject::Create("UICamera");
    ui->SetLayer(UILayer);
    ui->transform()->localPosition = Vector3(0.0f, 0.0f, -10.0f);
    uiCamera = ui->AddComponent<engine::Camera>();
    uiCamera->cullingMask = 1u << UILayer;
    // The UI camera has the higher depth and draws second. Clearing nothing keeps the board's
    // picture beneath the HUD; any other setting could wipe it.
    uiCamera->clearFlags = engine::CameraClearFlags::Nothing;
    uiCamera->depth = 1.0f;
    engine::Camera::SetMain(matchCamera);
    game->MatchCamera = matchCamera.get();
    game->UICamera = uiCamera.get();
}

// Fills the HUD's fields in one pass while its root is inactive, and activates it as the last
// step. It needs the Templates object for the prefabs.
void GameScene::BuildHud() {
    GameObject* root = GameObject::Create("UI_ThreeMatch");
    root->SetLayer(UILayer);
    // Laid out while inactive: its first activation (below) makes its pools from the templates.
    root->SetActive(false);
    hud = root->AddComponent<UI_ThreeMatch>();
    hud->ThreeMatch_Obj = root;
    engine::UILayout::Apply(kHudLayout, root);

    hud->Top_Point = engine::UILayout::FindObject(root, "Top/Top_Point");
    hud->Bottom_Point = engine::UILayout::FindObject(root, "Bottom_Point");
    hud->Stage = Widget<engine::UILabel>(root, "Top/Stage");
    hud->MoveLabel = Widget<engine::UILabel>(root, "Top/MoveLabel");
    hud->StartUI_Animation(false);

    // The goal bar: four slots, or the score stage's line.
    for (int i = 0; i < 4; ++i) {
        // For i = 0 the path is "Top/GoalBar/GoalItem0". A slot the layout lacks is skipped and
        // not stored as null, so m_ListGoalItem may hold fewer than four entries, and the ones
        // after a gap move down by one.
        const std::string slotPath = "Top/GoalBar/GoalItem" + std::to_string(i);
        GameObject* slotObj = engine::UILayout::FindObject(root, slotPath);
        if (slotObj == nullptr) continue;
        auto* slot = slotObj->AddComponent<GoalItem>();
        slot->m_Sprite = Widget<engine::UISprite>(root, slotPath + "/Picture");
        slot->m_Label = Widget<engine::UILabel>(root, slotPath + "/Count");
        slot->m_Check = engine::UILayout::FindObject(root, slotPath + "/Check");
        hud->m_ListGoalItem.emplace_back(slot);
    }
    hud->m_ScoreMission = Widget<engine::UILabel>(root, "Top/GoalBar/ScoreMission");
    hud->m_ScoreClearCheck = engine::UILayout::FindObject(root, "Top/GoalBar/ScoreClearCheck");

    // The score and its gauge with the three star marks.
    hud->ScoreLabel = Widget<engine::UILabel>(root, "Top/ScoreLabel");
    hud->ScoreGauge = Widget<engine::UISprite>(root, "Top/ScoreGaugeRoot/ScoreGauge");
    // Pointers to the HUD's separate fields, so that one loop can fill them. The two arrays must
    // keep the same order: i = 0 finds "Score1_trm" for Score1_trm and its child "Star1" for
    // Star1.
    engine::Ref<GameObject>* marks[] = {&hud->Score1_trm, &hud->Score2_trm, &hud->Score3_trm};
    engine::Ref<GameObject>* stars[] = {&hud->Star1, &hud->Star2, &hud->Star3};
    for (int i = 0; i < 3; ++i) {
        const std::string mark = "Top/ScoreGaugeRoot/Score" + std::to_string(i + 1) + "_trm";
        *marks[i] = engine::UILayout::FindObject(root, mark);
        *stars[i] = engine::UILayout::FindObject(root, mark + "/Star" + std::to_string(i + 1));
    }

    // The flying goal picture.
    hud->PF_GetMissionItem = engine::UILayout::Instantiate(kFlyingGoalLayout, templates);
    // Has to stay ahead of the activation at the end of BuildHud, because it sets the booster
    // prefabs too.
    BuildHudBoosters(root);
    // The floating texts, the bonus banner, the low-moves warning and the skip button.
    hud->PF_ScoreText = engine::UILayout::Instantiate("UI/PF_ScoreText", templates);
    hud->PF_TextCombo = engine::UILayout::Instantiate("UI/PF_TextCombo", templates);
    hud->PF_TextBonus = engine::UILayout::Instantiate("UI/PF_TextBonus", templates);
    hud->PF_MoveWarning = engine::UILayout::Instantiate("UI/PF_MoveWarning", templates);
    hud->_BonusTimeSkipObj = engine::UILayout::FindObject(root, "Bottom/SkipRoot/SkipButton");
    hud->UI_Block = engine::UILayout::FindObject(root, "UI_Block");
    hud->UI_JellyMonText = engine::UILayout::FindObject(root, "UI_JellyMonText");
    hud->PF_GetStarEffect = engine::EffectTemplates::Instantiate("Effects/PF_GetStarEffect", templates);
    // The goal slots sparkle with the same star particles as the gauge.
    hud->PF_GetStarEffect2 = engine::EffectTemplates::Instantiate("Effects/PF_GetStarEffect", templates);
    hud->PF_StelePiece = engine::EffectTemplates::Instantiate("Effects/PF_StelePiece", templates);
    // Must stay last: the HUD makes its pools on this first activation, and a prefab field
    // assigned after it would come too late for them.
    root->SetActive(true);
}

// Adds the tutorial manager, lays out its overlay and links the parts by path. The overlay's
// layout has to be applied before the lookups, which search the objects it makes.
void GameScene::BuildTutorial() {
    GameObject* root = GameObject::Create("TutorialManager");
    root->SetLayer(UILayer);
    tutorial = root->AddComponent<TutorialManager>();
    engine::UILayout::Apply("UI/TutorialOverlay", root);
    tutorial->Root = engine::UILayout::FindObject(root, "Root");
    tutorial->Dim = engine::UILayout::FindObject(root, "Root/Dim");
    tutorial->Arrow = engine::UILayout::FindObject(root, "Root/Arrow");
    tutorial->Finger = engine::UILayout::FindObject(root, "Root/Finger");
    tutorial->TalkBox = engine::UILayout::FindObject(root, "Root/TalkBox");
    tutorial->TalkText = Widget<engine::UILabel>(root, "Root/TalkBox/Text");
    tutorial->Character = engine::UILayout::FindObject(root, "Root/TalkBox/Character");
    tutorial->Btn_Next = engine::UILayout::FindObject(root, "Root/TalkBox/Btn_Next");
    tutorial->Btn_Skip = engine::UILayout::FindObject(root, "Root/TalkBox/Btn_Skip");
    tutorial->PF_Mask = engine::UILayout::Instantiate("UI/PF_Mask", templates);
    // Pages and targets come from the same load and are moved into the manager, so the local copy
    // must not be used after these lines.
    TutorialData pages = TutorialData::Load();
    tutorial->List_TutoInfo = std::move(pages.pages);
    tutorial->List_Tutorial_Target = std::move(pages.targets);
}

// Fills the HUD's lists for the three booster buttons. The lists are parallel: index 0 is
// "Bottom/C_Item1" in each of them. Unlike the goal slots, a part that is not found still adds an
// entry, which keeps the indices in step.
void GameScene::BuildHudBoosters(GameObject* root) {
    for (int i = 0; i < 3; ++i) {
        const std::string button = "Bottom/C_Item" + std::to_string(i + 1);
        // The stock number; its badge below it shows and hides with it.
        hud->List_CashItemLabel.emplace_back(Widget<engine::UILabel>(root, button + "/Count"));
        hud->List_CashItemPlus.emplace_back(engine::UILayout::FindObject(root, button + "/Plus"));
        // The entry is the button's "Lock" object and not the button itself, so showing or hiding
        // it changes the lock.
        hud->List_CashItem.emplace_back(engine::UILayout::FindObject(root, button + "/Lock"));
        hud->List_CashItemUnLockEffect.emplace_back(engine::UILayout::FindObject(root, button + "/Glow"));
    }
    // In the same order as the buttons: index 0 is the hammer from stage 6, index 1 the bomb from
    // 9 and index 2 the lightning from 12. Reordering one list means reordering them all.
    hud->List_CashItemUnLock = {kHammerStage, kBombStage, kLightningStage};
    hud->PF_Cash_Hammer = engine::UILayout::Instantiate("UI/PF_Cash_Hammer", templates);
    hud->PF_Cash_Bomb = engine::UILayout::Instantiate("UI/PF_Cash_Bomb", templates);
    hud->PF_Cash_Thunder = engine::UILayout::Instantiate("UI/PF_Cash_Thunder", templates);
}
