// The world map's stage list and progress holder. It keeps one record per stage
// (ScrollStageItemData), knows the newest playable stage, starts a stage when its button is
// tapped, and applies a clear when the player comes back from a stage: the played stage
// turns completed with its stars, the next one opens, the progress is stored, and the next
// stage starts at once or waits on the map. It also owns the scroll position of the stage
// list: it jumps or springs to a stage, snaps a slowing fling to a row, and reports every
// frame whether the newest stage is far out of view.
//
// It lives for the whole run: Instance gives the one in the scene, else one made on first
// use on an object kept across scene loads. The scene values (scroll view, recycled rows,
// templates, StageButtonCount, MaxStage) are set by the map's builder before Init.
//
// Stages beyond the last one shipped (StageAvailable false) show as "not available": their
// records stay Inaccessible and a tap on them does nothing, whatever the progress says.
//
// Decisions of this build:
// - A clear of the last stage moves TotalnowStage to MaxStage and stores it, but never
//   opens, highlights or scrolls to a record beyond the list.
// - Gates (the gate table's rows) stand on the map: a record's NeedStar is its gate's stars.
//   Opening a stage behind a gate asks GateWayChk; a closed gate keeps the stage shut and
//   opens the gate popup (also when its locked button is tapped). Entering the map with
//   enough stars by then opens it quietly; a gold unlock opens it when the popup closes.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "meta/map/ScrollStageItemData.h"
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "storage/Enums.h"

namespace engine {
class UIScrollView;
class UISpringPanel;
class UIWrapContent;
}  // namespace engine
class ScrollStageItem;
class ScrollStageItemContainer;
class BreakableStage;

class StageItemManager : public engine::Component {
public:
    static StageItemManager* Instance();

    // Rows that exist whatever the number of stages.
    static constexpr int RowCount = 7;
    // The out-of-view distance (UI units) from which the newest stage counts as far away.
    static constexpr float FarAwayDistance = 420.0f;

    // --- scene values ------------------------------------------------------------------------
    engine::Ref<engine::UIWrapContent> m_ContentRoot;
    engine::Ref<engine::UIScrollView> m_Scroll;
    float SnapMinimumMagnitude = 600.0f;
    engine::Ref<engine::GameObject> ScrollContainerOrigin;
    engine::Ref<engine::GameObject> PlayableStageOrigin;
    engine::Ref<engine::GameObject> BreakableStageOrigin;
    int StageButtonCount = 4;
    int MaxStage = 292;
    int CurrentPart = 0;
    int LastGettedGold = 0;
    std::string _Maxdiablegameobj;
    // Whether stage n (1-based) ships; by default every stage of the world record does.
    std::function<bool(int)> StageAvailable;

    // --- state ---------------------------------------------------------------------------------
    int nowplaystage = 0;
    std::int32_t CurrentStage = 0;
    int TotalnowStage = 0;
    std::vector<engine::Ref<ScrollStageItem>> GoldBoxStageList;
    std::vector<engine::Ref<ScrollStageItem>> GateWayStageList;
    std::vector<engine::Ref<ScrollStageItem>> TotalStageList;
    std::vector<std::unique_ptr<ScrollStageItemData>> StageDataList;
    bool stagestarchange = false;
    int rewardstar = 0;
    bool playExitchk = false;
    bool StageClearExit = false;
    bool isQuietlyExit = false;
    bool nextplaychk = false;
    bool goldboxchk = false;
    int m_NeedStar = 0;
    engine::Ref<engine::GameObject> PlayableStageContainer;
    engine::Ref<engine::GameObject> PlayableStageInstance;
    engine::Ref<BreakableStage> BreakableStageInstance;
    // Raised every frame while it has listeners: true when the newest stage is out of view.
    engine::Event<bool> OnTotalNowStageVisible;
    std::vector<engine::Ref<ScrollStageItemContainer>> StageItemContainers;

    StageItemManager() = default;
    StageItemManager(const StageItemManager&) = delete;

    int TotalMaxStage() const { return MaxStage; }
    bool isLastStage() const { return TotalnowStage >= MaxStage - 1; }
    int NeedStar() const { return m_NeedStar; }

    void Init();
    void OnClickStageItem(ScrollStageItemData* item);
    void StartCurLevelStage();
    void NextStagePlay();
    void StageStarSetting(int cnt);
    void NextStageDataUpdate();
    void DirNextStage();
    bool CheckLastStageItem() { return isLastStage(); }
    void PlayCurrentSelectStageItem();
    void StopCurrentSelectStageItem();
    StageClearState GetStageClearState(int stageIdx) const;
    ScrollStageItem* FindStageItemByData(const ScrollStageItemData* data) const;
    static std::string GetStageTypeString(MissionType type);
    void ScrollToStage(int stage, bool isSmooth);
    void ScrollToTotalNowStage() { ScrollToStage(TotalnowStage, true); }
    void OnMoved(float magnitude);
    void OnStopMove() {}
    void PlayalbeStageSet(engine::GameObject* root);
    void PlayableStageRelease(engine::GameObject* rootKey);
    // The gate before the next stage lets the player on (stars, gold paid, or no gate
    // there); when it does not, the gate popup opens.
    bool GateWayChk();
    // Opens a stage a gate held back once the stars suffice (map entry).
    void OpenGateIfEarned();
    // The gate before the next stage was paid for with gold.
    void GateUnlocked() { m_GateUnlockedFor = TotalnowStage + 1; }
    // The newest stage is cleared and a closed gate holds the next one back.
    bool HeldAtGate() const;
    // The gate before the next stage (if any) lets the player on now; no popup.
    bool GateOpenNow() const;
    void BreakableStageSet(engine::GameObject* root, std::function<void()> onComplete);

    // Rows (the recycled-row container's fill request and its cache).
    void StageItemSetting();
    void OnInitailizeItem(engine::GameObject* go, int wrapIndex, int realIndex);
    ScrollStageItemContainer* GetCachedComponent(engine::GameObject* obj);

    // Scroll geometry (local y of the scroll view).
    void ScrollInitialize();
    float GetSnapPosition(float p) const;
    void SnapScroll();
    float ScrollMinPosition() const { return m_ScrollMinPosition; }
    float ScrollMaxPosition() const { return m_ScrollMaxPosition; }
    // The row offset of a stage: its row times the row pitch.
    float RowOffset(int stage) const;

    // The stage (1-based) may be played: it ships.
    bool IsAvailable(int stage) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ClearAll();
    void StageDataSetting();
    std::string IconOfStage(int stage) const;
    engine::Co Co_CatchUpRows();

    bool m_isScrollingInitialized = false;
    float m_ScrollPanelHeight = 0.0f;
    float m_ScrollMaxPosition = 0.0f;
    float m_ScrollMinPosition = 0.0f;
    engine::Ref<engine::UISpringPanel> m_ScrollSpring;
    std::map<const engine::GameObject*, engine::Ref<ScrollStageItemContainer>> CachedComponent;
    int m_MovedListener = 0;
    int m_StopListener = 0;
    int m_FillListener = 0;
    engine::Ref<engine::UIScrollView> m_Subscribed;
    engine::Ref<engine::UIWrapContent> m_SubscribedRows;
    int m_GateUnlockedFor = -1;
};
