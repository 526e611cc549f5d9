/*
 * Runs rewarded videos and interstitials through one SDK ad object of each kind, created anew at
 * every load. A load installs callbacks that raise the ready flags; the show methods test and
 * lower those flags, so a show without a finished load goes no further than the base class. The
 * rewarded callbacks choose between paying the reward and cancelling, and start the coroutines for
 * the reward and the next load. Callbacks that change the manager test an engine::Ref to it first,
 * so a late report does not touch a component that is gone.
 */
#include "services/FaceBookAds_Manager.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/sdk/SdkEvents.h"
#include "services/AdManager.h"

namespace {
engine::AudienceAds* Sdk() { return engine::AudienceAds::Get(); }
}  // namespace

std::string FaceBookAds_Manager::RewardPlacement() { return engine::Settings::Get("ads.audience.reward", "audience-reward"); }

void FaceBookAds_Manager::Awake() { Instance = this; }

void FaceBookAds_Manager::OnDestroy() {
    // A newer component may have registered itself by now, and its registration must survive this
    // one's end.
    if (Instance == this) Instance = nullptr;
}

bool FaceBookAds_Manager::isADTypeReady(AdManagerADType type) {
    // The base call's answer is dropped, and an SDK that is not initialised is only logged: the
    // load flags alone decide for the two video kinds.
    AdBase::isADTypeReady(type);
    if (!Sdk()->IsInitialized()) engine::Log::Info("[AD_FB] AudienceNetworkAds is Not Init");
    switch (type) {
        case AdManagerADType::NotDefined:
        case AdManagerADType::Banner:
            return true;
        case AdManagerADType::Interstitial:
            return InterisLoaded;
        case AdManagerADType::Reward:
            return RewardisLoaded;
    }
    return false;
}

void FaceBookAds_Manager::Init() {
    engine::Log::Info("[AD_FB]LoadRewardedVideo");
    AdBase::Init();
}

void FaceBookAds_Manager::Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                                  const std::string& location) {
    AdBase::Ad_Show(eventName, eventParamName, location);
    // The pointer is tested as well as the flag because SetIsAdReady(true) can raise the flag with
    // no ad object behind it.
    if (!RewardisLoaded || !rewardedVideoAd) return;
    // All three flags are set before Show so that callbacks find the state of this showing.
    // _isAdClosed must be false for screenDestroyed to act, and the lowered ready flag keeps a
    // second call from showing the same video.
    _isAdComplete = false;
    _isAdClosed = false;
    RewardisLoaded = false;
    rewardedVideoAd->Show();
}

void FaceBookAds_Manager::Ad_IntertitialShow() {
    AdBase::Ad_IntertitialShow();
    if (!InterisLoaded || !interstitialAd) return;
    interstitialAd->Show();
    InterisLoaded = false;
}

void FaceBookAds_Manager::DisposeRewardedVideo() {
    // The SDK object is still inside its own report: it goes once that has returned.
    std::shared_ptr<engine::AudienceAds::Ad> old(rewardedVideoAd.release());
    // The lambda does nothing; its captured pointer keeps the ad alive until the queue drops it.
    // rewardedVideoAd is null from the release on, so Ad_Show returns early until the next load.
    engine::SdkEvents::Post([old] {});
}

