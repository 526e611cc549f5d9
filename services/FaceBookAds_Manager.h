// The backend over the third advertisement SDK (engine::AudienceAds): rewarded videos and
// interstitials. Its rewarded video loads again 1 s after each failure or close, but nothing
// loads it the first time unless a scene object calls LoadRewardedVideo, and nothing loads
// its interstitial unless one calls LoadInterstitial; until then it answers true only for
// the kinds NotDefined and Banner. AdColony_Manager and AdsHightController, two empty parts
// of the advertisement area, have nothing to build.
#pragma once
#include <memory>
#include <string>

#include "platform/core/Singleton.h"
#include "platform/sdk/ads/AudienceAds.h"
#include "services/AdBase.h"

class FaceBookAds_Manager : public AdBase {
public:
    static constexpr engine::InstanceRef<FaceBookAds_Manager> Instance{};

    bool _LDU = false;
    std::unique_ptr<engine::AudienceAds::Ad> rewardedVideoAd;
    std::unique_ptr<engine::AudienceAds::Ad> interstitialAd;
    bool RewardisLoaded = false;
    bool InterisLoaded = false;
    bool _isAdComplete = false;
    bool _isAdClosed = true;

    FaceBookAds_Manager() = default;
    FaceBookAds_Manager(const FaceBookAds_Manager&) = delete;

    bool IsAdReady() override { return RewardisLoaded; }
    void SetIsAdReady(bool value) override { RewardisLoaded = value; }
    bool isADTypeReady(AdManagerADType type) override;
    void Init() override;
    void Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const std::string& location) override;
    void Ad_IntertitialShow() override;
    void LoadRewardedVideo();
    void LoadInterstitial();
    void LoadNativeAD() {}
    engine::Co CO_InitWait();
    engine::Co CO_RetryLoad();
    engine::Co CO_Reward();

    static std::string RewardPlacement();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Disposes of the rewarded-video object after its own report has returned.
    void DisposeRewardedVideo();
};
