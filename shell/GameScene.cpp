#include "shell/GameScene.h"

#include <functional>
#include <string>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/BoardDisplay.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "meta/RewardBox.h"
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
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/GameLibrary.h"
#include "shell/GameManager.h"
#include "shell/NoticeLine.h"
#include "shell/StageRunner.h"
#include "shell/stage/GameContinuePop.h"
#include "shell/stage/GoalItem.h"
#include "shell/stage/MissionPop.h"
#include "shell/stage/PausePop.h"
#include "shell/stage/StagePopup.h"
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

constexpr int kPopupContinue = 4;
constexpr int kPopupMission = 6;
constexpr int kPopupPause = 17;
constexpr const char* kHudLayout = "UI/UI_ThreeMatch";
constexpr const char* kFlyingGoalLayout = "UI/PF_GetMissionItem";
// The stages from which the hammer, the bomb and the lightning can be used.
constexpr int kHammerStage = 6;
constexpr int kBombStage = 9;
constexpr int kLightningStage = 12;

template <class T>
engine::Ref<T> Widget(GameObject* root, const std::string& path) {
    return engine::UILayout::Find<T>(root, path);
}

}  // namespace

void GameScene::SetLayerRecursively(GameObject* obj, int layer) {
    if (obj == nullptr) return;
    obj->SetLayer(layer);
    for (engine::Transform* child : obj->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

void GameScene::Build() {
    GameObject* root = GameObject::Create("GameManager");
    GameManager* game = root->AddComponent<GameManager>();
    GameScene* scene = root->AddComponent<GameScene>();
    scene->game = game;
    game->m_WorldData = DataManager::LoadWorld(0);
    scene->BuildParts();
}

GameScene* GameScene::LoadNow() {
    GameLibrary::Register();
    engine::SceneManager::LoadSceneNow(SceneName);
    GameScene* scene = Instance;
    if (scene == nullptr) engine::Log::Error(std::string("GameScene: the scene \"") + SceneName + "\" was not built");
    return scene;
}

void GameScene::BuildParts() {
    BuildCameras();
    templates = GameObject::Create("Templates");
    templates->SetActive(false);
    pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    field = GameObject::Create("GameField");
    items = GameObject::Create("ItemManager")->AddComponent<ItemManager>();
    panels = GameObject::Create("PanelManager")->AddComponent<PanelManager>();
    templatesComplete = ItemTemplates::Load(*items, templates) && PanelTemplates::Load(*panels, templates);
    effects = GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    abilities = GameObject::Create("AbilityManager")->AddComponent<AbilityManager>();
    sound = SoundManager::Instance();
    BuildHud();
    popups = Popup_Manager::INSTANCE();
    BuildStagePopups();
    GameObject* continueRoot = GameObject::Create("GameContinuePop");
    continueOffer = continueRoot->AddComponent<GameContinuePop>();
    popups->popup_list[kPopupContinue] = continueRoot;
    BuildTutorial();
    mission = GameObject::Create("MissionManager")->AddComponent<MissionManager>();
    cellTemplate = GameObject::Create("Cell", templates);
    cellTemplate->AddComponent<Board>()->HideDefaultPanel = panels->HideDefaultPanel;
    GameObject* root = GameObject::Create("MatchManager");
    rewardBox = root->AddComponent<::RewardBox>();
    match = root->AddComponent<MatchManager>();
    match->GameField = field;
    match->Board_Template = cellTemplate;
    match->RewardBox = rewardBox.get();
    pool->_FieldObj = field;
    BoardDisplay::Build(field, cellTemplate, *match, BoardDisplay::Load());
    // The runner is made last, so its first frame comes after the controller has its cells.
    runner = GameObject::Create("StageRunner")->AddComponent<StageRunner>();
    // The end-of-stage notice is part of the HUD's layout; a press on its dimmer goes on.
    GameObject* hudRoot = hud->gameObject();
    runner->m_Notice = engine::UILayout::FindObject(hudRoot, "StageNotice");
    runner->m_NoticeTitle = Widget<engine::UILabel>(hudRoot, "StageNotice/Title");
    runner->m_NoticeText = Widget<engine::UILabel>(hudRoot, "StageNotice/Score");
    runner->m_NoticeHint = Widget<engine::UILabel>(hudRoot, "StageNotice/Hint");
    if (GameObject* dim = engine::UILayout::FindObject(hudRoot, "StageNotice/Dim")) {
        dim->AddComponent<StageNoticeButton>()->m_Runner = runner.get();
    }

    // The save-failure notice: a bar across the bottom of the screen, in the HUD's layout.
    if (GameObject* notices = engine::UILayout::FindObject(hudRoot, "NoticeLine")) {
        noticeLine = notices->AddComponent<NoticeLine>();
        noticeLine->m_Line = engine::UILayout::FindObject(hudRoot, "NoticeLine/Line");
        noticeLine->m_Text = Widget<engine::UILabel>(hudRoot, "NoticeLine/Line/Text");
    }
    SaveNotice::Install([shown = engine::Ref<NoticeLine>(noticeLine)](const std::string& text) {
        if (shown) shown->Show(text);
    });

    // Advertisements, analytics, the native bridge, share and social: their notices go on
    // the notice popup's place in the stack and, until that popup is drawn, on the notice line.
    PlatformServices::Build([shown = engine::Ref<NoticeLine>(noticeLine)](const std::string& text, std::function<void()>,
                                                                          std::function<void()>) {
        Popup_Manager* stack = Popup_Manager::INSTANCE();
        stack->popup_index = AdManager::NoticePopup;
        stack->Popup_Push();
        if (shown) shown->Show(text);
    });
}

void GameScene::BuildCameras() {
    GameObject* board = GameObject::Create("MatchCamera");
    board->transform()->localPosition = Vector3(0.0f, 0.0f, -10.0f);
    matchCamera = board->AddComponent<engine::Camera>();
    matchCamera->backgroundColor = Background;
    matchCamera->cullingMask = ~(1u << UILayer);
    matchCamera->depth = 0.0f;
    GameObject* ui = GameObject::Create("UICamera");
    ui->SetLayer(UILayer);
    ui->transform()->localPosition = Vector3(0.0f, 0.0f, -10.0f);
    uiCamera = ui->AddComponent<engine::Camera>();
    uiCamera->cullingMask = 1u << UILayer;
    uiCamera->clearFlags = engine::CameraClearFlags::Nothing;
    uiCamera->depth = 1.0f;
    engine::Camera::SetMain(matchCamera);
    game->MatchCamera = matchCamera.get();
    game->UICamera = uiCamera.get();
}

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
    engine::Ref<GameObject>* marks[] = {&hud->Score1_trm, &hud->Score2_trm, &hud->Score3_trm};
    engine::Ref<GameObject>* stars[] = {&hud->Star1, &hud->Star2, &hud->Star3};
    for (int i = 0; i < 3; ++i) {
        const std::string mark = "Top/ScoreGaugeRoot/Score" + std::to_string(i + 1) + "_trm";
        *marks[i] = engine::UILayout::FindObject(root, mark);
        *stars[i] = engine::UILayout::FindObject(root, mark + "/Star" + std::to_string(i + 1));
    }

    // The flying goal picture.
    hud->PF_GetMissionItem = engine::UILayout::Instantiate(kFlyingGoalLayout, templates);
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
    root->SetActive(true);
}

void GameScene::BuildStagePopups() {
    popups->gameObject()->AddComponent<StagePopupHost>();
    GameObject* missionRoot = GameObject::Create("MissionPop");
    missionRoot->SetLayer(UILayer);
    missionPop = missionRoot->AddComponent<MissionPop>();
    engine::UILayout::Apply("UI/MissionPop", missionRoot);
    missionRoot->SetActive(false);
    missionPop->title = Widget<engine::UILabel>(missionRoot, "Frame/Title");
    missionPop->missiontxt = Widget<engine::UILabel>(missionRoot, "Frame/MissionText");
    missionPop->missionscore = Widget<engine::UILabel>(missionRoot, "Frame/Score");
    missionPop->m_Frame = engine::UILayout::FindObject(missionRoot, "Frame");
    for (int k = 0; k < 4; ++k) {
        const std::string row = "Frame/Rows/Row" + std::to_string(k);
        GameObject* rowObj = engine::UILayout::FindObject(missionRoot, row);
        if (rowObj == nullptr) continue;
        auto* menu = rowObj->AddComponent<MissionMenu>();
        for (int i = 0; i <= k; ++i) menu->miconlist.emplace_back(engine::UILayout::FindObject(missionRoot, row + "/Icon" + std::to_string(i)));
        missionPop->missionmenu.emplace_back(menu);
    }
    missionPop->_AdObj = engine::UILayout::FindObject(missionRoot, "Frame/Ad");
    missionPop->preparAdButton = Widget<engine::UIButton>(missionRoot, "Frame/Ad/Button");
    popups->popup_list[kPopupMission] = missionRoot;

    GameObject* pauseRoot = GameObject::Create("PausePop");
    pauseRoot->SetLayer(UILayer);
    pausePop = pauseRoot->AddComponent<PausePop>();
    engine::UILayout::Apply("UI/PausePop", pauseRoot);
    pauseRoot->SetActive(false);
    pausePop->title = Widget<engine::UILabel>(pauseRoot, "Frame/Title");
    pausePop->resume = Widget<engine::UILabel>(pauseRoot, "Frame/Resume/Text");
    pausePop->gameinfo = Widget<engine::UILabel>(pauseRoot, "Frame/Retry/Text");
    pausePop->quit = Widget<engine::UILabel>(pauseRoot, "Frame/Quit/Text");
    pausePop->effect_off = Widget<engine::UISprite>(pauseRoot, "Frame/Effect/Icon");
    pausePop->bgsound_off = Widget<engine::UISprite>(pauseRoot, "Frame/Music/Icon");
    popups->popup_list[kPopupPause] = pauseRoot;
    // Until the world map exists, leaving a stage plays it again from its start, as a retry does.
    PausePop::OnRetry = [scene = engine::Ref<GameScene>(this)] {
        if (scene && scene->runner) scene->runner->GameStart(scene->runner->Stage());
    };
    PausePop::OnQuit = PausePop::OnRetry;
}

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
    TutorialData pages = TutorialData::Load();
    tutorial->List_TutoInfo = std::move(pages.pages);
    tutorial->List_Tutorial_Target = std::move(pages.targets);
}

void GameScene::BuildHudBoosters(GameObject* root) {
    for (int i = 0; i < 3; ++i) {
        const std::string button = "Bottom/C_Item" + std::to_string(i + 1);
        // The stock number; its badge below it shows and hides with it.
        hud->List_CashItemLabel.emplace_back(Widget<engine::UILabel>(root, button + "/Count"));
        hud->List_CashItemPlus.emplace_back(engine::UILayout::FindObject(root, button + "/Plus"));
        hud->List_CashItem.emplace_back(engine::UILayout::FindObject(root, button + "/Lock"));
        hud->List_CashItemUnLockEffect.emplace_back(engine::UILayout::FindObject(root, button + "/Glow"));
    }
    hud->List_CashItemUnLock = {kHammerStage, kBombStage, kLightningStage};
    hud->PF_Cash_Hammer = engine::UILayout::Instantiate("UI/PF_Cash_Hammer", templates);
    hud->PF_Cash_Bomb = engine::UILayout::Instantiate("UI/PF_Cash_Bomb", templates);
    hud->PF_Cash_Thunder = engine::UILayout::Instantiate("UI/PF_Cash_Thunder", templates);
}
