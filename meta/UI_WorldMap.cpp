/*
 * Builds the map screen and runs its entry each time it comes up. Build creates the hidden root,
 * applies the layout, binds the HUD and hands the scroll view and row templates to the stage list,
 * whose records ReadStageList then makes. Show goes through the game's state switch where it can,
 * and StartUI does the entry work: reset the popups, push a due one, refresh the counters and
 * icons, let the HUD apply the stage result, then reset the chest and the stage label. The save is
 * reached through the game root, so code here checks for its absence.
 */
#include "meta/UI_WorldMap.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "effects/objanim/AnimationManager.h"
#include "effects/objanim/WorldObjectAnimation.h"
#include "meta/StageItemManager.h"
#include "meta/StarRewardBox.h"
#include "meta/WorldMapUI.h"
#include "meta/map/MapFlow.h"
#include "meta/map/dailyrewardgoldani.h"
#include "platform/core/ParseNumber.h"
#include "platform/core/Resources.h"
#include "services/AdManager.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWrapContent.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "storage/TimeManager.h"
#include "storage/WorldData.h"

using engine::GameObject;

namespace {

GameData* Save() { return GameRoot::Instance != nullptr ? &GameRoot::Instance->m_GameData : nullptr; }

// The shipped list last worked out, with what it came from: a sweep works out the same list
// from the same folder listing and world record for every game. Each thread keeps its own.
struct ShippedMemo {
    // Tells a memo never filled from a real result that happens to match the default values, such
    // as a maximum of 0 with an empty listing.
    bool made = false;
    int maxStage = 0;
    std::vector<std::string> listing;
    WorldData::MissionTypes world;
    std::vector<bool> shipped;
};

// Whether each stage ships: the world record lists it and its stage file is packaged.
std::vector<bool> ShippedStages(int maxStage) {
    // One entry more than maxStage, so a stage number is used directly as the index; entry 0 stays
    // false. A negative maximum still gives that single entry.
    std::vector<bool> shipped(static_cast<std::size_t>(std::max(maxStage, 0)) + 1, false);
    if (GameRoot::Instance == nullptr) return shipped;
    const auto& world = GameRoot::Instance->m_WorldData.m_DicMissionType;
    const std::string folder = "Data/Stage";
    std::vector<std::string> listing = engine::Resources::List(folder);
    thread_local ShippedMemo memo;
    // The listing and the world record are compared by value, so a change in either, or in the
    // maximum, makes the list again. The listing must be read before this test, even when the memo
    // is then used.
    if (memo.made && memo.maxStage == maxStage && memo.listing == listing && memo.world == world) return memo.shipped;
    for (const std::string& path : listing) {
        const std::string name = path.substr(folder.size() + 1);
        const auto n = engine::ParseNumber<int>(name, 1, maxStage);
        // For "Data/Stage/12" the folder and slash are cut off, leaving "12". Comparing the
        // number's text with the name refuses other spellings: "012" differs from "12", so it
        // cannot mark stage 12 as shipped.
        if (n && std::to_string(*n) == name && world.contains(name)) shipped[static_cast<std::size_t>(*n)] = true;
    }
    memo = ShippedMemo{true, maxStage, std::move(listing), world, shipped};
    return shipped;
}

}  // namespace

