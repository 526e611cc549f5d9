/*
 * Switches a button between a ready look and a cooling look, and turns a finished video into a
 * reward. The freecoinchk flag in TimeManager is the shared state: freecoinclick refuses while it
 * is set, and VideoRewardResultSetting sets it once a reward is due. OnEnable hands TimeManager
 * two callbacks, through which the timer restores the ready look and updates the time text.
 * AdsRewardResult does the rest in a fixed order: look, cool-down, payment, then the saved time.
 */
#include "meta/reward/FreeCoinMovie.h"

#include "match/MatchManager.h"
#include "meta/ShopPop.h"
#include "meta/shop/PopupParts.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/AdManager.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "storage/TimeManager.h"

using economy::SetActive;

namespace {
bool AdReady() {
    AdManager* ads = AdManager::Instance;
    return ads != nullptr && ads->IsAdReady();
}
}  // namespace

void FreeCoinMovie::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    freecoin = GetComponent<engine::UISprite>();
    freecointime = economy::Find<engine::UILabel>(*this, "Time");
    freecoineffect = economy::FindObject(*this, "Sparkle");
}

void FreeCoinMovie::OnEnable() {
    FreeCoinSetting();
    // The timer service keeps these callbacks in static members, outside this component, so each
    // one tests self before using it.
    engine::Ref<FreeCoinMovie> self(this);
    TimeManager::FreeCoinDisplay = [self] {
        if (self) self->freecoindisplay();
    };
    TimeManager::FreeCoinTimeDisplay = [self](const std::string& time) {
        if (self) self->freecointimedisplay(time);
    };
}

void FreeCoinMovie::OnDisable() { TimeManager::FreeCoinDisplay = nullptr; }

// Sets the animator flags as an opposite pair and shows the sparkle only when not cooling. With
// label false the time label keeps its present state; with label true it is visible just while
// cooling.
void FreeCoinMovie::Look(bool cooling, bool label) {
    Bind();
    if (freecoin) {
        if (auto* animator = freecoin->gameObject()->GetComponent<engine::Animator>()) {
            animator->SetBool("IDLE_STOP", cooling);
            animator->SetBool("IDLE_ANI", !cooling);
        }
    }
    SetActive(freecoineffect.get(), !cooling);
    if (label && freecointime) SetActive(freecointime->gameObject(), cooling);
}

void FreeCoinMovie::FreeCoinSetting() {
    // Readiness is tested first, so without an ad the button rests even when no cool-down runs.
    // The time label is left alone in that case, as there may be no time to show.
    if (!AdReady()) {
        Look(true, false);
    } else if (TimeManager::Instance()->freecoinchk) {
        Look(true, true);
    } else {
        freecoindisplay();
    }
}

void FreeCoinMovie::freecoindisplay() { Look(false, true); }

void FreeCoinMovie::freecointimedisplay(const std::string& time) {
    Bind();
    if (freecointime) freecointime->SetText(time);
}

void FreeCoinMovie::VideoRewardResultSetting() {
    TimeManager::Instance()->freecoinchk = true;
    Look(true, true);
}

void FreeCoinMovie::freecoinclick() {
    // A tap gets through when there is no match, when the match step is Wait, or when the stage is
    // already cleared. In any other step of a running match it is dropped.
    if (const MatchManager* match = MatchManager::Instance;
        match != nullptr && match->m_StepType != StepType::Wait && match->m_MatchState != MatchState::GameClear) {
        return;
    }
    const GameRoot* game = GameRoot::Instance;
    if ((game != nullptr && !game->m_isTouch) || TimeManager::Instance()->freecoinchk) return;
    AdManager* ads = AdManager::Instance;
    if (ads == nullptr) return;
    engine::Ref<FreeCoinMovie> self(this);
    ads->Ad_Show(
        [self](bool success) {
            if (self) self->AdsRewardResult(success);
        },
        nullptr, FB_EVENT_NAME::NONE, FB_EVENT_PARAM_NAME::NONE, "freecoin");
}

void FreeCoinMovie::freecoinlistclick() {
    const GameRoot* game = GameRoot::Instance;
    if (game != nullptr && !game->m_isTouch) return;
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    popups->popup_index = ListPopup;
    popups->Popup_Push();
}

void FreeCoinMovie::AdsRewardResult(bool success) {
    // A failed video or a missing row leaves before anything changes, so the player keeps the
    // chance and no cool-down starts.
    if (!success) return;
    const FreeReward* row = economy::CurrentFreeReward();
    if (row == nullptr) return;
    VideoRewardResultSetting();
    GameRoot* game = GameRoot::Instance;
    // Lowered before the row type is looked at, so a gold row can't leave a flag from earlier that
    // would put the daily popup in ad-reward mode.
    if (game != nullptr) game->m_adsRewardchk = false;
    // The returned text is shown at once here and in the shop, if there is one, so both show the
    // new time without waiting for the timer's next call.
    const std::string t = economy::StartFreeCoinCoolDown(*row);
    freecointimedisplay(t);
    if (ShopPop* shop = ShopPop::instance) shop->freecointimedisplay(t);
    if (row->type == 0) {
        GoldSetting(row->reward);
    } else if (row->type == 1 && game != nullptr) {
        // Must be raised before the push, because DailyRewardPop reads this flag in Init to decide
        // whether to pay the booster or draw a daily row.
        game->m_adsRewardchk = true;
        Popup_Manager* popups = Popup_Manager::INSTANCE();
        popups->popup_index = DailyPopup;
        popups->Popup_Push();
    }
    SecurityPlayerPrefs::SetLong("FreeCoinTime", TimeManager::Instance()->m_freecointime);
}

void FreeCoinMovie::GoldSetting(int rewardmoney) { economy::AddGold(rewardmoney); }

void FreeCoinMovie::RegisterMethods() {
    engine::Methods::Register("freecoinclick", &FreeCoinMovie::freecoinclick);
    engine::Methods::Register("freecoinlistclick", &FreeCoinMovie::freecoinlistclick);
}
