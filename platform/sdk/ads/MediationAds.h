// The advertisement mediation SDK as the game calls it: a banner, an interstitial and a
// rewarded video, each named by its ad-unit id, with the SDK's events delivered to the
// handlers in `events` on the main thread. The game's mediation backend subscribes them.
//
// The desktop has no such SDK: MediationAds::Get() is the stand-in (MediationAdsStandIn)
// unless a port installs the real one with Set.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MediationAds {
public:
    struct Events {
        std::function<void(const std::string& unit, float height)> bannerLoaded;
        std::function<void(const std::string& unit, const std::string& error)> bannerFailed;
        std::function<void(const std::string& unit)> interstitialLoaded;
        std::function<void(const std::string& unit, const std::string& error)> interstitialFailed;
        std::function<void(const std::string& unit)> interstitialDismissed;
        std::function<void(const std::string& unit)> rewardedVideoShown;
        std::function<void(const std::string& unit)> rewardedVideoLoaded;
        std::function<void(const std::string& unit, const std::string& error)> rewardedVideoFailed;
        std::function<void(const std::string& unit, const std::string& error)> rewardedVideoFailedToPlay;
        std::function<void(const std::string& unit)> rewardedVideoClosed;
        std::function<void(const std::string& unit)> rewardedVideoExpired;
        std::function<void(const std::string& unit, const std::string& label, float amount)> rewardedVideoReceivedReward;
    };
    Events events;

    virtual ~MediationAds();
    virtual bool IsSdkInitialized() = 0;
    virtual void AddTestDevice(const std::string& id) = 0;
    virtual void LoadPlugins(const std::vector<std::string>& units) = 0;
    // Banner at the top centre, at most maxWidth x maxHeight.
    virtual void RequestBanner(const std::string& unit, float maxWidth, float maxHeight) = 0;
    virtual void ShowBanner(const std::string& unit, bool show) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;
    virtual void RequestInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;
    virtual void DestroyInterstitial(const std::string& unit) = 0;
    virtual void RequestRewardedVideo(const std::string& unit) = 0;
    virtual bool HasRewardedVideo(const std::string& unit) = 0;
    virtual void ShowRewardedVideo(const std::string& unit) = 0;

    // The SDK in use (the stand-in unless a port installed another).
    static MediationAds* Get();
    // Installs an SDK; null puts a fresh stand-in back. Returns the previous one.
    static std::shared_ptr<MediationAds> Set(std::shared_ptr<MediationAds> sdk);
};

}  // namespace engine
