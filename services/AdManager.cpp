/*
 * Routes ad requests to the first ready backend in a list and turns the backends' reports into one
 * outcome for the game. Ad_Show opens a request; the static reports GameReward, CancelAD,
 * PlayFailed and ExpectReward reach the current Instance and do nothing without one. m_Requested
 * says a reward may still be paid, m_Cancelled that the failure was already told, and
 * m_RewardComing that a reward will follow the close. Update cancels a video whose end is not
 * reported in time.
 */
#include "services/AdManager.h"

#include <cstdlib>

#include "match/MissionManager.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "services/AdShell.h"
#include "services/FirebaseManager.h"
#include "services/MoPubAds_Manager.h"
#include "meta/NoticePop.h"
#include "shell/stage/GameContinuePop.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/TableDataManager.h"

namespace {

const int kReset = engine::StaticResets::Register("AdManager", [] { AdManager::ResetStatics(); });
// The comma expression registers the click method during static initialisation, before any facade
// exists.
const bool kMethods = (AdManager::RegisterMethods(), true);

float PlayingTimeout() {
    const std::string text = engine::Settings::Get("ads.playing_timeout_seconds", "60");
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // Text must be a whole positive number: "45" is taken, while "45s", "0", "-5" and "nan" give
    // 60. The negated comparison is what catches NaN.
    if (end == text.c_str() || *end != '\0' || !(value > 0.0f)) return 60.0f;
    return value;
}

}  // namespace

void AdManager::ResetStatics() {
    _isBanner = false;
    AdShell::ShowNotice = {};
    AdShell::WorldMapVideoReward = {};
    AdShell::FreeCoinSetting = {};
}

bool AdShell::CheatMode() {
    GameRoot* game = GameRoot::Instance;
    return game != nullptr && game->isCheatModeOn;
}

void AdManager::RegisterMethods() { engine::Methods::Register("OnClickAdBanner", &AdManager::OnClickAdBanner); }

void AdManager::Awake() {
    (void)kMethods;
    Instance = this;
}

void AdManager::OnDestroy() {
    // A facade that has since taken over Instance is left in place when an older one is destroyed.
    if (Instance == this) Instance = nullptr;
}

// The scene fills the lists right after creating the facade, so the backends are started
// before the first frame rather than inside the creation call.
void AdManager::Start() {
    for (const engine::Ref<AdBase>& backend : AdManagers) {
        if (backend) backend->Init();
    }
    StartCoroutine(CO_StageBannerChange());
}

engine::Co AdManager::CO_StageBannerChange() {
    if (!_StageAdBanner) co_return;
    while (true) co_await engine::WaitForSeconds(0.3f);
}

bool AdManager::IsAdReady() const {
    for (const engine::Ref<AdBase>& backend : AdManagers) {
        if (backend && backend->IsAdReady()) return true;
    }
    return false;
}

bool AdManager::isADTypeReady(ADType type) const {
    for (const engine::Ref<AdBase>& backend : AdManagers) {
        if (backend && backend->isADTypeReady(type)) return true;
    }
    return false;
}

void AdManager::SetAdPlaying(bool playing) {
    IsAdPlaying = playing;
    // Reset on both start and end, so each show gets the full timeout.
    m_PlayingFor = 0.0f;
}

void AdManager::ClearAdPlaying() {
    if (AdManager* ads = Instance) ads->SetAdPlaying(false);
}

bool AdManager::Ad_Show(std::function<void(bool)> complete, std::function<void(bool)> noticeAction,
                        FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const std::string& location) {
    // While a video plays the request is refused outright: neither callback runs and the pending
    // request keeps its own.
    if (IsAdPlaying) return false;
    _AdEndCallback = std::move(complete);
    // Set before the backend is called, so a backend that reports back from within its Ad_Show
    // finds the request open.
    m_Requested = true;
    m_Cancelled = false;
    m_RewardComing = false;
    // A continue video that ended without its reward must not make this one a continue.
    if (GameRoot* game = GameRoot::Instance) game->gamecontinuefree = false;
    for (const engine::Ref<AdBase>& backend : AdManagers) {
        if (backend && backend->isADTypeReady(ADType::Reward)) {
            backend->Ad_Show(eventName, eventParamName, location);
            return true;
        }
    }
    // No backend took it, so a stray reward must find nothing to pay. The caller hears through
    // noticeAction, not through complete.
    m_Requested = false;
    Notice(TableDataManager::Instance()->GetLocalizeText(NoVideoText), std::move(noticeAction));
    return false;
}

void AdManager::Notice(const std::string& text, std::function<void(bool)> noticeAction) {
    // Both lambdas hold their own copy of noticeAction, since the notice is answered after this
    // call has returned.
    auto confirm = [noticeAction] {
        if (noticeAction) noticeAction(true);
    };
    auto cancel = [noticeAction] {
        if (noticeAction) noticeAction(false);
    };
    if (AdShell::ShowNotice) {
        AdShell::ShowNotice(text, confirm, cancel);
        return;
    }
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    NoticePop* notice = popups->Popup<NoticePop>(NoticePopup);
    if (notice == nullptr) {
        engine::Log::Error("AD: no notice popup in the scene; the player is not told: " + text);
        return;
    }
    notice->notice_setting(text, confirm, cancel);
    popups->popup_index = NoticePopup;
    popups->Popup_Push();
}

