/*
 * Runs the map's HUD: its counters, side icons, free-coin cool-down and button presses. A gold
 * reward is saved first by GoldSetting and then played out: StartGoldFly locks touch, AddMyGold
 * starts the count, and Co_CountUp ends it, unlocks touch and calls NextMovechk to resume what was
 * waiting. Most button handlers test that same touch flag before they act. Popups and outside
 * actions are reached through MapFlow, whose hooks are tested before use because they may be
 * unset.
 */
#include "meta/WorldMapUI.h"

#include <chrono>

#include "meta/ShopPop.h"
#include "meta/StageItemManager.h"
#include "meta/map/MapFlow.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/SoundManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "storage/TimeManager.h"

using engine::GameObject;

namespace {


// Null while there is no game root, so callers test the result before they use it.
GameData* Save() { return GameRoot::Instance != nullptr ? &GameRoot::Instance->m_GameData : nullptr; }

void Click() { SoundManager::Instance()->PlayEffect("button_click", false, 1.0f); }

// This flag is off from StartGoldFly until the end of Co_CountUp, so presses are ignored while
// gold is flying and being counted.
bool TouchAllowed() { return MapFlow::Get().m_isTouch(); }

}  // namespace

void WorldMapUI::Awake() {
    instance = this;
}

void WorldMapUI::OnDestroy() {
    // Reads the singleton's slot and tests it, because the stage list may no longer exist when the
    // HUD is destroyed.
    if (StageItemManager* list = engine::SingletonSlot<StageItemManager>::Get()) {
        list->OnTotalNowStageVisible.Remove(m_VisibleListener);
    }
    // Cleared only if it still names this HUD, so destroying an old one does not unset a newer
    // one.
    if (instance == this) instance = nullptr;
}

void WorldMapUI::Bind(GameObject* root) {
    MyGold = engine::UILayout::Find<engine::UILabel>(root, "Top/Gold/MyGold");
    MyStar = engine::UILayout::Find<engine::UILabel>(root, "Top/Star/MyStar");
    goldplus = engine::UILayout::FindObject(root, "Top/Gold/GoldPlus");
    dailyrewardgold = engine::UILayout::FindObject(root, "Top/GoldFly");
    freecoin = engine::UILayout::Find<engine::UISprite>(root, "Left/FreeCoin");
    freecointime = engine::UILayout::Find<engine::UILabel>(root, "Left/FreeCoin/Time");
    freecoin_text = engine::UILayout::Find<engine::UISprite>(root, "Left/FreeCoin/Caption");
    package1 = engine::UILayout::Find<engine::UISprite>(root, "Left/Package1");
    package2 = engine::UILayout::Find<engine::UISprite>(root, "Left/Package2");
    missionicon = engine::UILayout::FindObject(root, "Left/Mission");
    missiontime = engine::UILayout::Find<engine::UILabel>(root, "Left/Mission/Time");
    supersaleicon = engine::UILayout::FindObject(root, "Left/SuperSale");
    supersaletime = engine::UILayout::Find<engine::UILabel>(root, "Left/SuperSale/Time");
    saleText = engine::UILayout::Find<engine::UISprite>(root, "Left/SuperSale/Caption");
    Share_icon = engine::UILayout::FindObject(root, "Right/Share");
    _BannerPurchaseObj = engine::UILayout::FindObject(root, "Right/RemoveAds");
    MyPosition = engine::UILayout::FindObject(root, "Right/MyPosition");
    StageItemManager* list = StageItemManager::Instance();
    // Dropping the earlier listener first means a repeated Bind leaves one registered, not two.
    list->OnTotalNowStageVisible.Remove(m_VisibleListener);
    // The stage list outlives the screen: the listener holds the HUD weakly.
    m_VisibleListener = list->OnTotalNowStageVisible.Add([self = engine::Ref<WorldMapUI>(this)](bool far) {
        if (!self || !self->MyPosition) return;
        if (self->MyPosition->activeSelf() != far) self->MyPosition->SetActive(far);
    });
}

void WorldMapUI::OnEnable() {
    // This can hide the button but never shows it, so a HUD without the stored flag keeps whatever
    // the layout set.
    if (SecurityPlayerPrefs::GetBool("addfreechk", false) && _BannerPurchaseObj) _BannerPurchaseObj->SetActive(false);
}