void FaceBookAds_Manager::LoadRewardedVideo() {
    // After a failed load the old object is still held, and this assignment destroys it. The wait
    // in CO_RetryLoad keeps that out of the object's own callback.
    rewardedVideoAd = Sdk()->CreateRewardedVideo(RewardPlacement());
    engine::AudienceAds::Ad::Callbacks& on = rewardedVideoAd->on;
    engine::Ref<FaceBookAds_Manager> self(this);
    on.didLoad = [self] {
        engine::Log::Info("[AD_FB]RewardedVideo ad loaded.");
        if (self) self->RewardisLoaded = true;
    };
    on.didFailWithError = [self](const std::string& error) {
        engine::Log::Info("[AD_FB]RewardedVideo ad failed to load with error: " + error);
        if (!self) return;
        self->_isAdComplete = false;
        // There is no limit on attempts: while loads keep failing, each failure starts another
        // wait and load.
        self->StartCoroutine(self->CO_RetryLoad());
    };
    on.willLogImpression = [] { engine::Log::Info("[AD_FB]RewardedVideo ad logged impression."); };
    on.didClick = [] { engine::Log::Info("[AD_FB]RewardedVideo ad clicked."); };
    on.didSucceed = [] { engine::Log::Info("[AD_FB]Rewarded Video Ad Did Succeed."); };
    on.complete = [self] {
        engine::Log::Info("[AD_FB]rewarded Video Ad Complete");
        // Completion is only noted here; the reward is paid when the video closes or its screen is
        // destroyed.
        if (self) self->_isAdComplete = true;
    };
    on.didFail = [self] {
        engine::Log::Info("[AD_FB]Rewarded video ad not validated, or no response from server");
        if (!self) return;
        self->_isAdComplete = false;
        AdManager::CancelAD();
        self->StartCoroutine(self->CO_RetryLoad());
    };
    on.didClose = [self] {
        engine::Log::Info("[AD_FB]Rewarded video ad did close.");
        if (!self) return;
        // Set first, so a screenDestroyed report after the close does nothing. The complete mark
        // is likewise cleared before CO_Reward starts, so one viewing pays once.
        self->_isAdClosed = true;
        if (self->_isAdComplete) {
            self->_isAdComplete = false;
            self->StartCoroutine(self->CO_Reward());
        } else {
            AdManager::CancelAD();
        }
        self->StartCoroutine(self->CO_RetryLoad());
        self->DisposeRewardedVideo();
    };
    on.screenDestroyed = [self] {
        // Stands in for a close that never came: a completed video still pays, an incomplete one
        // is cancelled.
        if (!self || self->_isAdClosed) return;
        engine::Log::Warning("[AD_FB]Not Closed! but destroyed!");
        if (self->_isAdComplete) {
            self->_isAdComplete = false;
            self->StartCoroutine(self->CO_Reward());
        } else {
            AdManager::CancelAD();
        }
    };
    rewardedVideoAd->Load();
}

void FaceBookAds_Manager::LoadInterstitial() {
    interstitialAd = Sdk()->CreateInterstitial("");
    engine::AudienceAds::Ad::Callbacks& on = interstitialAd->on;
    engine::Ref<FaceBookAds_Manager> self(this);
    on.didLoad = [self] {
        engine::Log::Info("Interstitial ad loaded.");
        if (self) self->InterisLoaded = true;
    };
    on.didFailWithError = [](const std::string& error) {
        engine::Log::Info("Interstitial ad failed to load with error: " + error);
    };
    on.willLogImpression = [] { engine::Log::Info("Interstitial ad logged impression."); };
    on.didClick = [] { engine::Log::Info("Interstitial ad clicked."); };
    on.didClose = [self] {
        engine::Log::Info("Interstitial ad did close.");
        if (!self) return;
        // The same deferred disposal as for the rewarded video, but with no reload: interstitialAd
        // stays null until LoadInterstitial is called again.
        std::shared_ptr<engine::AudienceAds::Ad> old(self->interstitialAd.release());
        engine::SdkEvents::Post([old] {});
    };
    interstitialAd->Load();
}

engine::Co FaceBookAds_Manager::CO_InitWait() {
    co_await engine::WaitUntil([] { return Sdk()->IsInitialized(); });
    engine::Log::Info("[AD_FB] AD initialized!");
}

engine::Co FaceBookAds_Manager::CO_RetryLoad() {
    engine::Log::Warning("[AD_FB]ReLoad");
    AdManager::ClearAdPlaying();
    co_await engine::WaitForSeconds(1.0f);
    LoadRewardedVideo();
}

engine::Co FaceBookAds_Manager::CO_Reward() {
    // Puts the reward at the end of the frame, outside the SDK callback that started this
    // coroutine.
    co_await engine::WaitForEndOfFrame();
    AdManager::GameReward();
}
