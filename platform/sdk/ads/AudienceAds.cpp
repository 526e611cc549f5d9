#include "platform/sdk/ads/AudienceAds.h"

#include "platform/core/StaticResets.h"
#include "platform/sdk/SdkEvents.h"
#include "platform/sdk/SdkSlot.h"
#include "platform/sdk/ads/StandInAdUnit.h"

namespace engine {

namespace {

class StandInAd final : public AudienceAds::Ad {
public:
    StandInAd(AdFormat format, const std::string& placement, const AudienceAdsStandIn* sdk)
        : m_Unit(format, placement), m_Validates(sdk->validates) {
        const bool rewarded = format == AdFormat::Rewarded;
        // Callbacks are looked up when the event arrives, so the game can set or replace them
        // after creating the ad.
        m_Unit.on.loaded = [this] { Call(on.didLoad); };
        m_Unit.on.loadFailed = [this](const std::string& e) {
            // Called through a local copy, so the function survives if the handler disposes of the
            // ad that holds it.
            auto fn = on.didFailWithError;
            if (fn) fn(e);
        };
        m_Unit.on.shown = [this] { Call(on.willLogImpression); };
        m_Unit.on.playFailed = [this](const std::string& e) {
            auto fn = on.didFailWithError;
            if (fn) fn(e);
        };
        m_Unit.on.rewarded = [this] {
            Call(on.complete);
            Call(m_Validates ? on.didSucceed : on.didFail);
        };
        m_Unit.on.closed = [this, rewarded](bool) {
            // The close, then the ad's screen goes; the game may dispose of this object in
            // its close handler, which ends the reports.
            std::weak_ptr<int> alive = m_Alive;
            Call(on.didClose);
            if (!alive.expired() && rewarded) Call(on.screenDestroyed);
        };
    }
    void Load() override { m_Unit.Load(); }
    bool IsValid() override { return m_Unit.IsLoaded(); }
    bool Show() override { return m_Unit.Show(); }

private:
    // Takes the function by value for the same reason: the copy lives until the call returns.
    // Unset callbacks are skipped.
    static void Call(std::function<void()> fn) {
        if (fn) fn();
    }
    StandInAdUnit m_Unit;
    bool m_Validates;
    // Held only by this ad, so a weak pointer to it expires when the ad is destroyed; the value
    // itself is not used.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace

AudienceAds::Ad::~Ad() = default;
AudienceAds::~AudienceAds() = default;

AudienceAds* AudienceAds::Get() { return SdkSlot<AudienceAds, AudienceAdsStandIn>::Get(); }

std::shared_ptr<AudienceAds> AudienceAds::Set(std::shared_ptr<AudienceAds> sdk) {
    return SdkSlot<AudienceAds, AudienceAdsStandIn>::Set(std::move(sdk));
}

AudienceAdsStandIn* AudienceAdsStandIn::Current() { return dynamic_cast<AudienceAdsStandIn*>(Get()); }

std::unique_ptr<AudienceAds::Ad> AudienceAdsStandIn::CreateRewardedVideo(const std::string& placement) {
    ++created;
    return std::make_unique<StandInAd>(AdFormat::Rewarded, placement, this);
}

std::unique_ptr<AudienceAds::Ad> AudienceAdsStandIn::CreateInterstitial(const std::string& placement) {
    ++created;
    return std::make_unique<StandInAd>(AdFormat::Interstitial, placement, this);
}

}  // namespace engine
