/*
 * Translates between the facade and one shared SDK object: requests go out as calls on it, and
 * results come back through callbacks stored in its rewarded and interstitial slots. Init requests
 * the first rewarded video; Ad_Show starts it, and the handlers clear the playing flag and pass
 * the reward or the close on to AdManager. Init_Banner creates the banners and the interstitial
 * and requests the native ads, so before it those methods find nothing to act on. Native content
 * is kept in members with a loaded flag each, which SetNativeData checks before it fills a panel.
 */
#include "services/AdMob_Manager.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/render/Camera.h"
#include "services/AdManager.h"
#include "services/AdShell.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"

namespace {
engine::MobileAds* Sdk() { return engine::MobileAds::Get(); }
}  // namespace

// Unit("reward") reads the setting "ads.mobile.reward" and falls back to "mobile-reward" when that
// is unset.
std::string AdMob_Manager::Unit(const std::string& name) {
    return engine::Settings::Get("ads.mobile." + name, "mobile-" + name);
}

void AdMob_Manager::Awake() {
    AdBase::Awake();
    Instance = this;
    Sdk()->Initialize([] { engine::Log::Info("[AD_ADMOB]_Initiallized"); });
    Sdk()->SetApplicationMuted(true);
}

void AdMob_Manager::OnDestroy() {
    // Empties both callback slots, but only if Init or Init_Banner of this instance filled them;
    // an instance that never subscribed leaves the slots as they are.
    if (m_Subscribed) {
        Sdk()->rewarded = {};
        Sdk()->interstitial = {};
    }
    // Another instance may have registered itself since; its entry must stay.
    if (Instance == this) Instance = nullptr;
}

bool AdMob_Manager::IsAdReady() { return Sdk()->IsRewardedVideoLoaded(); }

bool AdMob_Manager::isADTypeReady(AdManagerADType type) {
    // Called for its effect only; the answer comes from the switch.
    AdBase::isADTypeReady(type);
    switch (type) {
        case AdManagerADType::Interstitial:
            // There is no interstitial object before Init_Banner, so its existence is tested
            // before its state.
            return Sdk()->HasInterstitial() && Sdk()->IsInterstitialLoaded();
        case AdManagerADType::Reward:
            return Sdk()->IsRewardedVideoLoaded();
        default:
            return false;
    }
}

void AdMob_Manager::Init() {
    engine::MobileAds* sdk = Sdk();
    sdk->LoadRewardedVideo(Unit("reward"));
    m_Subscribed = true;
    // The SDK object is shared and can report after this component is gone, so each callback tests
    // the Ref before it calls in.
    engine::Ref<AdMob_Manager> self(this);
    sdk->rewarded.loaded = [self] {
        if (self) self->HandleRewardBasedVideoLoaded();
    };
    sdk->rewarded.rewarded = [self](const std::string&, double) {
        if (self) self->HandleRewardBasedVideoRewarded();
    };
    sdk->rewarded.closed = [self] {
        if (self) self->HandleRewardBasedVideoClosed();
    };
    sdk->rewarded.failedToLoad = [self](const std::string& message) {
        if (self) self->OnAdFailedToLoad2(message);
    };
}

void AdMob_Manager::HandleRewardBasedVideoLoaded() {
    // The hook is empty until a screen fills it, and calling an empty std::function throws.
    if (AdShell::FreeCoinSetting) AdShell::FreeCoinSetting();
}

void AdMob_Manager::HandleRewardBasedVideoRewarded() {
    AdManager::ClearAdPlaying();
    // Must come before the payment coroutine and before the close is reported: the close calls
    // CancelAD, which would otherwise end the request that Co_Reward still has to pay.
    AdManager::ExpectReward();
    StartCoroutine(Co_Reward());
}

// The next video is requested here, so one can be ready for the following request. After an earned
// reward the CancelAD below gives the early false and Co_Reward the later true; without a reward
// the false is the only answer.
void AdMob_Manager::HandleRewardBasedVideoClosed() {
    engine::Log::Info("VideoAd 닫기");
    AdManager::ClearAdPlaying();
    Sdk()->LoadRewardedVideo(Unit("reward"));
    AdManager::CancelAD();
}

