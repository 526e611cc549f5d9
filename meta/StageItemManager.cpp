/*
 * Keeps one record for each stage and shows those records on a few rows of buttons that are reused
 * while the list scrolls. Init clears the old list, builds the records, then the rows, then
 * scrolls to the newest stage; each step needs the one before it. A click starts a stage through
 * MapFlow, and StageStarSetting or DirNextStage later stores its stars and may open the next
 * stage, subject to its gate. Records count stages from 0, while the tables, IsAvailable and
 * GameStart count from 1, hence the many + 1. TotalnowStage is the newest open index and equals
 * MaxStage once the last stage is cleared.
 */
#include "meta/StageItemManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "meta/map/BreakableStage.h"
#include "meta/map/MapFlow.h"
#include "meta/map/ScrollStageItem.h"
#include "meta/map/ScrollStageItemContainer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISpringPanel.h"
#include "platform/ui/UIWrapContent.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/SoundManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Null while there is no GameRoot, so callers test the result.
GameData* Save() { return GameRoot::Instance != nullptr ? &GameRoot::Instance->m_GameData : nullptr; }

void PlayEffect(const char* clip) { SoundManager::Instance()->PlayEffect(clip, false, 1.0f); }

}  // namespace

// Returns the registered manager, else adopts the single one found, else makes one that outlives
// scene changes.
StageItemManager* StageItemManager::Instance() {
    using Slot = engine::SingletonSlot<StageItemManager>;
    if (StageItemManager* found = Slot::Get()) return found;
    std::vector<StageItemManager*> all = engine::FindObjectsOfType<StageItemManager>(true);
    if (all.size() == 1) {
        all.front()->gameObject()->SetName("StageItemManager");
        Slot::Set(all.front());
        return all.front();
    }
    if (all.size() > 1) {
        engine::Log::Error("Multiple Manager Found. Destory All.");
        // With two or more found, none is kept; the code goes on to make a new one.
        for (StageItemManager* m : all) GameObject::Destroy(m->gameObject());
    }
    GameObject* go = GameObject::Create("StageItemManager");
    engine::SceneManager::DontDestroyOnLoad(go);
    auto* made = go->AddComponent<StageItemManager>();
    Slot::Set(made);
    return made;
}

void StageItemManager::Awake() {
    // The first manager to wake takes the slot; a later one does not replace it.
    if (engine::SingletonSlot<StageItemManager>::Get() == nullptr) engine::SingletonSlot<StageItemManager>::Set(this);
}

void StageItemManager::OnDestroy() {
    // The buttons hold plain pointers to records this object owns, so they are released before the
    // records go.
    for (auto& button : TotalStageList) {
        if (button) button->Release();
    }
    engine::SingletonSlot<StageItemManager>::Clear(this);
}

// Takes the stage number counted from 1. With no StageAvailable function set, every number from 1
// to MaxStage counts as available.
bool StageItemManager::IsAvailable(int stage) const {
    if (stage < 1 || stage > MaxStage) return false;
    return !StageAvailable || StageAvailable(stage);
}

// ---- Init and the records ---------------------------------------------------------------------

void StageItemManager::Init() {
    // Stops a spring left from earlier use from pulling the new list away from its place.
    if (m_ScrollSpring) m_ScrollSpring->SetEnabled(false);
    ClearAll();
    // Made once and kept over later calls of Init, because ClearAll takes the marker out of its
    // row before the row is destroyed.
    if (!PlayableStageInstance && PlayableStageOrigin) {
        PlayableStageInstance = GameObject::Instantiate(PlayableStageOrigin.get(), gameObject(), false);
    }
    if (!BreakableStageInstance && BreakableStageOrigin) {
        GameObject* go = GameObject::Instantiate(BreakableStageOrigin.get(), gameObject(), false);
        BreakableStageInstance = go->GetComponent<BreakableStage>();
    }
    // Makes the next scroll measure the panel and the list again.
    m_isScrollingInitialized = false;
    stagestarchange = false;
    playExitchk = false;
    StageClearExit = false;
    const GameData* save = Save();
    CurrentStage = save != nullptr ? save->CurrentStage : 0;
    // MaxStage itself is a valid value and means that every stage is cleared, so the range has one
    // value more than there are records.
    if (CurrentStage < 0 || CurrentStage > MaxStage) {
        engine::Log::Warning("StageItemManager: stored stage " + std::to_string(CurrentStage) + " is outside 0.." +
                             std::to_string(MaxStage) + "; shown as " + std::to_string(std::clamp(CurrentStage, 0, MaxStage)));
        CurrentStage = std::clamp(CurrentStage, 0, MaxStage);
    }
    TotalnowStage = CurrentStage;
    StageDataSetting();
    StageItemSetting();
    ScrollToStage(TotalnowStage, false);
}