UI_WorldMap* UI_WorldMap::Build(GameObject* parent, GameObject* templates) {
    GameObject* root = GameObject::Create("UI_WorldMap", parent);
    root->SetLayer(5);
    // Built hidden: its scenery wakes (and draws its random looks) when the map first shows.
    root->SetActive(false);
    auto* map = root->AddComponent<UI_WorldMap>();
    map->m_GameState = GAMESTATE::WorldMap;
    WorldMapUI* hud = root->AddComponent<WorldMapUI>();
    // Hidden objects wake later; the screen and its HUD are known from the start.
    Instance = map;
    WorldMapUI::instance = hud;
    engine::UILayout::Apply(Layout, root);
    map->m_Hud = hud;
    // Must follow the layout, because Bind finds the HUD's objects by their paths under root.
    hud->Bind(root);
    if (GameObject* fly = engine::UILayout::FindObject(root, "Top/GoldFly")) {
        if (auto* end = fly->GetComponent<dailyrewardgoldani>()) end->m_worldmap = hud;
    }
    if (GameObject* label = engine::UILayout::FindObject(root, "Bottom/Menu/Start/Label")) {
        map->_CurStage_Label = label->GetComponent<engine::UILabel>();
    }
    if (GameObject* chest = engine::UILayout::FindObject(root, "Right/StarReward_Sprite")) {
        map->m_StarChest = chest->GetComponent<StarRewardBox>();
    }

    Popup_Manager* popups = Popup_Manager::INSTANCE();
    // The back key over the chest popup on the map closes it: the chest is reset, nothing paid.
    popups->starChestBack = [map = engine::Ref<UI_WorldMap>(map)] {
        if (map) map->ResetStarChest();
    };

    // The start area's decorations and their driver (set up when the map first shows).
    if (GameObject* scenery = engine::UILayout::FindObject(root, "StageList/Scenery")) {
        auto* driver = scenery->AddComponent<AnimationManager>();
        driver->RandomLoop = true;
        for (WorldObjectAnimation* a : scenery->GetComponentsInChildren<WorldObjectAnimation>(true)) {
            driver->AnimationObjs.emplace_back(a);
        }
        map->m_Scenery = driver;
    }

    StageItemManager* list = StageItemManager::Instance();
    // The scroll view, content root, templates and button count are all set before ReadStageList,
    // because that call ends in the list's Init.
    list->m_Scroll = engine::UILayout::Find<engine::UIScrollView>(root, "StageList");
    list->m_ContentRoot = engine::UILayout::Find<engine::UIWrapContent>(root, "StageList/Content");
    list->ScrollContainerOrigin = engine::UILayout::Instantiate("UI/WorldMapRow", templates);
    list->PlayableStageOrigin = engine::UILayout::Instantiate("UI/WorldMapMarker", templates);
    list->BreakableStageOrigin = engine::UILayout::Instantiate("UI/WorldMapBreak", templates);
    list->StageButtonCount = 4;
    ReadStageList();
    return map;
}

void UI_WorldMap::ReadStageList() {
    StageItemManager* list = StageItemManager::Instance();
    // The stage list keeps the test after this function returns, so the vector is shared with the
    // lambda instead of being a local it refers to. Copies of the function share the one vector,
    // and a stage outside it counts as not available.
    auto shipped = std::make_shared<std::vector<bool>>(ShippedStages(list->MaxStage));
    list->StageAvailable = [shipped](int stage) {
        return stage >= 0 && stage < static_cast<int>(shipped->size()) && (*shipped)[static_cast<std::size_t>(stage)];
    };
    list->Init();
}

void UI_WorldMap::Show() {
    GameRoot* game = GameRoot::Instance;
    if (game != nullptr && game->GetGameState() != GAMESTATE::WorldMap) {
        game->SetGameState(GAMESTATE::WorldMap);
        // A switch that succeeded has already run StartUI, so going on would run the entry twice.
        // If the state did not change, the map shows itself below.
        if (game->GetGameState() == GAMESTATE::WorldMap) return;
    }
    gameObject()->SetActive(true);
    StartUI();
}