void WorldMapUI::Update() {
    // The one-second tick of the cool-down labels.
    TimeManager* timers = TimeManager::Instance();
    // Uses unscaled time, so the cool-downs keep running when the game's time scale is slowed or
    // zero. Nothing ticks until the timers have been initialised, which the map's entry does.
    if (timers->timemanagerInitchk) timers->Update(engine::Time::unscaledDeltaTime());
}

// ---- entering the map ---------------------------------------------------------------------------

void WorldMapUI::WorldmapStart() {
    MapFlow& flow = MapFlow::Get();
    StageItemManager* list = StageItemManager::Instance();
    // While a daily reward or ad-free offer is due, the stage result is held back so that it does
    // not play under the popup. For the daily reward, NextMovechk picks it up once the gold has
    // been counted.
    if (!flow.dailyrewardchk() && !flow.addfree_popupchk()) {
        if (flow.newstageclear()) {
            list->StageStarSetting(list->rewardstar);
        } else {
            list->OpenGateIfEarned();
            list->PlayCurrentSelectStageItem();
        }
    }
    // Covers stars that changed without a new stage being cleared, even when a popup is due. The
    // newstageclear test keeps the result from being applied twice in one entry, and resetting
    // stagestarchange keeps it from returning on the next.
    if (list->stagestarchange && !flow.newstageclear()) list->StageStarSetting(list->rewardstar);
    list->stagestarchange = false;
    changeJPButton();
}

void WorldMapUI::changeJPButton() {
    const bool ja = TableDataManager::Instance()->currentLanguage == TableDataManager::Language::JA;
    if (package1) package1->SetSpriteName(ja ? "icon_special2" : "icon_special");
    if (package2) package2->SetSpriteName(ja ? "icon_special2" : "icon_special");
    if (saleText) saleText->SetSpriteName(ja ? "sale_text2" : "sale_text");
    if (freecoin_text) freecoin_text->SetSpriteName(ja ? "freecoin_free2" : "freecoin_free");
}

// ---- free gold ----------------------------------------------------------------------------------

void WorldMapUI::CoolingLook(bool cooling) {
    if (freecoin) {
        if (auto* animator = freecoin->gameObject()->GetComponent<engine::Animator>()) {
            // The two animator flags are always set to opposite values. This method changes the
            // look alone; freecoinchk is what blocks the button.
            animator->SetBool("IDLE_STOP", cooling);
            animator->SetBool("IDLE_ANI", !cooling);
        }
        freecoin->SetColor(cooling ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color::white());
    }
    if (freecointime) freecointime->gameObject()->SetActive(cooling);
}

void WorldMapUI::FreeCoinSetting() {
    if (TimeManager::Instance()->freecoinchk) {
        CoolingLook(true);
    } else {
        freecoindisplay();
    }
}

void WorldMapUI::freecoindisplay() { CoolingLook(false); }

void WorldMapUI::freecointimedisplay(const std::string& time) {
    if (freecointime) freecointime->SetText(time);
}

void WorldMapUI::missiontimedisplay(const std::string& time) {
    if (missiontime) missiontime->SetText(time);
}

void WorldMapUI::SetMissionIconActive(bool active) {
    if (missionicon) missionicon->SetActive(active);
}

void WorldMapUI::saletimedisplay(const std::string& time) {
    if (supersaletime) supersaletime->SetText(time);
}

void WorldMapUI::freecoinclick() {
    // A press during the cool-down is ignored, so no second video can be started before the time
    // is up.
    if (!TouchAllowed() || TimeManager::Instance()->freecoinchk) return;
    const MapFlow& flow = MapFlow::Get();
    if (!flow.ShowRewardedVideo) {
        engine::Log::Info("WorldMapUI: no rewarded advertisement to show");
        return;
    }
    // A video shown without a completion: a finished one pays through the results below.
    flow.ShowRewardedVideo("freecoin");
}

void WorldMapUI::VideoRewardResultSetting() {
    // Blocks the button and greys the icon. The moment at which the cool-down ends is worked out
    // separately, in AdsRewardResult.
    TimeManager::Instance()->freecoinchk = true;
    CoolingLook(true);
}