void AdMob_Manager::OnAdFailedToLoad2(const std::string& message) {
    AdManager::ClearAdPlaying();
    engine::Log::Info("동영상 로드 실패 : " + message);
}

engine::Co AdMob_Manager::Co_Reward() {
    // Even with the game running, the payment waits for the end of the frame. While
    // OnApplicationPause keeps isPaused set, the loop then checks again once per frame, so the
    // requester's callback runs in a resumed game.
    co_await engine::WaitForEndOfFrame();
    while (isPaused) co_await engine::NextFrame();
    engine::Log::Info("VideoAd 보상");
    AdManager::GameReward();
    AdBase::SendRewardADAnalyticsInfo();
}

void AdMob_Manager::Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const std::string& location) {
    AdBase::Ad_Show(eventName, eventParamName, location);
    AdMob_VideoAd_Show();
}

void AdMob_Manager::AdMob_VideoAd_Show() {
    engine::Log::Info("[admob] rewarded video adapter: " + Sdk()->RewardedVideoAdapterClassName());
    if (!Sdk()->IsRewardedVideoLoaded()) return;
    // Set before the video starts, and only once one is known to be loaded, so a call that shows
    // nothing leaves the flag alone.
    if (GameRoot* game = GameRoot::Instance) game->freemovechk = true;
    Sdk()->ShowRewardedVideo();
}

// onComplete runs from OnAdClose, after the interstitial was shown. When there is none or it is
// not loaded yet, nothing is shown and onComplete is not called.
void AdMob_Manager::AdMob_FullAd_Show(std::function<void()> onComplete) {
    // Drops the callback of an earlier show, which would otherwise run again at this one's close.
    OnInterstitialComplete = {};
    if (!Sdk()->HasInterstitial()) return;
    if (Sdk()->IsInterstitialLoaded()) {
        if (onComplete) OnInterstitialComplete = std::move(onComplete);
        Sdk()->ShowInterstitial();
    } else {
        engine::Log::Info("The interstitial wasn't loaded yet.");
    }
}

bool AdMob_Manager::IsVideoAdLoaded() { return Sdk()->IsRewardedVideoLoaded(); }

float AdMob_Manager::BannerHeight(float screenHeight, float dpi) {
    // Written as negated comparisons so that NaN is rejected along with zero and negative values.
    if (!(dpi > 0.0f) || !(screenHeight > 0.0f)) return 0.0f;
    // Converts pixels to density-independent units, picks the banner height for that range, then
    // scales it back to pixels and to a screen 1136 units high. For 1280 pixels at 320 dpi, h is
    // 640, b is 50, the banner is 100 pixels and the result 88.75.
    const float h = screenHeight / (dpi / 160.0f);
    const float b = h <= 400.0f ? 32.0f : h <= 720.0f ? 50.0f : h <= 1200.0f ? 90.0f : 110.0f;
    return dpi * b / 160.0f * (1136.0f / screenHeight);
}

// Runs after each CreateInterstitial and before the load, so the handlers are in place when the
// load reports.
void AdMob_Manager::SubscribeInterstitial() {
    engine::MobileAds* sdk = Sdk();
    engine::Ref<AdMob_Manager> self(this);
    sdk->interstitial.closed = [self] {
        if (self) self->OnAdClose();
    };
    sdk->interstitial.failedToLoad = [](const std::string& message) { engine::Log::Info("실패한 이유 : " + message); };
    sdk->interstitial.loaded = [](const std::string& text) {
        engine::Log::Info("ADMob Manager.Interstitial Loaded + " + text);
    };
}