void StageItemManager::ClearAll() {
    // The listeners are removed from the objects they were added to, which are remembered apart
    // from m_Scroll and m_ContentRoot in case those now point elsewhere.
    if (m_Subscribed) {
        m_Subscribed->onCustomMomentumMove.Remove(m_MovedListener);
        m_Subscribed->onStoppedMoving.Remove(m_StopListener);
    }
    if (m_SubscribedRows) m_SubscribedRows->onInitializeItem.Remove(m_FillListener);
    m_Subscribed = nullptr;
    m_SubscribedRows = nullptr;
    m_MovedListener = m_StopListener = m_FillListener = 0;
    // The marker may sit under a button of a row, so it is moved back here first; otherwise it
    // would be destroyed with that row.
    if (PlayableStageInstance) {
        PlayableStageInstance->transform()->SetParent(transform(), false);
        PlayableStageInstance->SetActive(false);
    }
    PlayableStageContainer = nullptr;
    for (auto& button : TotalStageList) {
        if (button) button->Release();
    }
    for (auto& row : StageItemContainers) {
        if (!row) continue;
        // Out of the recycled rows at once; the object goes at the end of the frame.
        row->gameObject()->SetActive(false);
        row->transform()->SetParent(nullptr, false);
        GameObject::Destroy(row->gameObject());
    }
    // The records are freed only after the loop above has released the buttons that point at them.
    TotalStageList.clear();
    StageItemContainers.clear();
    GateWayStageList.clear();
    GoldBoxStageList.clear();
    StageDataList.clear();
    CachedComponent.clear();
}

std::string StageItemManager::GetStageTypeString(MissionType type) {
    switch (type) {
        case MissionType::OrderN:
        case MissionType::OrderS: return "button0";
        case MissionType::Wafer: return "button1";
        case MissionType::Food: return "button2";
        case MissionType::Bear: return "button3";
        case MissionType::IceCream: return "button4";
        case MissionType::Jam: return "button5";
        case MissionType::Stele: return "button6";
        default: return "";
    }
}

std::string StageItemManager::IconOfStage(int stage) const {
    if (GameRoot::Instance == nullptr) return "";
    const auto& types = GameRoot::Instance->m_WorldData.m_DicMissionType;
    // The world record is keyed by the stage number as decimal text, so stage 12 is looked up as
    // "12".
    const auto it = types.find(std::to_string(stage));
    // A stage the world record does not list shows no goal icon.
    return it != types.end() ? GetStageTypeString(it->second) : "";
}

