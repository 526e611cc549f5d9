// The backend over the second advertisement SDK (engine::MobileAds). Its live part is the
// rewarded video, loaded when the facade starts it (Init) and again after every close. An
// earned reward is paid at the end of the frame of the SDK's report, once the game runs
// again (the SDK reports the close, CancelAD, before that: the requester sees false, then
// true). Behind Init_Banner, which the scene may call, it also holds a top banner of
// adaptive size, a bottom medium rectangle, an interstitial and three native ads for the
// result, quit and continue popups (NativeAD fills a popup's panel from them).
#pragma once
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/sdk/ads/MobileAds.h"
#include "services/AdBase.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

enum class NativePanelType { GameResult = 0, GameQuit = 1, GameContinue = 2 };

class AdMob_Manager : public AdBase {
public:
    static constexpr engine::InstanceRef<AdMob_Manager> Instance{};

    float AdMob_Height = 0.0f;
    engine::NativeAdContent customReultPanelTemplateAd;
    engine::NativeAdContent customQutPanelTemplateAd;
    engine::NativeAdContent customGameContinuePanelTemplateAd;
    bool _OnLoadedResultPanel = false;
    bool _OnLoadedQutpanel = false;
    bool _OnLoadedGameContinuePanel = false;
    bool isBannerShow = false;
    std::function<void()> OnInterstitialComplete;
    bool isPaused = false;

    bool IsAdReady() override;
    bool isADTypeReady(AdManagerADType type) override;
    void Init() override;
    void Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const std::string& location) override;
    void Ad_IntertitialShow() override {}
    void AdMob_VideoAd_Show();
    void AdMob_FullAd_Show(std::function<void()> onComplete);
    bool IsVideoAdLoaded();
    void Init_Banner();
    void LoadCustomeNativeTemplateAD();
    void AdMob_Banner_Show();
    void AdMob_Banner_Hide();
    void AdMob_Banner_Destory();
    void AdMob_Medium_Show();
    void AdMob_Medium_Hide();
    void AdMob_Medium_Destory();

    // Fills a native-ad panel from the loaded ad of that type; false when there is none or
    // its click objects cannot be registered.
    static bool SetNativeData(engine::UISprite* icon, engine::UISprite* logo, engine::UISprite* image,
                              engine::UILabel* headline, engine::UILabel* body, engine::UILabel* button,
                              engine::GameObject* clickObject, NativePanelType type, bool autoSize);
    // The banner height in screen units for a screen of that height and density.
    static float BannerHeight(float screenHeight, float dpi);

    engine::Co Co_Reward();

    // The settings: unit ids by name ("reward", "interstitial", "banner", "native_result",
    // "native_quit", "native_continue").
    static std::string Unit(const std::string& name);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override { isPaused = paused; }

private:
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void OnAdFailedToLoad2(const std::string& message);
    void OnAdClose();
    void SubscribeInterstitial();
    bool m_Subscribed = false;
};
