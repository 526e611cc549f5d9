/*
 * Shows one stage record on a button and keeps the button in step with it. Resolve finds the
 * widgets once; Initialize ties the button to a record, paints its parts and listens for changes,
 * which OnStageDataUpdated then applies part by part. Initialize can be called again with another
 * record, so Unlisten must run while Data still points to the old one. acquiredStar is the count
 * the next gain starts from and m_nowStar the count to reach. A press goes through StageSelect to
 * the listeners of OnStageSeleceted.
 */
#include "meta/map/ScrollStageItem.h"

#include <algorithm>

#include "meta/StageItemManager.h"
#include "meta/map/MapFlow.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/SoundManager.h"

using engine::GameObject;

// The record and the listener id are left out of the copy, as a listener belongs to the one button
// that added it.
ScrollStageItem::ScrollStageItem(const ScrollStageItem& o)
    : Component(o),
      BGRoot(o.BGRoot),
      VisibleBG(o.VisibleBG),
      StageBG(o.StageBG),
      StageTypeSprite(o.StageTypeSprite),
      stageNumberLabel(o.stageNumberLabel),
      star(o.star),
      StarBG(o.StarBG),
      GateWay(o.GateWay),
      GateWayNeed(o.GateWayNeed),
      closeGoldboxInstance(o.closeGoldboxInstance),
      openGoldboxInstance(o.openGoldboxInstance),
      visibleTime(o.visibleTime),
      m_Resolved(o.m_Resolved) {
}

void ScrollStageItem::Awake() { Resolve(); }

void ScrollStageItem::OnDestroy() { Unlisten(); }

void ScrollStageItem::Resolve() {
    if (m_Resolved) return;
    m_Resolved = true;
    GameObject* root = gameObject();
    if (!BGRoot) BGRoot = engine::UILayout::FindObject(root, "BG");
    if (!VisibleBG) VisibleBG = engine::UILayout::FindObject(root, "VisibleBG");
    if (!StageBG) StageBG = engine::UILayout::Find<engine::UISprite>(root, "BG");
    if (!StageTypeSprite) StageTypeSprite = engine::UILayout::Find<engine::UISprite>(root, "Type");
    if (!stageNumberLabel) stageNumberLabel = engine::UILayout::Find<engine::UILabel>(root, "Number");
    for (int k = 0; k < 3; ++k) {
        if (!star[k]) star[k] = engine::UILayout::Find<engine::UISprite>(root, "Stars/Star" + std::to_string(k));
        if (!StarBG[k]) StarBG[k] = engine::UILayout::Find<engine::UISprite>(root, "Stars/StarBG" + std::to_string(k));
    }
    if (!GateWay) GateWay = engine::UILayout::FindObject(root, "GateWay");
    if (!GateWayNeed) GateWayNeed = engine::UILayout::Find<engine::UILabel>(root, "GateWay/Need");
    if (!closeGoldboxInstance) closeGoldboxInstance = engine::UILayout::FindObject(root, "GoldBox");
    if (!openGoldboxInstance) openGoldboxInstance = engine::UILayout::FindObject(root, "GoldBoxOpen");
    if (auto* button = root->GetComponent<engine::UIButton>()) {
        // The method is bound by its name, so renaming StageSelect means changing this string too.
        engine::EventDelegate::Set(button->onClick, engine::EventDelegate(this, "StageSelect"));
    }
}

void ScrollStageItem::Unlisten() {
    // Needs the record the listener was added to; an id of 0 means none is held, so a second call
    // does nothing.
    if (Data != nullptr && m_Listener != 0) Data->OnDataUpdate.Remove(m_Listener);
    m_Listener = 0;
}

void ScrollStageItem::Release() {
    Unlisten();
    Data = nullptr;
}