void StageItemManager::StageDataSetting() {
    GameData* save = Save();
    const TableDataManager* tables = TableDataManager::Instance();
    // A negative MaxStage would turn into a huge size in the cast, so it is raised to 0.
    StageDataList.reserve(static_cast<std::size_t>(std::max(MaxStage, 0)));
    for (int i = 0; i < MaxStage; ++i) {
        auto record = std::make_unique<ScrollStageItemData>();
        record->SetStageIndex(i);
        // There is no break, so if two gate rows name the same stage, the later one counts. For
        // gold boxes below, the first matching row counts.
        for (const GateWay& gate : tables->m_GateWay) {
            if (gate.stage == i + 1) record->SetNeedStar(gate.needstar);
        }
        std::string icon;
        const bool available = IsAvailable(i + 1);
        // Gold boxes appear only from the newest stage on, so stages already passed do not offer
        // one.
        if (i >= TotalnowStage) {
            for (const GoldBoxStage& row : tables->m_GoldBoxStage) {
                if (row.stage == i + 1 && record->AcquiredStar() == 0) {
                    record->SetHasGoldBox(true);
                    record->SetRewardGold(row.gold);
                    break;
                }
            }
        }
        // With TotalnowStage 5, records 0 to 5 (stages 1 to 6) are playable if available, and
        // those with a saved star count become completed. Anything else stays shut and has no goal
        // icon.
        if (i <= TotalnowStage && available) {
            record->SetClearState(StageClearState::Playable);
            icon = IconOfStage(i + 1);
            const int best = save != nullptr ? save->GetBestStarCount(i + 1) : 0;
            if (best > 0) {
                record->SetClearState(StageClearState::Completed);
                record->SetAcquiredStar(std::min(best, 3));
            }
        } else {
            record->SetClearState(StageClearState::Inaccessible);
        }
        record->SetMissionTypeSpriteName(icon);
        record->InitEvent();
        StageDataList.push_back(std::move(record));
    }
}

StageClearState StageItemManager::GetStageClearState(int stageIdx) const {
    // An index outside the list is reported as inaccessible, so callers may ask about a neighbour
    // without checking the range.
    if (stageIdx < 0 || stageIdx >= static_cast<int>(StageDataList.size())) return StageClearState::Inaccessible;
    return StageDataList[static_cast<std::size_t>(stageIdx)]->ClearState();
}

// Returns null when no row currently carries the stage, which is normal for stages scrolled far
// away. A visible button wins over a hidden one with the same index.
ScrollStageItem* StageItemManager::FindStageItemByData(const ScrollStageItemData* data) const {
    if (data == nullptr) return nullptr;
    ScrollStageItem* hidden = nullptr;
    for (const auto& button : TotalStageList) {
        if (!button || button->Data == nullptr || button->Data->StageIndex() != data->StageIndex()) continue;
        // A hidden button past the end may still point at a record another button shows.
        if (button->gameObject()->activeInHierarchy()) return button.get();
        if (hidden == nullptr) hidden = button.get();
    }
    return hidden;
}

// ---- stage entry and the clear ----------------------------------------------------------------

void StageItemManager::OnClickStageItem(ScrollStageItemData* item) {
    MapFlow& flow = MapFlow::Get();
    // On the last stage the flag is cleared first, so it cannot make the next line swallow the
    // click.
    if (isLastStage()) flow.newstageclear() = false;
    if (flow.newstageclear() || item == nullptr) return;
    if (item->StageIndex() > TotalnowStage) {
        // The locked stage behind a closed gate: the gate popup tells what it takes.
        if (item->StageIndex() == TotalnowStage + 1 && HeldAtGate()) GateWayChk();
        return;
    }
    if (!IsAvailable(item->StageIndex() + 1)) {
        engine::Log::Info("StageItemManager: stage " + std::to_string(item->StageIndex() + 1) + " is not available yet");
        return;
    }
    PlayEffect("play_click");
    StopCurrentSelectStageItem();
    flow.newstageclear() = false;
    nowplaystage = item->StageIndex();
    // Only a run of the newest stage may open the next one; replaying an older stage does not set
    // this.
    if (nowplaystage == TotalnowStage) nextplaychk = true;
    flow.m_specialmissionchk() = false;
    flow.m_specialmissionstart() = false;
    flow.GameStart(item->StageIndex() + 1);
}

void StageItemManager::StartCurLevelStage() {
    if (StageDataList.empty()) return;
    int index = CurrentStage;
    // After the last clear CurrentStage is one past the records: with 100 records, 100 becomes 99
    // and the last stage is played again.
    if (index >= static_cast<int>(StageDataList.size())) index = static_cast<int>(StageDataList.size()) - 1;
    OnClickStageItem(StageDataList[static_cast<std::size_t>(std::max(index, 0))].get());
}