void UI_WorldMap::StartUI() {
    // The start area's scenery wakes (and draws its random looks) on the first entry.
    if (m_Scenery && !m_SceneryStarted && gameObject()->activeInHierarchy()) {
        m_SceneryStarted = true;
        m_Scenery->Setup();
        m_Scenery->OnPlay();
    }
    AdManager::ShowBanner(false);
    MapFlow& flow = MapFlow::Get();
    flow.m_specialmissionchk() = false;
    flow.m_specialmissionstart() = false;
    flow.m_adsRewardchk() = false;
    // Resets the popup stack, so it must come before the pushes below or it would drop the popup
    // just opened.
    Popup_Manager::INSTANCE()->Init();
    GameData* save = Save();
    if (save != nullptr && save->sharechk && m_Hud && m_Hud->Share_icon) m_Hud->Share_icon->SetActive(false);
    TimeManager* timers = TimeManager::Instance();
    if (!timers->timemanagerInitchk) timers->Init();
    // The daily reward goes first and alone. The closed-interstitial flag is left set in that
    // case, so the ad-free offer is considered on a later entry.
    if (flow.dailyrewardchk()) {
        flow.Popup_Push(0);
    } else {
        if (flow.add_displaychk()) {
            // An interstitial has closed: the ad-free offer may be due now.
            flow.add_displaychk() = false;
            Popup_Manager::INSTANCE()->AddFreePopSetting();
        }
        // Tested after AddFreePopSetting, so an offer that became due just now opens on this same
        // entry.
        if (flow.addfree_popupchk() && save != nullptr) {
            SecurityPlayerPrefs::SetInt("Addfreepopupcnt", save->AdsFreeDisplayCnt);
            save->AdsFreeDisplayCnt += 1;
            flow.Popup_Push(7);
        }
    }
    MyDataSetting();
    if (m_Hud) m_Hud->FreeCoinSetting();
    ResetStarChest();
    InitCurStageLabel();
}

void UI_WorldMap::ResetStarChest() {
    if (!m_StarChest) return;
    // false selects star mode, in which stars are spent. Rebinding the callbacks matters because
    // the popup is shared and answers to whichever controller bound it last.
    m_StarChest->Init(false);
    m_StarChest->ReSetCallback(false);
}

void UI_WorldMap::MyDataSetting() {
    WorldMapUI* hud = m_Hud.get();
    const GameData* save = Save();
    if (hud != nullptr && save != nullptr) {
        if (hud->MyGold) hud->MyGold->SetText(std::to_string(save->MyGold));
        if (hud->MyStar) hud->MyStar->SetText(std::to_string(save->MyStar));
    }
    if (hud != nullptr) {
        if (hud->supersaleicon) hud->supersaleicon->SetActive(TimeManager::Instance()->supersaletimechk);
        if (hud->missionicon) hud->missionicon->SetActive(false);
        // Both package icons start hidden on every refresh. One can come back below, when
        // TotalnowStage is 29 or more and at least one of the four package items is still
        // unbought.
        if (hud->package1) hud->package1->gameObject()->SetActive(false);
        if (hud->package2) hud->package2->gameObject()->SetActive(false);
    }
    StageItemManager* list = StageItemManager::Instance();
    if (hud != nullptr && save != nullptr && list->TotalnowStage > 28) {
        const bool allBought =
            save->Packageitem5buychk && save->Packageitem6buychk && save->Packageitem7buychk && save->Packageitem8buychk;
        if (!allBought) {
            const bool mission = hud->missionicon && hud->missionicon->activeSelf();
            if (hud->package1) hud->package1->gameObject()->SetActive(mission);
            if (hud->package2) hud->package2->gameObject()->SetActive(!mission);
        }
    }
    // The map music is held back in one case: nextplaychk is set while playExitchk is not.
    if (!(list->nextplaychk && !list->playExitchk)) SoundManager::Instance()->PlayBGM("intro_bgm", true, true, 1.0f);
    // Comes last, since it may start the stage result's display, which should find the counters
    // and icons already refreshed.
    if (hud != nullptr) hud->WorldmapStart();
}

void UI_WorldMap::InitCurStageLabel() {
    StageItemManager* list = StageItemManager::Instance();
    // The label names the stage after CurrentStage, capped at the last one: with 300 stages, a
    // CurrentStage of 41 shows 42, and 300 still shows 300.
    const int n = std::min(list->CurrentStage + 1, list->TotalMaxStage());
    std::string text = TableDataManager::Instance()->GetLocalizeText(503);
    const std::size_t at = text.find("{0}");
    // A text without "{0}" is shown unchanged; otherwise the first placeholder is replaced by the
    // number.
    if (at != std::string::npos) text.replace(at, 3, std::to_string(n));
    if (_CurStage_Label) _CurStage_Label->SetText(text);
}
