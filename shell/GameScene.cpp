#include "shell/GameScene.h"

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
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "shell/GameLibrary.h"
#include "shell/GameManager.h"
#include "shell/NoticeLine.h"
#include "shell/StageRunner.h"
#include "shell/stage/GameContinuePop.h"
#include "shell/stage/GoalItem.h"
#include "shell/stage/MissionPop.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/TutorialManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/DataManager.h"
#include "storage/SaveNotice.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kPopupContinue = 4;
constexpr int kPopupMission = 6;
constexpr float kScreenWidth = 7.2f;
constexpr float kScreenTop = 6.4f;
constexpr float kScreenHeight = 12.8f;
// The board's centre is 1.05 below the middle of the HUD's two anchors.
constexpr float kAnchorToCentre = 1.05f;
// The gauge's own units are the toolkit's pixels; this many world units each.
constexpr float kGaugeUnit = 0.02f;
// The notice line's middle, just above the screen's bottom edge.
constexpr float kNoticeLineY = -5.9f;

const Color kBarColor = Color::FromBytes(46, 28, 84);
const Color kBarEdge = Color::FromBytes(170, 140, 230);
const Color kCaption = Color::FromBytes(220, 205, 255);
const Color kGaugeBack = Color::FromBytes(24, 14, 46);
const Color kGaugeFill = Color::FromBytes(255, 196, 64);
const Color kStarMark = Color::FromBytes(120, 100, 160);
const Color kStarLit = Color::FromBytes(255, 226, 90);
const Color kCheck = Color::FromBytes(90, 220, 110);
const Color kOutline = Color::FromBytes(40, 20, 70);

GameObject* Child(const std::string& name, GameObject* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    return go;
}

engine::SpriteRenderer* Sprite(const std::string& name, GameObject* parent, Vector3 at, const std::string& sprite,
                               Color color, Vector3 scale, int order) {
    GameObject* go = Child(name, parent, at);
    go->transform()->localScale = scale;
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->color = color;
    sr->sortingOrder = order;
    return sr;
}

engine::TextLabel* Label(const std::string& name, GameObject* parent, Vector3 at, const std::string& text, float size,
                         Color color, bool bold) {
    GameObject* go = Child(name, parent, at);
    auto* label = go->AddComponent<engine::TextLabel>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->bold = bold;
    label->outlineColor = kOutline;
    label->outlineWidth = size * 0.08f;
    label->sortingOrder = 3;
    return label;
}

