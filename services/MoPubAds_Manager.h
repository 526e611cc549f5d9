// The backend over the advertisement mediation SDK (engine::MediationAds): a banner at the
// top centre (at most 320 x 50), an interstitial and a rewarded video. It sits in the
// facade's lists like the other backends; the facade's banner calls reach its static
// operations directly. Nothing is asked of the SDK until LoadAdUnit has run (the scene
// calls it once the SDK is usable); until then isADTypeReady answers false for every kind.
// Failed and closed units are requested again on retry timers (banner 10 s, interstitial
// 30 s, rewarded video 10 s after a failure and on the next frame after a close).
//
// A rewarded video that fails to play after the facade handed it over is told to the player
// and answered as not paid (AdManager::PlayFailed), instead of leaving the requester
// waiting for a close that never comes.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Singleton.h"
#include "services/AdBase.h"

class MoPubAds_Manager : public AdBase {
public:
    // The backend on the scene object "MoPubManager" (looked up once, then kept).
    static MoPubAds_Manager* Instance();

    // The ad-unit ids (settings "ads.mediation.banner", ".interstitial", ".reward", ".native").
    static std::vector<std::string> _BannerAdunits();
    static std::vector<std::string> _RewardAdunits();
    static std::vector<std::string> _InterstitialAdunits();
    static std::vector<std::string> _NativeAdunits();
    static std::string _BannerAdunit() { return _BannerAdunits().front(); }
    static std::string _RewardAdunit() { return _RewardAdunits().front(); }
    static std::string _InterstitialAdunit() { return _InterstitialAdunits().front(); }

    bool _isInit = false;
    bool _isGetReward = false;

    bool IsAdReady() override;
    bool isADTypeReady(AdManagerADType type) override;
    void Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const std::string& location) override;
    void Ad_IntertitialShow() override;

    static void Ad_BannerShow(bool on);
    static void Ad_DestroyBanner();
    static void Ad_DesttroyInterstitial();
    static bool SetNativeData() { return false; }

    void LoadAdUnit();
    static void AdFailed(const std::string& adUnitId, const std::string& action, const std::string& error);
    engine::Co CO_RetryLoadAd(AdBase::ADType type, std::string adUnitId, float delay);
    engine::Co CO_TimeoutShowPlaying();

protected:
    void OnDestroy() override;

private:
    void RequestBanner();
    void RequestRewardedVideo();
    void RequestInterstitial();
};
