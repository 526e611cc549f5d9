#include "platform/sdk/ads/MediationAds.h"

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/sdk/SdkEvents.h"
#include "platform/sdk/SdkSlot.h"
#include "platform/sdk/ads/MediationAdsStandIn.h"

namespace engine {

MediationAds::~MediationAds() = default;

MediationAds* MediationAds::Get() { return SdkSlot<MediationAds, MediationAdsStandIn>::Get(); }

std::shared_ptr<MediationAds> MediationAds::Set(std::shared_ptr<MediationAds> sdk) {
    return SdkSlot<MediationAds, MediationAdsStandIn>::Set(std::move(sdk));
}

MediationAdsStandIn* MediationAdsStandIn::Current() { return dynamic_cast<MediationAdsStandIn*>(Get()); }

StandInAdUnit& MediationAdsStandIn::Unit(AdFormat format, const std::string& id) {
    // The format is part of the key, so one id can name two units: an interstitial "a" sits under
    // (1, "a") and a rewarded video "a" under (0, "a").
    auto key = std::make_pair(static_cast<int>(format), id);
    auto it = m_Units.find(key);
    if (it != m_Units.end()) return *it->second;
    auto unit = std::make_unique<StandInAdUnit>(format, id);
    // Taken before the move: only the pointer goes into the map, the unit stays where it is on the
    // heap, so the reference holds until the entry is erased.
    StandInAdUnit& u = *unit;
    m_Units.emplace(key, std::move(unit));
    // The unit's reports, as the mediation SDK names them.
    switch (format) {
        case AdFormat::Banner:
            u.on.loaded = [this, id] {
                m_BannerLoaded = true;
                if (events.bannerLoaded) events.bannerLoaded(id, 50.0f);
            };
            u.on.loadFailed = [this, id](const std::string& e) {
                if (events.bannerFailed) events.bannerFailed(id, e);
            };
            break;
        // `events` has no handler for an interstitial's start or play failure, so those two
        // callbacks stay empty and the unit skips them. A scripted play failure brings no
        // dismissal either.
        case AdFormat::Interstitial:
            u.on.loaded = [this, id] {
                if (events.interstitialLoaded) events.interstitialLoaded(id);
            };
            u.on.loadFailed = [this, id](const std::string& e) {
                if (events.interstitialFailed) events.interstitialFailed(id, e);
            };
            u.on.closed = [this, id](bool) {
                if (events.interstitialDismissed) events.interstitialDismissed(id);
            };
            break;
        default:
            u.on.loaded = [this, id] {
                if (events.rewardedVideoLoaded) events.rewardedVideoLoaded(id);
            };
            u.on.loadFailed = [this, id](const std::string& e) {
                if (events.rewardedVideoFailed) events.rewardedVideoFailed(id, e);
            };
            u.on.shown = [this, id] {
                if (events.rewardedVideoShown) events.rewardedVideoShown(id);
            };
            u.on.playFailed = [this, id](const std::string& e) {
                if (events.rewardedVideoFailedToPlay) events.rewardedVideoFailedToPlay(id, e);
            };
            u.on.rewarded = [this, id] {
                if (events.rewardedVideoReceivedReward) events.rewardedVideoReceivedReward(id, "coins", 1.0f);
            };
            u.on.closed = [this, id](bool) {
                if (events.rewardedVideoClosed) events.rewardedVideoClosed(id);
            };
            break;
    }
    return u;
}

// Lookup without creation: an unknown id gives null and leaves the map as it was.
StandInAdUnit* MediationAdsStandIn::unit(AdFormat format, const std::string& id) {
    auto it = m_Units.find(std::make_pair(static_cast<int>(format), id));
    return it == m_Units.end() ? nullptr : it->second.get();
}

void MediationAdsStandIn::AddTestDevice(const std::string&) { Log::Info("mediation stand-in: test device registered"); }

void MediationAdsStandIn::RequestBanner(const std::string& unit, float, float) { Unit(AdFormat::Banner, unit).Load(); }
// A show before the banner has loaded is not remembered: the flag stays false and the load does
// not raise it, so the game must ask again after bannerLoaded.
void MediationAdsStandIn::ShowBanner(const std::string&, bool show) { m_BannerShown = show && m_BannerLoaded; }
void MediationAdsStandIn::DestroyBanner(const std::string& unit) {
    m_BannerShown = false;
    m_BannerLoaded = false;
    // Erasing the unit also drops a load still under way, which would otherwise set m_BannerLoaded
    // again. It also makes room for a new load, since a loaded unit ignores requests.
    m_Units.erase(std::make_pair(static_cast<int>(AdFormat::Banner), unit));
}

void MediationAdsStandIn::RequestInterstitial(const std::string& unit) { Unit(AdFormat::Interstitial, unit).Load(); }
bool MediationAdsStandIn::IsInterstitialReady(const std::string& unit) {
    StandInAdUnit* u = this->unit(AdFormat::Interstitial, unit);
    return u != nullptr && u->IsLoaded();
}
void MediationAdsStandIn::ShowInterstitial(const std::string& unit) {
    if (StandInAdUnit* u = this->unit(AdFormat::Interstitial, unit)) u->Show();
}
void MediationAdsStandIn::DestroyInterstitial(const std::string& unit) {
    m_Units.erase(std::make_pair(static_cast<int>(AdFormat::Interstitial), unit));
}

void MediationAdsStandIn::RequestRewardedVideo(const std::string& unit) { Unit(AdFormat::Rewarded, unit).Load(); }
bool MediationAdsStandIn::HasRewardedVideo(const std::string& unit) {
    StandInAdUnit* u = this->unit(AdFormat::Rewarded, unit);
    return u != nullptr && u->IsLoaded();
}
void MediationAdsStandIn::ShowRewardedVideo(const std::string& unit) {
    StandInAdUnit* u = this->unit(AdFormat::Rewarded, unit);
    // One failure report per show: a unit that accepts the show and then fails to play reports
    // through its own callback, so only a refused show is reported here.
    if (u == nullptr || !u->Show()) {
        // Asked to show with nothing loaded: the SDK reports a play failure.
        SdkEvents::Post([this, unit, alive = std::weak_ptr<int>(m_Alive)] {
            if (!alive.expired() && events.rewardedVideoFailedToPlay) events.rewardedVideoFailedToPlay(unit, "No ad loaded");
        });
    }
}

void MediationAdsStandIn::ExpireRewardedVideo(const std::string& unit) {
    StandInAdUnit* u = this->unit(AdFormat::Rewarded, unit);
    if (u == nullptr || !u->IsLoaded()) return;
    // Done before the report goes out, so HasRewardedVideo no longer counts this video when the
    // handler runs, and a request made there can start a new load.
    u->Discard();
    SdkEvents::Post([this, unit, alive = std::weak_ptr<int>(m_Alive)] {
        if (!alive.expired() && events.rewardedVideoExpired) events.rewardedVideoExpired(unit);
    });
}

}  // namespace engine
