/*
 * Connects the game's ad facade, AdManager, with the mediation SDK. LoadAdUnit installs the event
 * handlers and makes the first requests; after that the SDK's events drive the work, with failures
 * and closes starting CO_RetryLoadAd, which requests the unit again. For a rewarded video, Ad_Show
 * clears _isGetReward, the reward event sets it, and the close event reads it to tell the facade
 * whether to pay or cancel. The SDK object is shared and outlives the backend, so OnDestroy takes
 * the handlers away again.
 */
#include "services/MoPubAds_Manager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/sdk/ads/MediationAds.h"
#include "services/AdManager.h"
#include "services/AdShell.h"

namespace {

engine::MediationAds* Sdk() { return engine::MediationAds::Get(); }

// The list has exactly one element whatever the settings hold, which keeps the front() calls of
// the single-unit getters valid.
std::vector<std::string> Units(const std::string& key, const std::string& def) {
    return {engine::Settings::Get(key, def)};
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

// A failed lookup returns null and is not kept, so a later call searches the scene again; callers
// must be ready for null until the object exists.
MoPubAds_Manager* MoPubAds_Manager::Instance() {
    if (MoPubAds_Manager* found = engine::SingletonSlot<MoPubAds_Manager>::Get()) return found;
    engine::GameObject* obj = engine::GameObject::Find("MoPubManager");
    MoPubAds_Manager* backend = obj != nullptr ? obj->GetComponent<MoPubAds_Manager>() : nullptr;
    if (backend != nullptr) engine::SingletonSlot<MoPubAds_Manager>::Set(backend);
    return backend;
}

std::vector<std::string> MoPubAds_Manager::_BannerAdunits() { return Units("ads.mediation.banner", "mediation-banner"); }
std::vector<std::string> MoPubAds_Manager::_RewardAdunits() { return Units("ads.mediation.reward", "mediation-reward"); }
std::vector<std::string> MoPubAds_Manager::_InterstitialAdunits() {
    return Units("ads.mediation.interstitial", "mediation-interstitial");
}
std::vector<std::string> MoPubAds_Manager::_NativeAdunits() {
    return {engine::Settings::Get("ads.mediation.native_1", "mediation-native-1"),
            engine::Settings::Get("ads.mediation.native_2", "mediation-native-2"),
            engine::Settings::Get("ads.mediation.native_3", "mediation-native-3")};
}

void MoPubAds_Manager::OnDestroy() {
    // The SDK outlives the scene: its events must not reach a backend that is gone.
    if (_isInit) Sdk()->events = {};
    engine::SingletonSlot<MoPubAds_Manager>::Clear(this);
}

bool MoPubAds_Manager::IsAdReady() { return Sdk()->HasRewardedVideo(_RewardAdunit()); }

bool MoPubAds_Manager::isADTypeReady(AdManagerADType type) {
    // Before LoadAdUnit has set the flag, the SDK is not questioned at all.
    if (!_isInit) return false;
    switch (type) {
        // These two are answered without asking the SDK: once initialised they count as ready,
        // even if no banner has loaded yet.
        case AdManagerADType::NotDefined:
        case AdManagerADType::Banner:
            return true;
        case AdManagerADType::Interstitial:
            return Sdk()->IsInterstitialReady(_InterstitialAdunit());
        case AdManagerADType::Reward:
            return Sdk()->HasRewardedVideo(_RewardAdunit());
    }
    return false;
}

void MoPubAds_Manager::Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const std::string& location) {
    AdBase::Ad_Show(eventName, eventParamName, location);
    engine::Log::Info("[MoPub] Show_Reward");
    // Must happen before the video starts. A reward left over from the previous video would
    // otherwise make this one pay when it is closed early.
    _isGetReward = false;
    event_name = eventName;
    event_param_name = eventParamName;
    RewardADLocation = location;
    Sdk()->ShowRewardedVideo(_RewardAdunit());
}

void MoPubAds_Manager::Ad_IntertitialShow() {
    engine::Log::Info("[MoPub] Show_Inter");
    Sdk()->ShowInterstitial(_InterstitialAdunit());
}

// Static, so the bannerLoaded handler can call it without holding a backend.
void MoPubAds_Manager::Ad_BannerShow(bool on) {
    engine::Log::Info(std::string("[MoPub] ShowBanner: ") + TrueFalse(on));
    Sdk()->ShowBanner(_BannerAdunit(), on);
}

void MoPubAds_Manager::Ad_DestroyBanner() {
    engine::Log::Info("[MoPub] Destroyed Banner");
    Sdk()->DestroyBanner(_BannerAdunit());
}

void MoPubAds_Manager::Ad_DesttroyInterstitial() {
    engine::Log::Info("[MoPub] Destroyed Inter");
    Sdk()->DestroyInterstitial(_InterstitialAdunit());
}

// Action "load banner", unit "u1" and error "no fill" give "[MoPub] Failed to load banner ad unit
// u1: no fill"; with an empty error the line ends after the unit.
void MoPubAds_Manager::AdFailed(const std::string& adUnitId, const std::string& action, const std::string& error) {
    std::string line = "[MoPub] Failed to " + action + " ad unit " + adUnitId;
    if (!error.empty()) line += ": " + error;
    engine::Log::Error(line);
}

void MoPubAds_Manager::RequestBanner() { Sdk()->RequestBanner(_BannerAdunit(), 320.0f, 50.0f); }
void MoPubAds_Manager::RequestRewardedVideo() { Sdk()->RequestRewardedVideo(_RewardAdunit()); }
void MoPubAds_Manager::RequestInterstitial() { Sdk()->RequestInterstitial(_InterstitialAdunit()); }

void MoPubAds_Manager::LoadAdUnit() {
    engine::MediationAds* sdk = Sdk();
    if (_isInit && !sdk->IsSdkInitialized()) {
        engine::Log::Info("[MoPub] Initialized");
        return;
    }
    engine::Log::Info("[MoPub] LoadAdUnit");
    // From here isADTypeReady asks the SDK and OnDestroy knows there are handlers to remove.
    _isInit = true;
    if (AdShell::CheatMode()) sdk->AddTestDevice(engine::Settings::Get("ads.mediation.test_device"));

    engine::MediationAds::Events& on = sdk->events;
    // Handlers that use the backend capture this reference and test it first, because an event can
    // arrive when the component is gone.
    engine::Ref<MoPubAds_Manager> self(this);
    on.bannerLoaded = [](const std::string&, float) {
        // The facade's wish is read when the banner arrives and not when it was requested, so a
        // banner switched off while loading stays hidden.
        Ad_BannerShow(AdManager::_isBanner);
        engine::Log::Info("[MoPub] Loaded Banner");
    };
    on.bannerFailed = [self](const std::string& unit, const std::string& error) {
        AdFailed(unit, "load banner", error);
        // There is no limit on attempts: if the repeated request fails too, its failure event
        // lands here again and starts another 10 second wait.
        if (self) self->StartCoroutine(self->CO_RetryLoadAd(ADType::Banner, unit, 10.0f));
    };
    on.interstitialLoaded = [](const std::string&) { engine::Log::Info("[MoPub] Loaded Interstitial"); };
    on.interstitialFailed = [self](const std::string& unit, const std::string& error) {
        AdFailed(unit, "load interstitial", error);
        if (self) self->StartCoroutine(self->CO_RetryLoadAd(ADType::Intertitial, unit, 30.0f));
    };
    // An interstitial is used up by being shown, so the next one is requested after it is
    // dismissed, with the same 30 second wait as after a failure.
    on.interstitialDismissed = [self](const std::string& unit) {
        if (self) self->StartCoroutine(self->CO_RetryLoadAd(ADType::Intertitial, unit, 30.0f));
        engine::Log::Info("[MoPub] Dismissed Inter");
    };
    on.rewardedVideoShown = [](const std::string& unit) {
        engine::Log::Info("[MoPub] OnRewardedVideoShownEvent: " + unit);
    };
    on.rewardedVideoLoaded = [](const std::string& unit) {
        engine::Log::Info("[MoPub] OnRewardedVideoLoadedEvent: " + unit);
    };
    on.rewardedVideoFailed = [self](const std::string& unit, const std::string& error) {
        // Done before self is tested, so the facade stops counting an ad as playing even when the
        // backend no longer exists.
        AdManager::ClearAdPlaying();
        AdFailed(unit, "load OnRewardedVideoFailedEvent_", error);
        if (!self) return;
        self->_isGetReward = false;
        self->StartCoroutine(self->CO_RetryLoadAd(ADType::Reward, unit, 10.0f));
    };
    on.rewardedVideoFailedToPlay = [self](const std::string& unit, const std::string& error) {
        AdFailed(unit, "play OnRewardedVideoFailedToPlayEvent_", error);
        if (self) {
            self->StartCoroutine(self->CO_RetryLoadAd(ADType::Reward, unit, 10.0f));
            self->_isGetReward = false;
        }
        // The requester hears of it, and the player is told.
        AdManager::PlayFailed();
    };
    // The outcome is settled here and not when the reward arrives, so the requester gets one
    // answer, after the video has left the screen. The reward event has to come first: reward then
    // close calls GameReward, close alone calls CancelAD.
    on.rewardedVideoClosed = [self](const std::string& unit) {
        if (!self) return;
        engine::Log::Info(std::string("[MoPub] Closed OnRewardedVideoClosedEvent: ") + TrueFalse(self->_isGetReward) +
                          " adUnitId: " + unit);
        self->StartCoroutine(self->CO_RetryLoadAd(ADType::Reward, unit, 0.0f));
        AdManager::ClearAdPlaying();
        if (self->_isGetReward) {
            AdManager::GameReward();
        } else {
            AdManager::CancelAD();
        }
    };
    on.rewardedVideoExpired = [self](const std::string&) {
        AdManager::ClearAdPlaying();
        engine::Log::Info("[MoPub] OnRewardedVideoExpiredEvent");
        if (self) self->_isGetReward = false;
    };
    // Records the reward without paying it; the close handler pays.
    on.rewardedVideoReceivedReward = [self](const std::string&, const std::string&, float) {
        AdManager::ClearAdPlaying();
        if (self) self->_isGetReward = true;
        engine::Log::Info("[MoPub] OnRewardedVideoRewardReceiveEvent");
    };

    sdk->LoadPlugins(_BannerAdunits());
    sdk->LoadPlugins(_InterstitialAdunits());
    sdk->LoadPlugins(_RewardAdunits());
    // The requests come last, so an answer raised while a request is being made already finds its
    // handler.
    RequestBanner();
    RequestRewardedVideo();
    RequestInterstitial();
}

// The parameters are taken by value and so live in the coroutine's frame; a reference to the
// event's string could dangle by the time the wait ends.
engine::Co MoPubAds_Manager::CO_RetryLoadAd(AdBase::ADType type, std::string adUnitId, float delay) {
    co_await engine::WaitForSeconds(delay);
    AdManager::ClearAdPlaying();
    // The type alone chooses the request, which takes its unit id from the settings again.
    switch (type) {
        case ADType::Banner:
            RequestBanner();
            break;
        case ADType::Reward:
            RequestRewardedVideo();
            break;
        case ADType::Intertitial:
            RequestInterstitial();
            break;
        // This backend has no request for native ads, so there is nothing to repeat.
        case ADType::Native:
            break;
    }
}

// Makes the facade stop counting an ad as playing 3 seconds after the coroutine starts, whatever
// events arrive meanwhile.
engine::Co MoPubAds_Manager::CO_TimeoutShowPlaying() {
    co_await engine::WaitForSeconds(3.0f);
    AdManager::ClearAdPlaying();
}