void WorldMapUI::AdsRewardResult() {
    MapFlow& flow = MapFlow::Get();
    // Lowered before the checks, so an early return leaves no mark from an earlier reward; only a
    // type 1 row raises it again.
    flow.m_adsRewardchk() = false;
    GameData* save = Save();
    const auto& rows = TableDataManager::Instance()->m_FreeRewardlist;
    // Returning here pays nothing and also leaves the cool-down's end time untouched.
    if (save == nullptr || rows.empty()) {
        engine::Log::Warning("WorldMapUI: no free-coin table row; nothing granted");
        return;
    }
    int index = save->FreeRewardnowindex;
    // With 5 rows, indexes 0 to 4 are valid, and a saved 5 or -1 uses row 0. The saved index
    // itself is not corrected.
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        engine::Log::Warning("WorldMapUI: free-coin row " + std::to_string(index) + " is outside the table; the first is used");
        index = 0;
    }
    const FreeReward& row = rows[static_cast<std::size_t>(index)];
    TimeManager* timers = TimeManager::Instance();
    // The end is kept as an absolute time: a cooltime of 600 ends 600 seconds' worth of ticks from
    // now. The cast makes the multiplication run in 64 bits.
    timers->m_freecointime = TimeManager::NowTicks() + static_cast<std::int64_t>(row.cooltime) * TimeManager::kTicksPerSecond;
    const std::string t = timers->RefreshTimer(timers->m_freecointime, 3);
    freecointimedisplay(t);
    if (ShopPop* shop = ShopPop::instance) shop->freecointimedisplay(t);
    if (row.type == 1) {
        // The flag goes up before popup 0 is pushed, so it is already set when the popup opens.
        // Type 0 pays gold straight away, and any other type pays nothing though its cool-down
        // still runs.
        flow.m_adsRewardchk() = true;
        flow.Popup_Push(0);
    } else if (row.type == 0) {
        GoldSetting(row.reward);
    }
    SecurityPlayerPrefs::SetLong("FreeCoinTime", timers->m_freecointime);
}

// ---- gold ----------------------------------------------------------------------------------------

void WorldMapUI::GoldSetting(int rewardmoney) {
    GameData* save = Save();
    if (save == nullptr) return;
    nowMoney = save->MyGold;
    // The new total is in the save and the stored settings before any animation starts, so leaving
    // the map during the fly loses no gold.
    save->MyGold = GameData::AddClamped(save->MyGold, rewardmoney, "MyGold");
    addmoney = rewardmoney;
    SecurityPlayerPrefs::SetInt("MyGold", save->MyGold);
    // A hidden HUD skips the fly and its touch lock, and the refresh below simply shows the new
    // total.
    if (gameObject()->activeInHierarchy()) StartGoldFly();
    GoldRefresh();
}

void WorldMapUI::StartGoldFly() {
    // Touch comes back at the end of Co_CountUp, so every fly must reach it; the fallback timer
    // makes sure of that when the animation does not report its end.
    MapFlow::Get().m_isTouch() = false;
    if (dailyrewardgold) {
        // Switched off and on so that an object still active from an earlier fly is enabled
        // afresh.
        dailyrewardgold->SetActive(false);
        dailyrewardgold->SetActive(true);
    }
    // An earlier timer is cancelled first, so it cannot end this fly too soon.
    StopCoroutine(m_Fallback);
    m_Fallback = StartCoroutine(Co_FlyFallback());
}

engine::Co WorldMapUI::Co_FlyFallback() {
    // Waits in real time, so a slowed or stopped game clock cannot hold up the release of touch.
    co_await engine::WaitForSecondsRealtime(FlyFallbackSeconds);
    if (!m_CountingUp) {
        engine::Log::Warning("WorldMapUI: the gold fly did not end; counting up without it");
        AddMyGold();
    }
}

void WorldMapUI::GoldRefresh() {
    if (const GameData* save = Save(); save != nullptr && MyGold) MyGold->SetText(std::to_string(save->MyGold));
}

void WorldMapUI::StarReFresh() {
    if (const GameData* save = Save(); save != nullptr && MyStar) MyStar->SetText(std::to_string(save->MyStar));
}