void ScrollStageItem::Initialize(ScrollStageItemData* data) {
    Resolve();
    StageItemManager* list = StageItemManager::Instance();
    // Releases this button's background before the new record is read; StageBGSetting hands it
    // over again if the new stage is Playable.
    list->PlayableStageRelease(BGRoot.get());
    Unlisten();
    Data = data;
    // A null record ends here: no listener is added, and the widgets keep their last look.
    if (data == nullptr) return;
    // The record outlives a button destroyed with its screen: the listener holds it weakly.
    m_Listener = data->OnDataUpdate.Add([self = engine::Ref<ScrollStageItem>(this)](ChangeFlag type, bool isQuietly) {
        if (self) self->OnStageDataUpdated(type, isQuietly);
    });
    StageBGSetting(data->ClearState());
    StageTypeSetting(data->MissionTypeSpriteName());
    GoldBoxSetting(false);
    StageNumberSetting(data->StageIndex());
    StageStarSetting(data->ClearState(), data->AcquiredStar());
    GateWaySetting(data->ClearState() == StageClearState::Inaccessible ? data->NeedStar() : 0);
    // The first Initialize leaves the highlight off even for the current stage; later ones turn it
    // on when the index equals TotalnowStage.
    if (!m_Initialized) {
        m_Initialized = true;
        StopSelectVisible();
    } else if (data->StageIndex() == list->TotalnowStage) {
        PlaySelectVisible();
    } else {
        StopSelectVisible();
    }
}

