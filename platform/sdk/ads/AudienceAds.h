// The third advertisement SDK as the game calls it: rewarded-video and interstitial objects
// made per placement, each with its own callbacks (set before Load), delivered on the main
// thread. An object is disposed of by destroying it.
//
// The desktop has no such SDK: AudienceAds::Get() is the stand-in (AudienceAdsStandIn)
// unless a port installs the real one with Set.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudienceAds {
public:
    class Ad {
    public:
        struct Callbacks {
            std::function<void()> didLoad;
            std::function<void(const std::string& error)> didFailWithError;
            std::function<void()> willLogImpression;
            std::function<void()> didClick;
            std::function<void()> didSucceed;  // rewarded: the network validated the reward
            std::function<void()> didFail;     // rewarded: the network did not validate it
            std::function<void()> complete;    // rewarded: watched to the end
            std::function<void()> didClose;
            std::function<void()> screenDestroyed;
        };
        Callbacks on;
        virtual ~Ad();
        virtual void Load() = 0;
        virtual bool IsValid() = 0;
        virtual bool Show() = 0;
    };

    virtual ~AudienceAds();
    virtual bool IsInitialized() = 0;
    virtual std::unique_ptr<Ad> CreateRewardedVideo(const std::string& placement) = 0;
    virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& placement) = 0;

    static AudienceAds* Get();
    static std::shared_ptr<AudienceAds> Set(std::shared_ptr<AudienceAds> sdk);
};

// The stand-in: each object is a StandInAdUnit. A rewarded video watched to the end reports
// complete, then (validation) didSucceed, then didClose, then the destroyed screen; one
// closed early reports didClose and the destroyed screen. `validates` false makes the
// network refuse the reward (didFail instead of didSucceed).
class AudienceAdsStandIn final : public AudienceAds {
public:
    bool IsInitialized() override { return initialized; }
    std::unique_ptr<Ad> CreateRewardedVideo(const std::string& placement) override;
    std::unique_ptr<Ad> CreateInterstitial(const std::string& placement) override;

    bool initialized = true;
    bool validates = true;
    int created = 0;
    static AudienceAdsStandIn* Current();
};

}  // namespace engine