void StageItemManager::NextStagePlay() {
    // Past the last stage, or a stage that does not ship yet: the player stays on the map.
    if (!IsAvailable(TotalnowStage + 1)) {
        nextplaychk = false;
        return;
    }
    nextplaychk = true;
    MapFlow& flow = MapFlow::Get();
    flow.playquitchk() = false;
    // Recorded before the start, because StageStarSetting uses it to find the record that receives
    // the stars.
    nowplaystage = TotalnowStage;
    flow.GameStart(TotalnowStage + 1);
}

void StageItemManager::StageStarSetting(int cnt) {
    // Without a valid index there is no record to give the stars to, so nothing changes, not even
    // the progress.
    if (nowplaystage < 0 || nowplaystage >= static_cast<int>(StageDataList.size())) {
        engine::Log::Warning("StageItemManager: no record for the stage just played (" + std::to_string(nowplaystage) + ")");
        return;
    }
    ScrollToStage(nowplaystage, false);
    ScrollStageItemData* r = StageDataList[static_cast<std::size_t>(nowplaystage)].get();
    r->SetClearState(StageClearState::Completed);
    r->SetAcquiredStar(std::clamp(cnt, 0, 3));
    if (r->HasGoldBox()) r->SetHasGoldBox(false);
    if (ScrollStageItem* button = FindStageItemByData(r)) button->StopSelectVisible();
    const MapFlow& flow = MapFlow::Get();
    // Progress moves on here only after a run of the newest stage, and not while the rating or
    // ad-free popup is flagged. In the other case the record still shows its new stars.
    if (nextplaychk && !flow.m_ratepopchk() && !flow.addfree_popupchk()) {
        r->InvokeEvent(!playExitchk);
        NextStageDataUpdate();
    } else {
        r->InvokeEvent(false);
    }
}

void StageItemManager::NextStageDataUpdate() {
    // The flags of the finished run are cleared on this path and on the closed-gate path too; a
    // newstageclear left set would make OnClickStageItem ignore clicks.
    if (TotalnowStage >= MaxStage) {
        // Every stage is open already: nothing further to open or store.
        MapFlow::Get().newstageclear() = false;
        nextplaychk = false;
        playExitchk = false;
        isQuietlyExit = false;
        return;
    }
    // This is more than a test: when stars are lacking, GateWayChk also pushes the gate popup.
    if (!GateWayChk()) {
        // A closed gate: the stage behind it stays shut, the player stays on the map.
        MapFlow::Get().newstageclear() = false;
        nextplaychk = false;
        playExitchk = false;
        isQuietlyExit = false;
        return;
    }
    // Both counters move together. With 100 stages, clearing index 99 takes them to 100, which has
    // no record, so the block below is skipped.
    CurrentStage += 1;
    TotalnowStage += 1;
    if (TotalnowStage < MaxStage) {
        ScrollStageItemData* n = StageDataList[static_cast<std::size_t>(TotalnowStage)].get();
        // A stage that is not available keeps its shut look, although the counters have already
        // moved to it.
        if (IsAvailable(TotalnowStage + 1)) {
            n->SetClearState(StageClearState::Playable);
            n->SetMissionTypeSpriteName(IconOfStage(TotalnowStage + 1));
        }
        n->InvokeEvent(playExitchk ? isQuietlyExit : true);
    }
    PlayEffect("5m");
    MapFlow& flow = MapFlow::Get();
    flow.newstageclear() = false;
    nextplaychk = false;
    // Progress goes to the preferences and to the game data in memory, and before NextStagePlay
    // can start a new stage.
    SecurityPlayerPrefs::SetInt("CurrenPart", CurrentPart);
    SecurityPlayerPrefs::SetInt("CurrentStage", CurrentStage);
    if (GameData* save = Save()) save->CurrentStage = CurrentStage;
    // playExitchk must be read before it is cleared below: when it is set, the stage is opened on
    // the map but not started.
    if (!playExitchk) NextStagePlay();
    flow.playquitchk() = false;
    playExitchk = false;
    isQuietlyExit = false;
    PlayCurrentSelectStageItem();
}

