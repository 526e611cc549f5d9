/*
 * Plays the second SDK with one rewarded unit, one interstitial unit and a map of banner flags.
 * The rewarded unit is made by the first load and kept; the interstitial must be created before it
 * can load or show, and a new one replaces the old. The unit callbacks look up the handlers in
 * `rewarded` and `interstitial` at delivery, so the game may set them after asking. Initialization
 * and native loads have no unit, so their posted reports check m_Alive before they touch the
 * object.
 */
#include "platform/sdk/ads/MobileAds.h"

#include "platform/core/StaticResets.h"
#include "platform/sdk/SdkEvents.h"
#include "platform/sdk/SdkSlot.h"
#include "platform/sdk/ads/MobileAdsStandIn.h"

namespace engine {

MobileAds::~MobileAds() = default;

MobileAds* MobileAds::Get() { return SdkSlot<MobileAds, MobileAdsStandIn>::Get(); }

std::shared_ptr<MobileAds> MobileAds::Set(std::shared_ptr<MobileAds> sdk) {
    return SdkSlot<MobileAds, MobileAdsStandIn>::Set(std::move(sdk));
}

MobileAdsStandIn* MobileAdsStandIn::Current() { return dynamic_cast<MobileAdsStandIn*>(Get()); }

MobileAdsStandIn::MobileAdsStandIn() {}

void MobileAdsStandIn::Initialize(std::function<void()> done) {
    SdkEvents::Post([done = std::move(done), alive = std::weak_ptr<int>(m_Alive)] {
        if (!alive.expired() && done) done();
    });
}

void MobileAdsStandIn::LoadRewardedVideo(const std::string& unit) {
    // The unit id counts on the first call only. Later calls load the same unit again, and Load
    // ignores them while an ad is loading or waiting to be shown.
    if (!m_Rewarded) {
        m_Rewarded = std::make_unique<StandInAdUnit>(AdFormat::Rewarded, unit);
        m_Rewarded->on.loaded = [this] {
            if (rewarded.loaded) rewarded.loaded();
        };
        m_Rewarded->on.loadFailed = [this](const std::string& e) {
            if (rewarded.failedToLoad) rewarded.failedToLoad(e);
        };
        m_Rewarded->on.rewarded = [this] {
            if (rewarded.rewarded) rewarded.rewarded("coins", 1.0);
        };
        // A video that cannot play closes at once, as this SDK reports it.
        m_Rewarded->on.playFailed = [this](const std::string&) {
            if (rewarded.closed) rewarded.closed();
        };
        m_Rewarded->on.closed = [this](bool) {
            if (rewarded.closed) rewarded.closed();
        };
    }
    m_Rewarded->Load();
}

bool MobileAdsStandIn::IsRewardedVideoLoaded() { return m_Rewarded && m_Rewarded->IsLoaded(); }
void MobileAdsStandIn::ShowRewardedVideo() {
    if (m_Rewarded) m_Rewarded->Show();
}

void MobileAdsStandIn::CreateInterstitial(const std::string& unit) {
    // The closed handler may call this: the unit runs a copy of its callback, so destroying the
    // old unit here does not pull the running function away.
    m_Interstitial = std::make_unique<StandInAdUnit>(AdFormat::Interstitial, unit);
    m_Interstitial->on.loaded = [this] {
        if (interstitial.loaded) interstitial.loaded("loaded");
    };
    m_Interstitial->on.loadFailed = [this](const std::string& e) {
        if (interstitial.failedToLoad) interstitial.failedToLoad(e);
    };
    m_Interstitial->on.closed = [this](bool) {
        if (interstitial.closed) interstitial.closed();
    };
}
void MobileAdsStandIn::LoadInterstitial() {
    if (m_Interstitial) m_Interstitial->Load();
}
bool MobileAdsStandIn::IsInterstitialLoaded() { return m_Interstitial && m_Interstitial->IsLoaded(); }
void MobileAdsStandIn::ShowInterstitial() {
    if (m_Interstitial) m_Interstitial->Show();
}
void MobileAdsStandIn::DestroyInterstitial() {
    // The closed report of the ad being destroyed is still delivered by the SDK's own copy.
    m_Interstitial.reset();
}

void MobileAdsStandIn::CreateBanner(const std::string& view, const std::string&, int, int, BannerPosition) {
    m_Banners[view] = true;  // a new view shows once loaded; the game hides it at once
}
void MobileAdsStandIn::ShowBanner(const std::string& view, bool show) {
    // Looked up with find because operator[] would add an unknown view, and HasBanner would then
    // report it.
    auto it = m_Banners.find(view);
    if (it != m_Banners.end()) it->second = show;
}
bool MobileAdsStandIn::bannerShown(const std::string& view) const {
    auto it = m_Banners.find(view);
    return it != m_Banners.end() && it->second;
}

void MobileAdsStandIn::LoadNativeAd(const std::string& unit, NativeLoaded loaded, NativeFailed failed) {
    SdkEvents::Post([this, unit, loaded = std::move(loaded), failed = std::move(failed),
                     alive = std::weak_ptr<int>(m_Alive)] {
        if (alive.expired()) return;
        // nativeFails and nativeImage are read when the answer is due, so a test can still change
        // them after the request. At most one of the two callbacks is called.
        if (nativeFails) {
            if (failed) failed("No fill");
            return;
        }
        NativeAdContent ad;
        ad.icon = {"ui_icon_gold", 64, 64};
        ad.adChoicesLogo = {"ui_icon_play", 20, 20};
        ad.images.push_back(nativeImage);
        ad.headline = "Sweet Match";
        ad.body = "A stand-in native ad";
        ad.callToAction = "Install";
        const bool refuse = registerFails;
        ad.registerAdChoices = [](GameObject* obj) { return obj != nullptr; };
        ad.registerCallToAction = [refuse](GameObject* obj) { return obj != nullptr && !refuse; };
        if (loaded) loaded(ad);
    });
}

}  // namespace engine
