// The second advertisement SDK (a mobile-ads SDK) as the game calls it: one rewarded-video
// object, an interstitial, banner views and native ads for the popups' ad panels. Events
// reach the handlers in `rewarded`, `interstitial` and the native loads' callbacks on the
// main thread.
//
// The desktop has no such SDK: MobileAds::Get() is the stand-in (MobileAdsStandIn) unless a
// port installs the real one with Set.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded native ad: its pictures (sprite names and pixel sizes) and texts.
struct NativeAdContent {
    struct Picture {
        std::string sprite;
        int width = 0;
        int height = 0;
    };
    Picture icon;
    Picture adChoicesLogo;
    std::vector<Picture> images;
    std::string headline;
    std::string body;
    std::string callToAction;
    // Registers the scene objects that take the ad's clicks; false when the SDK refuses.
    std::function<bool(GameObject*)> registerAdChoices;
    std::function<bool(GameObject*)> registerCallToAction;
};

class MobileAds {
public:
    struct RewardedEvents {
        std::function<void()> loaded;
        std::function<void(const std::string& type, double amount)> rewarded;
        std::function<void()> closed;
        std::function<void(const std::string& message)> failedToLoad;
    };
    struct InterstitialEvents {
        std::function<void()> closed;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void(const std::string& message)> loaded;
    };
    enum class BannerPosition { Top, Bottom };
    RewardedEvents rewarded;
    InterstitialEvents interstitial;

    virtual ~MobileAds();
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void SetApplicationMuted(bool muted) = 0;

    virtual void LoadRewardedVideo(const std::string& unit) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual std::string RewardedVideoAdapterClassName() = 0;

    virtual void CreateInterstitial(const std::string& unit) = 0;
    virtual bool HasInterstitial() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void DestroyInterstitial() = 0;

    // Banner views by a name of the game's ("top", "medium").
    virtual void CreateBanner(const std::string& view, const std::string& unit, int width, int height,
                              BannerPosition position) = 0;
    virtual bool HasBanner(const std::string& view) = 0;
    virtual void ShowBanner(const std::string& view, bool show) = 0;
    virtual void DestroyBanner(const std::string& view) = 0;

    using NativeLoaded = std::function<void(const NativeAdContent& ad)>;
    using NativeFailed = std::function<void(const std::string& message)>;
    virtual void LoadNativeAd(const std::string& unit, NativeLoaded loaded, NativeFailed failed) = 0;

    static MobileAds* Get();
    static std::shared_ptr<MobileAds> Set(std::shared_ptr<MobileAds> sdk);
};

}  // namespace engine
