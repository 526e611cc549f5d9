// The second SDK's desktop stand-in: its rewarded video and interstitial are StandInAdUnits
// (scripted loads and shows, the full-screen stand-in), its banners are states the tests
// read, and a native ad loads on a later frame with a stand-in picture (nativeImage: 600 x
// 314 unless a test sets another) and texts.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/sdk/ads/MobileAds.h"
#include "platform/sdk/ads/StandInAdUnit.h"

namespace engine {

class MobileAdsStandIn final : public MobileAds {
public:
    MobileAdsStandIn();
    void Initialize(std::function<void()> done) override;
    void SetApplicationMuted(bool muted) override { m_Muted = muted; }

    void LoadRewardedVideo(const std::string& unit) override;
    bool IsRewardedVideoLoaded() override;
    void ShowRewardedVideo() override;
    std::string RewardedVideoAdapterClassName() override { return "StandInAdapter"; }

    void CreateInterstitial(const std::string& unit) override;
    bool HasInterstitial() override { return m_Interstitial != nullptr; }
    void LoadInterstitial() override;
    bool IsInterstitialLoaded() override;
    void ShowInterstitial() override;
    void DestroyInterstitial() override;

    void CreateBanner(const std::string& view, const std::string& unit, int width, int height,
                      BannerPosition position) override;
    bool HasBanner(const std::string& view) override { return m_Banners.count(view) != 0; }
    void ShowBanner(const std::string& view, bool show) override;
    void DestroyBanner(const std::string& view) override { m_Banners.erase(view); }

    void LoadNativeAd(const std::string& unit, NativeLoaded loaded, NativeFailed failed) override;

    bool muted() const { return m_Muted; }
    bool bannerShown(const std::string& view) const;
    StandInAdUnit* rewardedUnit() { return m_Rewarded.get(); }
    StandInAdUnit* interstitialUnit() { return m_Interstitial.get(); }
    NativeAdContent::Picture nativeImage{"ui_panel", 600, 314};
    bool nativeFails = false;
    bool registerFails = false;

    static MobileAdsStandIn* Current();

private:
    std::unique_ptr<StandInAdUnit> m_Rewarded;
    std::unique_ptr<StandInAdUnit> m_Interstitial;
    std::map<std::string, bool> m_Banners;  // view: shown
    bool m_Muted = false;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace engine
