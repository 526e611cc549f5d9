// A free-gold button of a screen other than the world map's own: one rewarded video per
// cool-down; a finished video pays the current free-gold row (gold, or a booster through
// the hot-time popup in ad-reward mode) and starts that row's cool-down, at whose end the
// timer service moves on to the next row. While shown it is the timer service's ready-look
// handler. Taps do nothing while the board is busy, input is locked or the cool-down runs.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class FreeCoinMovie : public engine::Component {
public:
    static constexpr int DailyPopup = 0;
    static constexpr int ListPopup = 34;

    engine::Ref<engine::UISprite> freecoin;
    engine::Ref<engine::UILabel> freecointime;
    engine::Ref<engine::GameObject> freecoineffect;

    void FreeCoinSetting();
    void freecoinclick();
    void freecoinlistclick();
    void OnClickButton() {}
    void AdsRewardResult(bool success);
    void freecoindisplay();
    void freecointimedisplay(const std::string& time);
    void VideoRewardResultSetting();
    void GoldSetting(int rewardmoney);

    static void RegisterMethods();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();
    void Look(bool cooling, bool label);
    bool m_Bound = false;
};
