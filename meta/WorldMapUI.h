// The world map's heads-up display: the gold and star counters with the gold count-up, the
// free-gold button with its cool-down, the buttons that open the shop, the special-mission
// and package offers, the share popup and the food-truck port, the ad-removal button and the
// marker shown while the newest stage is far out of view. The timer service writes its
// countdowns into it (TimerLabels).
//
// Its widgets are the children of the map's layout (data/UI/UI_WorldMap.json), handed over by
// Bind; each may be missing. Its buttons are bound by name in the layout and act only while
// touch input is allowed (MapFlow.m_isTouch).
//
// Decisions of this build:
// - A gold count-up locks touch input until its last frame. The fly's end is an animation
//   event; should it never come (the fly object hidden, its tween killed), the count-up starts
//   on its own FlyFallbackSeconds after the fly began, so the map never stays locked.
// - The developer cheat panel is not offered.
#pragma once
#include <string>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "storage/TimerLabels.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class WorldMapUI : public engine::Component, public TimerLabels {
public:
    // Set when the HUD is created, cleared when it goes.
    static constexpr engine::InstanceRef<WorldMapUI> instance{};
    static constexpr float FlyFallbackSeconds = 2.0f;

    engine::Ref<engine::UILabel> MyGold;
    engine::Ref<engine::UILabel> MyStar;
    int addmoney = 0;
    engine::Color orgColor = engine::Color::white();
    int nowMoney = 0;
    engine::Ref<engine::GameObject> dailyrewardgold;
    engine::Ref<engine::GameObject> goldplus;
    engine::Ref<engine::GameObject> supersaleicon;
    engine::Ref<engine::UILabel> supersaletime;
    engine::Ref<engine::UILabel> missiontime;
    engine::Ref<engine::GameObject> missionicon;
    engine::Ref<engine::UISprite> freecoin;
    engine::Ref<engine::UILabel> freecointime;
    int movegab = 0;
    engine::Ref<engine::UISprite> package1;
    engine::Ref<engine::UISprite> package2;
    engine::Ref<engine::GameObject> Share_icon;
    engine::Ref<engine::GameObject> MyPosition;
    engine::Ref<engine::GameObject> _BannerPurchaseObj;
    engine::Ref<engine::UISprite> saleText;
    engine::Ref<engine::UISprite> freecoin_text;
    bool m_MoreGameOpened = false;

    // Looks up the widgets below root (the map's layout).
    void Bind(engine::GameObject* root);

    void WorldmapStart();
    void FreeCoinSetting();
    void freecoindisplay() override;
    void freecointimedisplay(const std::string& time) override;
    void missiontimedisplay(const std::string& time) override;
    void SetMissionIconActive(bool active) override;
    void saletimedisplay(const std::string& time);
    void StarReFresh();
    void VideoRewardResultSetting();
    void AdsRewardResult();
    void GoldSetting(int rewardmoney);
    void GoldRefresh();
    void AddMyGold();
    void NextMovechk();
    void RemoveBannerPurchase();
    void MoreGameClick();
    void CancelMoreGame() { m_MoreGameOpened = false; }
    void showUICheat(bool isShow) {}
    void changeJPButton();
    // Shows the fly of granted gold (and locks touch input) until the count-up begins.
    void StartGoldFly();
    bool CountingUp() const { return m_CountingUp; }

    // Buttons.
    void freecoinclick();
    void freecoinlistclick();
    void goldplusclick();
    void MissionIconClick();
    void openCarPort();
    void PackageiconClick();
    void ShareClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Co Co_CountUp();
    engine::Co Co_FlyFallback();
    void CoolingLook(bool cooling);

    bool m_CountingUp = false;
    int m_VisibleListener = 0;
    engine::CoHandle m_Fallback;
};