// Interstitials use their own backend list and open no request, so a reward or cancel reported for
// one pays and tells nothing by itself.
void AdManager::FullAd_Show() {
    AdManager* ads = Instance;
    if (ads == nullptr) return;
    for (const engine::Ref<AdBase>& backend : ads->InterAdManagers) {
        if (backend && backend->isADTypeReady(ADType::Interstitial)) {
            FirebaseManager::Instance()->logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "Interstitial", -1);
            backend->Ad_IntertitialShow();
            return;
        }
    }
}

void AdManager::ShowBanner(bool on) {
    _isBanner = on;
    MoPubAds_Manager::Ad_BannerShow(on);
}

void AdManager::DestroyBanner() {
    MoPubAds_Manager::Ad_DestroyBanner();
    MoPubAds_Manager::Ad_DesttroyInterstitial();
}

void AdManager::GameReward() {
    if (AdManager* ads = Instance) ads->Reward();
}

void AdManager::CancelAD() {
    if (AdManager* ads = Instance) ads->Cancel();
}

void AdManager::PlayFailed() {
    AdManager* ads = Instance;
    if (ads == nullptr) return;
    // Must come before Cancel, which may clear m_Requested. The notice appears only for a
    // requested video; a failure without a request stays silent.
    if (ads->m_Requested) Notice(TableDataManager::Instance()->GetLocalizeText(PlayFailedText), {});
    ads->Cancel();
}

void AdManager::ExpectReward() {
    // Copies m_Requested rather than setting true, so a late call with no open request cannot keep
    // a later Cancel from closing one.
    if (AdManager* ads = Instance) ads->m_RewardComing = ads->m_Requested;
}

void AdManager::Reward() {
    SetAdPlaying(false);
    if (!m_Requested) {
        engine::Log::Warning("AD reward without a video waiting for it; nothing is paid");
        return;
    }
    // Closed before anything is paid: a second reward report finds no request, and a callback may
    // open a new one without it being wiped afterwards.
    m_Requested = false;
    m_RewardComing = false;
    GameRoot* game = GameRoot::Instance;
    // Ad_Show clears this flag, so it is true here only if it was set after the request began.
    if (game != nullptr && game->gamecontinuefree) {
        engine::Log::Info("gamecontinuefree Video Reward::::::::::::::::::::::::::::::::::::");
        Popup_Manager* popups = Popup_Manager::INSTANCE();
        popups->Popup_Pop();
        GameContinuePop* offer = popups->Popup<GameContinuePop>(ContinuePopup);
        MissionManager* mission = MissionManager::Instance;
        if (offer != nullptr && mission != nullptr) {
            mission->ContinueBonus(offer->continueType);
        } else {
            engine::Log::Error("AD continue reward: no continue popup or goal keeper in the scene; no continue given");
        }
    } else {
        if (game != nullptr) game->m_adsRewardchk = false;
        if (_AdEndCallback) {
            engine::Log::Info("AD Callback Start");
            // A copy, because the callback may call Ad_Show, which replaces _AdEndCallback while
            // it runs.
            auto callback = _AdEndCallback;
            callback(true);
        } else {
            engine::Log::Info("AD Callback is null");
            if (AdShell::WorldMapVideoReward) AdShell::WorldMapVideoReward();
        }
    }
    if (game != nullptr) game->gamecontinuefree = false;
}

void AdManager::Cancel() {
    // Done before the check below, so the playing flag drops even for repeated reports or ads
    // without a request.
    SetAdPlaying(false);
    // Once per request, and never after its payment.
    if (!m_Requested || m_Cancelled) return;
    m_Cancelled = true;
    // With a reward announced the request stays open: ExpectReward, Cancel, Reward calls the
    // callback with false and then with true. Without the announcement, a reward after Cancel is
    // only logged.
    if (!m_RewardComing) m_Requested = false;
    if (_AdEndCallback) {
        auto callback = _AdEndCallback;
        callback(false);
    }
}

void AdManager::Update() {
    if (!IsAdPlaying) return;
    // Time spent paused does not count towards the timeout.
    if (engine::InputEvents::paused()) return;
    // Unscaled time keeps the timeout running even when the game's time scale is zero.
    m_PlayingFor += engine::Time::unscaledDeltaTime();
    if (m_PlayingFor >= PlayingTimeout()) {
        engine::Log::Warning("AD: no end reported for the video; the playing flag is cleared");
        // Ends the request like a closed video: the callback gets false, and the reward stays
        // payable only if it was announced.
        Cancel();
    }
}

void AdManager::OnClickAdBanner() {
    const int pick = engine::Random::Range(0, 3);
    // The setting names count from 1, so a pick of 0 opens "ads.cross_promo_link_1".
    engine::Application::OpenURL(engine::Settings::Get("ads.cross_promo_link_" + std::to_string(pick + 1)));
}