// A green tick drawn as a line, its size in world units.
GameObject* CheckMark(const std::string& name, GameObject* parent, Vector3 at, float size) {
    GameObject* go = Child(name, parent, at);
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    line->positions = {{-0.4f * size, 0.0f, 0.0f}, {-0.1f * size, -0.3f * size, 0.0f}, {0.45f * size, 0.35f * size, 0.0f}};
    line->SetWidth(0.16f * size);
    line->SetColor(kCheck);
    line->sortingOrder = 4;
    return go;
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
    GameObject* missionRoot = GameObject::Create("MissionPop");
    missionPop = missionRoot->AddComponent<MissionPop>();
    popups->popup_list[kPopupMission] = missionRoot;
    GameObject* continueRoot = GameObject::Create("GameContinuePop");
    continueOffer = continueRoot->AddComponent<GameContinuePop>();
    popups->popup_list[kPopupContinue] = continueRoot;
    tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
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
    GameObject* notice = GameObject::Create("StageNotice", hud->gameObject());
    Sprite("Dim", notice, {0.0f, 0.0f, 0.0f}, "white", Color(0.0f, 0.0f, 0.0f, 0.6f), {kScreenWidth, kScreenHeight, 1.0f}, 10);
    runner->m_NoticeTitle = Label("Title", notice, {0.0f, 0.9f, -0.1f}, "", 0.7f, kStarLit, true);
    runner->m_NoticeText = Label("Score", notice, {0.0f, 0.0f, -0.1f}, "", 0.5f, Color::white(), false);
    runner->m_NoticeHint = Label("Hint", notice, {0.0f, -0.9f, -0.1f}, "", 0.4f, kCaption, false);
    for (engine::TextLabel* l : {runner->m_NoticeTitle.get(), runner->m_NoticeText.get(), runner->m_NoticeHint.get()}) {
        l->sortingOrder = 11;
    }
    notice->AddComponent<engine::BoxCollider2D>()->size = {kScreenWidth, kScreenHeight};
    notice->AddComponent<StageNoticeButton>()->m_Runner = runner.get();
    SetLayerRecursively(notice, UILayer);
    notice->SetActive(false);
    runner->m_Notice = notice;

    // The save-failure notice: a bar across the bottom of the screen.
    noticeLine = Child("NoticeLine", hud->gameObject(), {0.0f, kNoticeLineY, -0.2f})->AddComponent<NoticeLine>();
    GameObject* line = Child("Line", noticeLine->gameObject(), {0.0f, 0.0f, 0.0f});
    Sprite("Bar", line, {0.0f, 0.0f, 0.0f}, "white", Color(0.0f, 0.0f, 0.0f, 0.75f), {kScreenWidth, 0.6f, 1.0f}, 12);
    noticeLine->m_Text = Label("Text", line, {0.0f, 0.0f, -0.1f}, "", noticeLine->m_FontSize, Color::white(), false);
    noticeLine->m_MaxWidth = kScreenWidth - 0.4f;
    noticeLine->m_Text->sortingOrder = 13;
    noticeLine->m_Line = line;
    SetLayerRecursively(noticeLine->gameObject(), UILayer);
    line->SetActive(false);
    SaveNotice::Install([shown = engine::Ref<NoticeLine>(noticeLine)](const std::string& text) {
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
    hud = root->AddComponent<UI_ThreeMatch>();
    hud->ThreeMatch_Obj = root;

    // The top bar and its lower edge.
    const float barHeight = kScreenTop - TopBarBottom;
    Sprite("TopBG", root, {0.0f, TopBarBottom + barHeight * 0.5f, 1.0f}, "white", kBarColor,
           {kScreenWidth, barHeight, 1.0f}, 0);
    Sprite("TopEdge", root, {0.0f, TopBarBottom, 0.9f}, "white", kBarEdge, {kScreenWidth, 0.05f, 1.0f}, 1);

    // The anchors the board placement reads: the board's centre lands at BoardCentreY.
    const float middle = BoardCentreY + kAnchorToCentre;
    hud->Top_Point = Child("Top_Point", root, {0.0f, TopBarBottom, 0.0f});
    hud->Bottom_Point = Child("Bottom_Point", root, {0.0f, 2.0f * middle - TopBarBottom, 0.0f});

    // Stage on the left, moves on the right.
    Label("StageCaption", root, {-2.75f, 6.0f, 0.0f}, "STAGE", 0.26f, kCaption, true);
    hud->Stage = Label("Stage", root, {-2.75f, 5.45f, 0.0f}, "", 0.62f, Color::white(), true);
    Label("MoveCaption", root, {2.75f, 6.0f, 0.0f}, "MOVES", 0.26f, kCaption, true);
    hud->MoveLabel = Label("MoveLabel", root, {2.75f, 5.42f, 0.0f}, "", 0.75f, Color::white(), true);
    hud->StartUI_Animation(false);

    // The goal bar between them: four slots, or the score stage's line.
    GameObject* goalBar = Child("GoalBar", root, {0.0f, 5.55f, 0.0f});
    for (int i = 0; i < 4; ++i) {
        GameObject* slotObj = Child("GoalItem" + std::to_string(i), goalBar, {0.0f, 0.0f, 0.0f});
        auto* slot = slotObj->AddComponent<GoalItem>();
        slot->m_Sprite = Sprite("Picture", slotObj, {0.0f, 0.12f, 0.0f}, "white", Color::white(), {0.8f, 0.8f, 1.0f}, 2);
        slot->m_Label = Label("Count", slotObj, {0.0f, -0.42f, -0.1f}, "", 0.36f, Color::white(), true);
        slot->m_Check = CheckMark("Check", slotObj, {0.05f, -0.4f, -0.1f}, 0.4f);
        slotObj->SetActive(false);
        hud->m_ListGoalItem.emplace_back(slot);
    }
    hud->m_ScoreMission = Label("ScoreMission", goalBar, {0.0f, 0.0f, 0.0f}, "", 0.46f, Color::white(), true);
    hud->m_ScoreMission->gameObject()->SetActive(false);
    hud->m_ScoreClearCheck = CheckMark("ScoreClearCheck", goalBar, {1.55f, 0.0f, -0.1f}, 0.5f);
    hud->m_ScoreClearCheck->SetActive(false);

    // The score and its gauge with the three star marks.
    Label("ScoreCaption", root, {-2.75f, 4.3f, 0.0f}, "SCORE", 0.26f, kCaption, true);
    hud->ScoreLabel = Label("ScoreLabel", root, {0.0f, 4.3f, 0.0f}, "0", 0.5f, Color::white(), true);
    GameObject* gauge = Child("ScoreGaugeRoot", root, {0.0f, 3.62f, 0.0f});
    gauge->transform()->localScale = Vector3(kGaugeUnit, kGaugeUnit, 1.0f);
    const float span = 2.0f * UI_ThreeMatch::GaugeHalfSpan;
    Sprite("GaugeBack", gauge, {0.0f, 0.0f, 0.1f}, "white", kGaugeBack, {span + 6.0f, 16.0f, 1.0f}, 1);
    hud->ScoreGauge = Sprite("ScoreGauge", gauge, {0.0f, 0.0f, 0.0f}, "white", kGaugeFill, {0.0f, 10.0f, 1.0f}, 2);
    engine::Ref<GameObject>* marks[] = {&hud->Score1_trm, &hud->Score2_trm, &hud->Score3_trm};
    engine::Ref<GameObject>* stars[] = {&hud->Star1, &hud->Star2, &hud->Star3};
    for (int i = 0; i < 3; ++i) {
        engine::SpriteRenderer* mark = Sprite("Score" + std::to_string(i + 1) + "_trm", gauge,
                                              {hud->star3_Pos_x + 4.0f, 0.0f, -0.1f}, "white", kStarMark,
                                              {14.0f, 14.0f, 1.0f}, 3);
        mark->transform()->localEulerAngles = Vector3(0.0f, 0.0f, 45.0f);
        *marks[i] = mark->gameObject();
        engine::SpriteRenderer* star = Sprite("Star" + std::to_string(i + 1), mark->gameObject(), {0.0f, 0.0f, -0.1f},
                                              "white", kStarLit, {1.0f, 1.0f, 1.0f}, 4);
        star->gameObject()->SetActive(false);
        *stars[i] = star->gameObject();
    }

    // The flying goal picture.
    GameObject* flying = GameObject::Create("PF_GetMissionItem", templates);
    Sprite("Picture", flying, {0.0f, 0.0f, 0.0f}, "white", Color::white(), {0.8f, 0.8f, 1.0f}, 5);
    SetLayerRecursively(flying, UILayer);
    hud->PF_GetMissionItem = flying;

    SetLayerRecursively(root, UILayer);
}