void AdMob_Manager::Init_Banner() {
    LoadCustomeNativeTemplateAD();
    engine::Camera* camera = engine::Camera::main();
    const float screenWidth = camera != nullptr ? camera->pixelWidth() : 720.0f;
    const float screenHeight = camera != nullptr ? camera->pixelHeight() : 1280.0f;
    const std::string dpiText = engine::Settings::Get("display.dpi", "160");
    const float dpi = std::strtof(dpiText.c_str(), nullptr);
    // A setting that is not a number parses as 0 and is replaced by 160, where one unit is one
    // pixel. With the fallback height of 1280 that gives b = 110 and a height of 97.625.
    AdMob_Height = BannerHeight(screenHeight, dpi > 0.0f ? dpi : 160.0f);
    engine::MobileAds* sdk = Sdk();
    sdk->CreateBanner("top", Unit("banner"), static_cast<int>(screenWidth), 50, engine::MobileAds::BannerPosition::Top);
    // Both banners are created hidden and stay so until their Show method is called.
    sdk->ShowBanner("top", false);
    sdk->CreateBanner("medium", Unit("banner"), 300, 250, engine::MobileAds::BannerPosition::Bottom);
    sdk->ShowBanner("medium", false);
    sdk->CreateInterstitial(Unit("interstitial"));
    m_Subscribed = true;
    SubscribeInterstitial();
    sdk->LoadInterstitial();
}

void AdMob_Manager::OnAdClose() {
    Popup_Manager::INSTANCE()->add_displaychk = true;
    if (OnInterstitialComplete) {
        // A copy is called because the callback may itself call AdMob_FullAd_Show, which clears
        // the member while the function is still running.
        auto done = OnInterstitialComplete;
        done();
    }
    engine::MobileAds* sdk = Sdk();
    // An interstitial object serves one showing, so the used one is replaced, subscribed again and
    // loaded for the next call.
    sdk->DestroyInterstitial();
    sdk->CreateInterstitial(Unit("interstitial"));
    SubscribeInterstitial();
    sdk->LoadInterstitial();
}

// Each row pairs a unit name with pointers to the two members its result goes to, so one loop
// serves the three panels. A new panel needs a row here and a case in SetNativeData.
void AdMob_Manager::LoadCustomeNativeTemplateAD() {
    engine::Ref<AdMob_Manager> self(this);
    const struct {
        const char* unit;
        const char* success;
        engine::NativeAdContent AdMob_Manager::*ad;
        bool AdMob_Manager::*flag;
    } panels[] = {
        {"native_result", "[admob] customReultPanelTemplateAd Success", &AdMob_Manager::customReultPanelTemplateAd,
         &AdMob_Manager::_OnLoadedResultPanel},
        {"native_quit", "[admob] customQutPanelTemplateAd Success", &AdMob_Manager::customQutPanelTemplateAd,
         &AdMob_Manager::_OnLoadedQutpanel},
        {"native_continue", "[admob] customGameContinuePanelTemplateAd Success",
         &AdMob_Manager::customGameContinuePanelTemplateAd, &AdMob_Manager::_OnLoadedGameContinuePanel},
    };
    for (const auto& p : panels) {
        // Copied out of the row because the callbacks may run after the table has gone out of
        // scope.
        const std::string success = p.success;
        auto ad = p.ad;
        auto flag = p.flag;
        Sdk()->LoadNativeAd(
            Unit(p.unit),
            [self, success, ad, flag](const engine::NativeAdContent& content) {
                engine::Log::Info(success);
                // The content is stored before its flag is raised, so a raised flag means there is
                // content to show. A failed load only logs and leaves both untouched.
                if (!self) return;
                (self.get()->*ad) = content;
                (self.get()->*flag) = true;
            },
            [](const std::string& message) { engine::Log::Error("[admobCustomErr] " + message); });
    }
}

void AdMob_Manager::AdMob_Banner_Show() {
    // isBannerShow keeps repeated calls from reaching the SDK; Hide acts only after a Show.
    if (Sdk()->HasBanner("top") && !isBannerShow) {
        isBannerShow = true;
        engine::Log::Info("AdMob_Banner_Show[Show] Test!!!!");
        Sdk()->ShowBanner("top", true);
    }
}
void AdMob_Manager::AdMob_Banner_Hide() {
    if (isBannerShow && Sdk()->HasBanner("top")) {
        isBannerShow = false;
        Sdk()->ShowBanner("top", false);
    }
}
void AdMob_Manager::AdMob_Banner_Destory() {
    if (Sdk()->HasBanner("top")) Sdk()->DestroyBanner("top");
}
void AdMob_Manager::AdMob_Medium_Show() {
    if (Sdk()->HasBanner("medium")) Sdk()->ShowBanner("medium", true);
}
void AdMob_Manager::AdMob_Medium_Hide() {
    if (Sdk()->HasBanner("medium")) Sdk()->ShowBanner("medium", false);
}
void AdMob_Manager::AdMob_Medium_Destory() {
    if (Sdk()->HasBanner("medium")) Sdk()->DestroyBanner("medium");
}