// Stores the result and goes straight into the next stage, taking the stars from rewardstar.
// Unlike NextStageDataUpdate it asks GateOpenNow, so a closed gate raises no popup here.
void StageItemManager::DirNextStage() {
    if (nowplaystage < 0 || nowplaystage >= static_cast<int>(StageDataList.size())) return;
    ScrollStageItemData* r = StageDataList[static_cast<std::size_t>(nowplaystage)].get();
    r->SetClearState(StageClearState::Completed);
    r->SetAcquiredStar(std::clamp(rewardstar, 0, 3));
    if (r->HasGoldBox()) r->SetHasGoldBox(false);
    // True while at least one more stage follows the newest. With 100 stages it is false at index
    // 99, where the counters still move to 100 but nothing is started.
    const bool q = TotalnowStage < MaxStage - 1;
    r->InvokeEvent(q);
    if (TotalnowStage >= MaxStage) return;
    // A closed gate keeps the next stage shut; the map shows the gate on return.
    if (HeldAtGate() && !GateOpenNow()) return;
    CurrentStage += 1;
    TotalnowStage += 1;
    SecurityPlayerPrefs::SetInt("CurrenPart", CurrentPart);
    SecurityPlayerPrefs::SetInt("CurrentStage", CurrentStage);
    if (GameData* save = Save()) save->CurrentStage = CurrentStage;
    // Relies on the played stage having been the newest: then nowplaystage + 1 equals
    // TotalnowStage as just increased.
    if (q && nowplaystage + 1 < static_cast<int>(StageDataList.size())) {
        ScrollStageItemData* n = StageDataList[static_cast<std::size_t>(nowplaystage + 1)].get();
        if (IsAvailable(TotalnowStage + 1)) {
            n->SetClearState(StageClearState::Playable);
            n->SetMissionTypeSpriteName(IconOfStage(TotalnowStage + 1));
        }
        n->InvokeEvent(true);
        NextStagePlay();
    }
}

void StageItemManager::PlayCurrentSelectStageItem() {
    // After the last clear no record is left to mark, and the marker calls do nothing.
    if (TotalnowStage >= MaxStage || TotalnowStage >= static_cast<int>(StageDataList.size())) return;
    if (ScrollStageItem* button = FindStageItemByData(StageDataList[static_cast<std::size_t>(TotalnowStage)].get())) {
        button->PlaySelectVisible();
    }
}

void StageItemManager::StopCurrentSelectStageItem() {
    if (TotalnowStage >= MaxStage || TotalnowStage >= static_cast<int>(StageDataList.size())) return;
    if (ScrollStageItem* button = FindStageItemByData(StageDataList[static_cast<std::size_t>(TotalnowStage)].get())) {
        button->StopSelectVisible();
    }
}

// There is a single marker for the whole list; it is moved under the given object, which is
// remembered as its holder.
void StageItemManager::PlayalbeStageSet(GameObject* root) {
    if (root == nullptr || !PlayableStageInstance) return;
    PlayableStageContainer = root;
    PlayableStageInstance->transform()->SetParent(root->transform(), false);
    PlayableStageInstance->SetActive(true);
}

void StageItemManager::PlayableStageRelease(GameObject* rootKey) {
    // Only the present holder may give the marker back. A recycled button that lets go late would
    // otherwise take it from the button that has it now.
    if (rootKey == nullptr || PlayableStageContainer.get() != rootKey || !PlayableStageInstance) return;
    PlayableStageInstance->transform()->SetParent(transform(), false);
    PlayableStageInstance->SetActive(false);
    PlayableStageContainer = nullptr;
}

// ---- gates and the break animation --------------------------------------------------------

