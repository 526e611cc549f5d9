// The mediation SDK's desktop stand-in: three units (StandInAdUnit) that load, fail, show
// and close as scripted, every event on a later frame. The banner is a state the tests read
// (bannerShown); the videos and interstitials show the full-screen stand-in.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/sdk/ads/MediationAds.h"
#include "platform/sdk/ads/StandInAdUnit.h"

namespace engine {

class MediationAdsStandIn final : public MediationAds {
public:
    bool IsSdkInitialized() override { return true; }
    void AddTestDevice(const std::string& id) override;
    void LoadPlugins(const std::vector<std::string>& units) override {}
    void RequestBanner(const std::string& unit, float maxWidth, float maxHeight) override;
    void ShowBanner(const std::string& unit, bool show) override;
    void DestroyBanner(const std::string& unit) override;
    void RequestInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) override;
    void ShowInterstitial(const std::string& unit) override;
    void DestroyInterstitial(const std::string& unit) override;
    void RequestRewardedVideo(const std::string& unit) override;
    bool HasRewardedVideo(const std::string& unit) override;
    void ShowRewardedVideo(const std::string& unit) override;

    bool bannerShown() const { return m_BannerShown; }
    bool bannerLoaded() const { return m_BannerLoaded; }
    StandInAdUnit* unit(AdFormat format, const std::string& id);
    // Makes the loaded rewarded video expire (the SDK's expiry report follows).
    void ExpireRewardedVideo(const std::string& unit);
    // The stand-in in use, or null when a port's SDK is installed.
    static MediationAdsStandIn* Current();

private:
    StandInAdUnit& Unit(AdFormat format, const std::string& id);
    std::map<std::pair<int, std::string>, std::unique_ptr<StandInAdUnit>> m_Units;
    bool m_BannerShown = false;
    bool m_BannerLoaded = false;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);  // reports posted by the SDK itself
};

}  // namespace engine
