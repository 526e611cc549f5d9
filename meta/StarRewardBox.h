// The star chest's controller on each chest icon (the shop's, the result popup's): stars
// earned for the first time on a stage build up MyRewardStar; when it holds the current
// chest's requirement (a row of the star-reward table), the player opens the chest popup
// (44), which reveals two random prizes (100 gold or one booster each), may double them by a
// rewarded video, and collects them; the requirement then moves to the next row (the last
// row repeats). In ad mode (the result popup's special chest) no stars are spent and the row
// stays.
//
// The prizes are drawn once and stored (secure key "StarChestPrize", "StarChestPrizeAD" in ad
// mode, doubled amounts included) before they are shown, so closing the popup and opening
// the chest again shows the same prizes; a collection pays them once and forgets them.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class UILabel;
}
class UI_StarRewardPopup;

class StarRewardBox : public engine::Component {
public:
    enum class RandomItemType { Gold = 0, Hammer = 1, Bomb = 2, Rainbow = 3, Max = 4 };
    static constexpr int Popup = 44;
    static constexpr int GoldPrize = 100;

    engine::Ref<engine::UILabel> _StartCountLabel;
    engine::Ref<UI_StarRewardPopup> _StarRewardPopup;
    bool _AdReward = true;
    bool _isEnd = false;
    int _CurIndex = -1;
    int _RewardItemCount = 1;
    int _RewardItemCount_2 = 1;
    std::string _CurStartCount;
    std::string _RequestStartCount;
    RandomItemType _RandomItem = RandomItemType::Gold;
    RandomItemType _RandomItem_2 = RandomItemType::Gold;
    std::string _Str_RandomItem;
    std::string _Str_RandomItem_2;
    std::function<void()> _EndADRewardCallback;
    std::function<void()> _EndRewardCallback;

    static std::string SpriteName(RandomItemType kind);

    void Init(bool _isADReward);
    void ReSetCallback(bool _isADReward);
    void SetStarCountLabel(const std::string& _CurCount);
    bool isRewardReady() const;
    void OnClickReward(bool _isAD);
    void OnClickRewardStar() { OnClickReward(false); }
    void OnClickOpenBox();
    void OnClickADReward();
    void EndAdCallback(bool _isSuccess);
    void GetReward();
    void GetADReward();
    void RandomItem();
    // The stars the current chest needs (the current row's value, 0 without a table).
    int Requirement() const;
    // Prizes drawn and waiting to be collected.
    bool PrizesDrawn() const { return m_Drawn; }

    static void RegisterMethods();

protected:
    void Awake() override;

private:
    engine::Co Co_OpenBox();
    bool LoadPrizes();
    void StorePrizes() const;
    void ForgetPrizes() const;
    const char* PrizeKey() const;
    void Pay(RandomItemType kind, int count, bool sound);
    UI_StarRewardPopup* PopupComponent();

    bool m_Drawn = false;
};