bool StageItemManager::GateWayChk() {
    // Answers whether the next stage may open. It is also true when no next stage exists, so the
    // last clear is not held up.
    const int next = TotalnowStage + 1;
    if (next >= MaxStage || next >= static_cast<int>(StageDataList.size())) return true;
    // The gate of the next stage, as the buttons showing gates and the records tell it.
    int need = StageDataList[static_cast<std::size_t>(next)]->NeedStar();
    // Starts from the record's star count; a button in the gate list that carries the same stage
    // number overrides it.
    for (const auto& button : GateWayStageList) {
        if (button && button->StageNumber() == next) need = button->NeedStar();
    }
    if (need <= 0 || next == m_GateUnlockedFor) return true;
    // Stored before the popup is pushed. Reaching the number exactly is enough: a gate of 40 opens
    // with 40 stars.
    m_NeedStar = need;
    const GameData* save = Save();
    if (save != nullptr && save->MyStar >= m_NeedStar) return true;
    MapFlow::Get().Popup_Push(11);
    return false;
}

// Asks the same question as GateWayChk from the records alone, without a popup and without
// changing m_NeedStar.
bool StageItemManager::GateOpenNow() const {
    const int next = TotalnowStage + 1;
    if (next >= MaxStage || next >= static_cast<int>(StageDataList.size())) return true;
    const int need = StageDataList[static_cast<std::size_t>(next)]->NeedStar();
    const GameData* save = Save();
    return need <= 0 || next == m_GateUnlockedFor || (save != nullptr && save->MyStar >= need);
}

// Tells that the player has finished the newest stage and a shut gate lies directly ahead. It does
// not look at the stars, so callers check those themselves. A stage behind the gate that is not
// available does not count as held.
bool StageItemManager::HeldAtGate() const {
    const int next = TotalnowStage + 1;
    if (TotalnowStage < 0 || next >= MaxStage || next >= static_cast<int>(StageDataList.size())) return false;
    const ScrollStageItemData& now = *StageDataList[static_cast<std::size_t>(TotalnowStage)];
    const ScrollStageItemData& gate = *StageDataList[static_cast<std::size_t>(next)];
    return (now.ClearState() == StageClearState::Completed || TotalnowStage == nowplaystage) &&
           gate.ClearState() == StageClearState::Inaccessible && gate.NeedStar() > 0 && IsAvailable(next + 1);
}

void StageItemManager::OpenGateIfEarned() {
    if (!HeldAtGate()) return;
    const GameData* save = Save();
    const int need = StageDataList[static_cast<std::size_t>(TotalnowStage + 1)]->NeedStar();
    if (save == nullptr || save->MyStar < need) return;
    // Makes NextStageDataUpdate open the stage and stay on the map instead of starting it.
    playExitchk = true;
    isQuietlyExit = false;
    NextStageDataUpdate();
}

void StageItemManager::BreakableStageSet(GameObject* root, std::function<void()> onComplete) {
    // Without the instance the call does nothing, and onComplete is not run.
    if (!BreakableStageInstance) return;
    BreakableStageInstance->Init(root);
    BreakableStageInstance->Run(std::move(onComplete));
}

// ---- rows -------------------------------------------------------------------------------------

void StageItemManager::StageItemSetting() {
    if (!m_ContentRoot || !ScrollContainerOrigin || StageButtonCount <= 0) return;
    GameObject* content = m_ContentRoot->gameObject();
    // The list is switched off while its rows are made and switched on again once all of them are
    // in place.
    content->SetActive(false);
    if (m_Scroll) {
        m_Subscribed = m_Scroll;
        m_MovedListener = m_Scroll->onCustomMomentumMove.Add([this](float magnitude) { OnMoved(magnitude); });
        m_StopListener = m_Scroll->onStoppedMoving.Add([this] { OnStopMove(); });
    }
    m_SubscribedRows = m_ContentRoot;
    // Added before the rows are sorted, so the listener is in place for the first time they are
    // filled.
    m_FillListener = m_ContentRoot->onInitializeItem.Add(
        [this](GameObject* go, int wrapIndex, int realIndex) { OnInitailizeItem(go, wrapIndex, realIndex); });
    // Rows run downwards, so their indexes go from 0 into the negative. With 100 stages and 10
    // buttons a row the range is -10 to 0: ten full rows and one without stages, which shows the
    // prepare board. With 95 stages it ends at -9, and that row holds five.
    m_ContentRoot->minIndex = -(MaxStage / StageButtonCount);
    m_ContentRoot->maxIndex = 0;
    for (int i = 0; i < RowCount; ++i) {
        GameObject* row = GameObject::Instantiate(ScrollContainerOrigin.get(), content, true);
        row->transform()->localPosition = Vector3(0.0f, -m_ContentRoot->itemSize * static_cast<float>(i), 0.0f);
        auto* container = row->GetComponent<ScrollStageItemContainer>();
        if (container == nullptr) {
            engine::Log::Error("StageItemManager: the row template has no ScrollStageItemContainer");
            continue;
        }
        StageItemContainers.emplace_back(container);
        for (ScrollStageItem* button : container->Children()) {
            // Cleared before adding, so one click leads to one call of OnClickStageItem.
            button->OnStageSeleceted.Clear();
            button->OnStageSeleceted.Add([this](ScrollStageItemData* data) { OnClickStageItem(data); });
            TotalStageList.emplace_back(button);
        }
    }
    m_ContentRoot->SortBasedOnScrollMovement();
    content->SetActive(true);
}