// Any widget may be null and is then skipped. Registration comes last, so when it fails the
// widgets already carry the new content although the result is false.
bool AdMob_Manager::SetNativeData(engine::UISprite* icon, engine::UISprite* logo, engine::UISprite* image,
                                  engine::UILabel* headline, engine::UILabel* body, engine::UILabel* button,
                                  engine::GameObject* clickObject, NativePanelType type, bool autoSize) {
    AdMob_Manager* self = Instance;
    if (self == nullptr) return false;
    const engine::NativeAdContent* ad = nullptr;
    bool loaded = false;
    switch (type) {
        case NativePanelType::GameResult:
            ad = &self->customReultPanelTemplateAd;
            loaded = self->_OnLoadedResultPanel;
            break;
        case NativePanelType::GameQuit:
            ad = &self->customQutPanelTemplateAd;
            loaded = self->_OnLoadedQutpanel;
            break;
        case NativePanelType::GameContinue:
            ad = &self->customGameContinuePanelTemplateAd;
            loaded = self->_OnLoadedGameContinuePanel;
            break;
    }
    if (ad == nullptr || !loaded) return false;
    if (icon != nullptr) icon->SetSpriteName(ad->icon.sprite);
    if (logo != nullptr) logo->SetSpriteName(ad->adChoicesLogo.sprite);
    if (image != nullptr && !ad->images.empty()) {
        engine::Log::Info("[admob]_nativeAD.GetImageTextures().count: " + std::to_string(ad->images.size()));
        // The indexing relies on Range excluding its upper bound: with three pictures the pick
        // must be 0, 1 or 2.
        const engine::NativeAdContent::Picture& pick =
            ad->images[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ad->images.size())))];
        // Only upright pictures change the widget: its height stays and its width follows the
        // ratio. A 300 by 600 picture in a widget 200 high gives ratio 0.5 and width 100. The
        // height test prevents a division by zero.
        if (autoSize && pick.height > 0) {
            const float ratio = static_cast<float>(pick.width) / static_cast<float>(pick.height);
            engine::Log::Info("[admob]_nativeSizeRatio: " + std::to_string(ratio));
            engine::Log::Info("[admob]_nativeSize: " + std::to_string(pick.width) + "_" + std::to_string(pick.height));
            if (ratio < 1.0f && ratio != 0.0f) image->SetWidth(static_cast<int>(ratio * static_cast<float>(image->height())));
        }
        image->SetSpriteName(pick.sprite);
    }
    if (headline != nullptr) headline->SetText(ad->headline);
    if (body != nullptr) body->SetText(ad->body);
    if (button != nullptr) button->SetText(ad->callToAction);
    engine::GameObject* logoObject = logo != nullptr ? logo->gameObject() : nullptr;
    // Indexed by the enum's value, so the order must match NativePanelType; other values have
    // already returned above, with ad still null.
    const char* names[] = {"GameResult", "GameQuit", "GameContinue"};
    const std::string typeName = names[static_cast<int>(type)];
    // An ad that carries no registration function counts as a failure, just like one whose
    // function returns false.
    if (!ad->registerAdChoices || !ad->registerAdChoices(logoObject)) {
        engine::Log::Error("[admob] RegisterCallToActionGameObject Err: " +
                           (logoObject != nullptr ? logoObject->name() : std::string("null")) + "_" + typeName);
        return false;
    }
    if (!ad->registerCallToAction || !ad->registerCallToAction(clickObject)) {
        engine::Log::Error("[admob] RegisterCallToActionGameObject Err: " +
                           (clickObject != nullptr ? clickObject->name() : std::string("null")) + "_" + typeName);
        return false;
    }
    return true;
}