void WorldMapUI::AddMyGold() {
    StopCoroutine(m_Fallback);
    // A second call during a count is ignored. Otherwise two counts would work on the same
    // amounts, and the enlarged label's look would be saved again as the original.
    if (m_CountingUp) return;
    if (dailyrewardgold) dailyrewardgold->SetActive(false);
    const GameData* save = Save();
    if (MyGold) {
        orgColor = MyGold->color();
        MyGold->fontSize = 40;
    }
    // The start is worked back from the saved total, which already holds the reward: with 1500
    // saved and 100 added, the count starts at 1400.
    nowMoney = (save != nullptr ? save->MyGold : 0) - addmoney;
    SoundManager::Instance()->PlayEffect("coin", false, 1.0f);
    movegab = ShopPop::CountStep(addmoney);
    m_CountingUp = true;
    StartCoroutine(Co_CountUp());
}

engine::Co WorldMapUI::Co_CountUp() {
    // The last step may overshoot: from 1400 with 100 to add and a step of 30, the label runs
    // 1430, 1460, 1490, 1520, and GoldRefresh then puts the saved 1500 back. The step must be
    // above zero, or the loop would not end and touch would stay locked. A reward of 0 skips the
    // loop but still goes through the clean-up.
    while (addmoney > 0) {
        nowMoney += movegab;
        addmoney -= movegab;
        if (MyGold) MyGold->SetText(std::to_string(nowMoney));
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    if (MyGold) {
        GoldRefresh();
        MyGold->fontSize = 26;
        MyGold->SetColor(orgColor);
    }
    m_CountingUp = false;
    // Unlocked before NextMovechk, so that a new touch lock set by whatever it starts is not
    // undone here.
    MapFlow::Get().m_isTouch() = true;
    NextMovechk();
}

void WorldMapUI::NextMovechk() {
    MapFlow& flow = MapFlow::Get();
    StageItemManager* list = StageItemManager::Instance();
    if (list->goldboxchk) {
        // Lowered before the update, so the gold box is handled once even if the update leads back
        // here.
        list->goldboxchk = false;
        list->NextStageDataUpdate();
    }
    if (flow.dailyrewardchk()) {
        // The pending daily reward made WorldmapStart skip the stage result; with the gold
        // counted, the reward is marked done and a newly cleared stage gets its stars now.
        flow.dailyrewardchk() = false;
        if (flow.newstageclear()) list->StageStarSetting(list->rewardstar);
    }
}

// ---- buttons -------------------------------------------------------------------------------------

void WorldMapUI::freecoinlistclick() {
    if (TouchAllowed()) MapFlow::Get().Popup_Push(34);
}

void WorldMapUI::goldplusclick() {
    if (!TouchAllowed()) return;
    Click();
    MapFlow::Get().Popup_Push(2);
}

void WorldMapUI::MissionIconClick() {
    if (!TouchAllowed()) return;
    Click();
    const GameData* save = Save();
    // Levels up to 4 open popup 26 and level 5 opens popup 27; above 5 the press just clicks.
    // Without a save the level counts as 0.
    const int level = save != nullptr ? save->NowMissionLevel : 0;
    if (level <= 4) {
        MapFlow::Get().Popup_Push(26);
    } else if (level == 5) {
        MapFlow::Get().Popup_Push(27);
    }
}

void WorldMapUI::openCarPort() {
    if (!TouchAllowed()) return;
    engine::Log::Info("openCarPort:::::::::::::::::");
    Click();
    MapFlow& flow = MapFlow::Get();
    // Forgets the fresh clear before leaving, so a later map entry does not play its stars.
    flow.newstageclear() = false;
    if (flow.OpenCarPort) flow.OpenCarPort();
}

void WorldMapUI::PackageiconClick() {
    if (!TouchAllowed()) return;
    Click();
    MapFlow::Get().Popup_Push(35);
}

void WorldMapUI::ShareClick() {
    if (TouchAllowed()) MapFlow::Get().Popup_Push(38);
}

void WorldMapUI::MoreGameClick() {
    if (!TouchAllowed()) return;
    m_MoreGameOpened = true;
    const MapFlow& flow = MapFlow::Get();
    if (flow.CallMoreGame) flow.CallMoreGame();
}

void WorldMapUI::RemoveBannerPurchase() {
    const GameData* save = Save();
    // Someone who is already ad-free gets the button hidden and no purchase started. A missing
    // save does not count as ad-free.
    if (save != nullptr && save->AdsFreeChk) {
        if (_BannerPurchaseObj) _BannerPurchaseObj->SetActive(false);
        return;
    }
    engine::Log::Info("Purchase Remove Banner");
    const MapFlow& flow = MapFlow::Get();
    if (flow.BuyProduct) flow.BuyProduct("free_ads");
}