ScrollStageItemContainer* StageItemManager::GetCachedComponent(GameObject* obj) {
    if (obj == nullptr) return nullptr;
    const auto it = CachedComponent.find(obj);
    // An entry whose component has gone is looked up again and overwritten.
    if (it != CachedComponent.end() && it->second) return it->second.get();
    auto* container = obj->GetComponent<ScrollStageItemContainer>();
    if (container != nullptr) CachedComponent[obj] = container;
    return container;
}

void StageItemManager::OnInitailizeItem(GameObject* go, int wrapIndex, int realIndex) {
    ScrollStageItemContainer* row = GetCachedComponent(go);
    if (row == nullptr) return;
    const int b = StageButtonCount;
    // With 10 buttons a row, row index -3 starts at record 30. With 95 records, row -9 starts at
    // 90 and n is 5; a row past the end gets 0 because of the clamp.
    const int first = std::abs(realIndex * b);
    const int n = std::clamp(static_cast<int>(StageDataList.size()) - first, 0, b);
    // The four backgrounds repeat: rows 0 to 3 use 1 to 4, and row 4 uses 1 again.
    row->SetBackGround(std::abs(realIndex) % 4 + 1);
    std::vector<ScrollStageItem*>& buttons = row->Children();
    for (int i = 0; i < static_cast<int>(buttons.size()) && i < b; ++i) {
        ScrollStageItem* button = buttons[static_cast<std::size_t>(i)];
        // Gate buttons are the ones that show a gate's stage now.
        std::erase_if(GateWayStageList, [button](const engine::Ref<ScrollStageItem>& g) { return g.get() == button; });
        if (i < n) {
            button->gameObject()->SetActive(true);
            ScrollStageItemData* data = StageDataList[static_cast<std::size_t>(first + i)].get();
            button->Initialize(data);
            // The button was just taken off the gate list, so it goes back on only if its new
            // record has a gate.
            if (data->NeedStar() > 0) GateWayStageList.emplace_back(button);
        } else {
            button->gameObject()->SetActive(false);
        }
    }
    row->SetPrepareBoard(n == 0);
}

// ---- scrolling --------------------------------------------------------------------------------

float StageItemManager::RowOffset(int stage) const {
    const float pitch = m_ContentRoot ? m_ContentRoot->itemSize : 0.0f;
    // Whole-number division gives the row: stage index 23 with 10 buttons a row lies two row
    // heights down. The lower limit of 1 avoids dividing by zero.
    return static_cast<float>(stage / std::max(StageButtonCount, 1)) * pitch;
}