void ScrollStageItem::StageBGSetting(StageClearState state) {
    const bool locked = state == StageClearState::Inaccessible;
    if (StageBG) StageBG->SetSpriteName(locked ? "stage_bg_01" : "stage_bg_02");
    if (state == StageClearState::Playable) StageItemManager::Instance()->PlayalbeStageSet(BGRoot.get());
    if (stageNumberLabel) {
        stageNumberLabel->SetColor(locked ? engine::Color(0.27f, 0.27f, 0.27f, 1.0f) : engine::Color(0.35f, 0.17f, 0.1f, 1.0f));
        stageNumberLabel->outlineColor = locked ? engine::Color(0.0f, 0.0f, 0.0f, 1.0f) : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
}

void ScrollStageItem::StageTypeSetting(const std::string& iconName) {
    if (!StageTypeSprite) return;
    if (iconName.empty()) {
        StageTypeSprite->gameObject()->SetActive(false);
        return;
    }
    StageTypeSprite->SetSpriteName(iconName);
    StageTypeSprite->gameObject()->SetActive(true);
}

void ScrollStageItem::GoldBoxSetting(bool) {
    if (closeGoldboxInstance) closeGoldboxInstance->SetActive(false);
    if (openGoldboxInstance) openGoldboxInstance->SetActive(false);
}

void ScrollStageItem::StageNumberSetting(int stageNumber) {
    // Indexes count from 0 and labels from 1, so index 0 shows as 1.
    if (stageNumberLabel) stageNumberLabel->SetText(std::to_string(stageNumber + 1));
}

void ScrollStageItem::StageStarSetting(StageClearState state, int cnt) {
    acquiredStar = cnt;
    for (int k = 0; k < 3; ++k) {
        if (StarBG[k]) StarBG[k]->SetSpriteName(state == StageClearState::Completed ? "star_blank_02" : "star_blank_03");
        if (star[k]) star[k]->gameObject()->SetActive(k < cnt);
    }
}

void ScrollStageItem::GateWaySetting(int needStar) {
    if (!GateWay) return;
    GateWay->SetActive(needStar > 0);
    if (GateWayNeed && needStar > 0) GateWayNeed->SetText(std::to_string(needStar));
}

// Lights the first cnt stars at once, without sound; it hides none and leaves acquiredStar as it
// was.
void ScrollStageItem::DirachiveStarSetting(int cnt) {
    m_nowStar = cnt;
    for (int k = 0; k < 3 && k < cnt; ++k) {
        if (star[k]) star[k]->gameObject()->SetActive(true);
    }
}

engine::Co ScrollStageItem::AquiredStarSetting(int cnt) {
    m_nowStar = cnt;
    co_await StarDisplay();
}

engine::Co ScrollStageItem::StarDisplay() {
    MapFlow::Get().m_isTouch() = false;
    // The old count is kept for the loop because acquiredStar is raised before it. Going from 1 to
    // 3, stars 1 and 2 light 0.3 seconds apart; with nothing gained the loop is skipped and touch
    // returns after the single frame's wait.
    const int old = acquiredStar;
    if (acquiredStar < m_nowStar) acquiredStar = m_nowStar;
    for (int k = old; k < acquiredStar && k < 3; ++k) {
        if (star[k]) star[k]->gameObject()->SetActive(true);
        SoundManager::Instance()->PlayEffect("star_c", false, 1.0f);
        co_await engine::WaitForSeconds(0.3f);
    }
    co_await engine::NextFrame();
    MapFlow::Get().m_isTouch() = true;
}

void ScrollStageItem::OnStageDataUpdated(ChangeFlag type, bool isQuietly) {
    if (Data == nullptr) return;
    if (EnumFlagsHelper::IsSet(type, ChangeFlag::ClearState)) {
        const StageClearState state = Data->ClearState();
        // A quiet change repaints for whatever state. A live one repaints for Playable and
        // Completed only, so a stage turning Inaccessible keeps its background while the gate
        // below still follows.
        if (isQuietly || state == StageClearState::Playable || state == StageClearState::Completed) StageBGSetting(state);
        GateWaySetting(state == StageClearState::Inaccessible ? Data->NeedStar() : 0);
    }
    if (EnumFlagsHelper::IsSet(type, ChangeFlag::HasGoldBox)) GoldBoxSetting(false);
    if (EnumFlagsHelper::IsSet(type, ChangeFlag::StageIndex)) StageNumberSetting(Data->StageIndex());
    if (EnumFlagsHelper::IsSet(type, ChangeFlag::MissionTypeSpriteName)) StageTypeSetting(Data->MissionTypeSpriteName());
    if (EnumFlagsHelper::IsSet(type, ChangeFlag::AcquiredStarChanged)) {
        // A quiet or unseen change repaints the whole row and can also take stars away. A button
        // in view only gains stars: from 1 to 3 it lights stars 1 and 2, and a lower count hides
        // none.
        if (isQuietly || !gameObject()->activeInHierarchy()) {
            StageStarSetting(Data->ClearState(), Data->AcquiredStar());
        } else {
            m_nowStar = Data->AcquiredStar();
            if (acquiredStar < Data->AcquiredStar()) {
                const int old = acquiredStar;
                acquiredStar = Data->AcquiredStar();
                for (int k = old; k < acquiredStar && k < 3; ++k) {
                    if (star[k]) star[k]->gameObject()->SetActive(true);
                }
            }
        }
    }
}

void ScrollStageItem::StageSelect() {
    if (Data == nullptr) {
        engine::Log::Error("[ScrollStageItem]StageSelect but Data is Null");
        return;
    }
    OnStageSeleceted.Invoke(Data);
}

void ScrollStageItem::PlaySelectVisible() {
    // A blink already running is left alone, so repeated calls do not start a second one that
    // would toggle against it.
    if (m_Highlighting || !gameObject()->activeInHierarchy()) return;
    if (VisibleBG) VisibleBG->SetActive(true);
    m_HighlightRun = StartCoroutine(Co_Highlight());
    m_Highlighting = true;
}

void ScrollStageItem::StopSelectVisible() {
    if (VisibleBG) VisibleBG->SetActive(false);
    // m_VisibleTimer is not cleared here, so the next blink starts from the time left in it.
    StopCoroutine(m_HighlightRun);
    m_Highlighting = false;
}

engine::Co ScrollStageItem::Co_Highlight() {
    for (;;) {
        co_await engine::NextFrame();
        m_VisibleTimer += engine::Time::deltaTime();
        if (m_VisibleTimer >= visibleTime) {
            // Starts over from zero and drops the overshoot: with a visibleTime of 0.5 and frames
            // of 0.2 seconds, the picture toggles every 0.6 seconds.
            m_VisibleTimer = 0.0f;
            if (VisibleBG) VisibleBG->SetActive(!VisibleBG->activeSelf());
        }
    }
}
