// One stage button of the world map: background (locked or open), number, goal icon, three
// stars, the gate's star count and the blinking highlight of the newest stage. It shows a
// record of the stage list (ScrollStageItemData) and follows the record's change event; a
// press raises OnStageSeleceted with the record, which the stage list turns into a start.
//
// Its parts are the children of the button's layout (data/UI/WorldMapRow.json): "BG",
// "VisibleBG", "Type", "Number", "Stars/StarBG0..2", "Stars/Star0..2", "GateWay",
// "GateWay/Need", "GoldBox", "GoldBoxOpen"; each may be missing.
#pragma once
#include <array>
#include <string>

#include "meta/map/ScrollStageItemData.h"
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class ScrollStageItem : public engine::Component {
public:
    ScrollStageItemData* Data = nullptr;
    int acquiredStar = 0;
    engine::Ref<engine::GameObject> BGRoot;
    engine::Ref<engine::GameObject> VisibleBG;
    engine::Ref<engine::UISprite> StageBG;
    engine::Ref<engine::UISprite> StageTypeSprite;
    engine::Ref<engine::UILabel> stageNumberLabel;
    std::array<engine::Ref<engine::UISprite>, 3> star;
    std::array<engine::Ref<engine::UISprite>, 3> StarBG;
    engine::Ref<engine::GameObject> GateWay;
    engine::Ref<engine::UILabel> GateWayNeed;
    engine::Ref<engine::GameObject> closeGoldboxInstance;
    engine::Ref<engine::GameObject> openGoldboxInstance;
    engine::Event<ScrollStageItemData*> OnStageSeleceted;
    int m_nowStar = 0;
    // Half-period of the highlight blink.
    float visibleTime = 0.75f;

    ScrollStageItem() = default;
    // A clone shows no record and listens to nothing.
    ScrollStageItem(const ScrollStageItem& o);

    void Initialize(ScrollStageItemData* data);
    // Lets go of the record (the stage list is about to free its records).
    void Release();
    void StageSelect();
    void PlaySelectVisible();
    void StopSelectVisible();
    bool IsHighlighting() const { return m_Highlighting; }
    void OnStageDataUpdated(ChangeFlag type, bool isQuietly);

    void StageBGSetting(StageClearState state);
    void StageTypeSetting(const std::string& iconName);
    void GoldBoxSetting(bool hasGoldBox);
    void StageNumberSetting(int stageNumber);
    void StageStarSetting(StageClearState state, int cnt);
    void GateWaySetting(int needStar);
    void DirachiveStarSetting(int cnt);
    // The stars up to cnt appear one by one, 0.3 s apart, with touch input locked meanwhile.
    engine::Co AquiredStarSetting(int cnt);
    engine::Co StarDisplay();

    // The record's 0-based stage index (-1 without one) and its gate stars.
    int StageNumber() const { return Data != nullptr ? Data->StageIndex() : -1; }
    int NeedStar() const { return Data != nullptr ? Data->NeedStar() : 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Resolve();
    void Unlisten();
    engine::Co Co_Highlight();

    bool m_Resolved = false;
    bool m_Initialized = false;
    bool m_Highlighting = false;
    float m_VisibleTimer = 0.0f;
    int m_Listener = 0;
    engine::CoHandle m_HighlightRun;
};