void StageItemManager::ScrollInitialize() {
    // Returns without setting the flag, so the next scroll tries again.
    if (!m_Scroll || !m_ContentRoot) return;
    const engine::UIPanel* panel = m_Scroll->panel();
    const float h = panel != nullptr ? panel->clipSize.y : 0.0f;
    const float s = panel != nullptr ? panel->clipSoftness.y : 0.0f;
    const float item = m_ContentRoot->itemSize;
    m_ScrollPanelHeight = h;
    // With a panel 1000 high, rows of 400, no softness, 100 stages and 10 buttons a row, the
    // lowest position is 300 + 22 = 322 and the highest is 400 * 11 - 700 = 3700.
    m_ScrollMinPosition = (h - item) * 0.5f - s + 22.0f;
    m_ScrollMaxPosition = item * static_cast<float>(MaxStage / std::max(StageButtonCount, 1) + 1) - ((h + item) * 0.5f - s);
    m_ScrollSpring = m_Scroll->spring();
    m_isScrollingInitialized = true;
}

float StageItemManager::GetSnapPosition(float p) const {
    const float item = m_ContentRoot ? m_ContentRoot->itemSize : 0.0f;
    // Rounds down to the start of a row: 950 with rows of 400 becomes 800, and the result is 200 +
    // 800 + 30 = 1030. That position snaps to itself again, so a resting list stays put. A row
    // height of 0 skips fmod, which would give no valid number.
    const float base = item > 0.0f ? p - std::fmod(p, item) : p;
    const float y = item * 0.5f + base + 30.0f;
    // In a short list the highest position can fall below the lowest. The inner max prevents that,
    // because std::clamp needs its limits in order.
    return std::clamp(y, m_ScrollMinPosition, std::max(m_ScrollMinPosition, m_ScrollMaxPosition));
}

void StageItemManager::ScrollToStage(int stage, bool isSmooth) {
    if (!m_Scroll) return;
    if (!m_isScrollingInitialized) ScrollInitialize();
    // Never past the last row: after the last clear the newest index is MaxStage.
    stage = std::clamp(stage, 0, std::max(MaxStage - 1, 0));
    const float y = GetSnapPosition(RowOffset(stage));
    if (isSmooth) {
        // Momentum is stopped first so that it does not work against the spring.
        m_Scroll->StopMomentum();
        if (m_ScrollSpring) m_ScrollSpring->Begin(Vector3(0.0f, y, 0.0f));
        return;
    }
    m_Scroll->MoveCustom(Vector3(0.0f, y, 0.0f));
    // A jump can pass many rows at once, so the rows are wrapped again one frame later. An
    // inactive object starts no coroutine.
    if (gameObject()->activeInHierarchy()) StartCoroutine(Co_CatchUpRows());
}

engine::Co StageItemManager::Co_CatchUpRows() {
    co_await engine::NextFrame();
    // The recycled rows re-place themselves as often as it takes in one call.
    if (m_ContentRoot) m_ContentRoot->WrapContent();
}

void StageItemManager::OnMoved(float magnitude) {
    // The list coasts freely while it is fast and is drawn to a row once it has slowed below the
    // limit.
    if (magnitude < SnapMinimumMagnitude) SnapScroll();
}

void StageItemManager::SnapScroll() {
    if (!m_Scroll) return;
    if (!m_isScrollingInitialized) ScrollInitialize();
    const float y = GetSnapPosition(m_Scroll->transform()->localPosition.y);
    m_Scroll->StopMomentum();
    if (m_ScrollSpring) m_ScrollSpring->Begin(Vector3(0.0f, y, 0.0f));
}

void StageItemManager::Update() {
    // With nobody listening, the distance is not worked out at all.
    if (OnTotalNowStageVisible.empty() || !m_Scroll) return;
    if (!m_isScrollingInitialized) ScrollInitialize();
    // Pulling the list past either end is not counted as distance.
    const float y = std::clamp(m_Scroll->transform()->localPosition.y, m_ScrollMinPosition,
                               std::max(m_ScrollMinPosition, m_ScrollMaxPosition));
    // Measured from where a scroll to the newest stage puts the list, so the marker stays
    // hidden while the newest stage is in view at either end of the list.
    const float d = std::fabs(y - GetSnapPosition(RowOffset(std::min(TotalnowStage, std::max(MaxStage - 1, 0)))));
    // Sent on every frame and not only on a change, so listeners must cope with the same value
    // again and again.
    OnTotalNowStageVisible.Invoke(d >= FarAwayDistance);
}
