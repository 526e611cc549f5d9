// The shop popup (popup index 2): six gold packs and three booster packages bought for real
// money (nine rows, table row i on row object 8 - i), the removal of advertisements, a
// free-gold button (one rewarded video per cool-down, paid by the world map's free-gold
// handler), the free-gold list (popup 34), the shop's own star chest and a gold label that
// counts up after every grant. The timer service writes its free-gold countdown here.
//
// Layout: data/UI/ShopPop.json (rows: data/UI/ShopItem.json, the ad-free row
// data/UI/ShopAdsFree.json). Gold counts up one step a frame (CountStep) and always ends at
// the saved total.
#pragma once
#include <string>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "shell/stage/BackClickPop.h"
#include "storage/TimerLabels.h"

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine
class Restore;
class ShopItem;
class StarRewardBox;

class ShopPop : public BackClickPop, public TimerLabels {
public:
    static constexpr int Index = 2;
    static constexpr int RowCount = 9;
    static constexpr int FreeRewardPopup = 34;
    static constexpr int TitleText = 129;
    static constexpr int CountFontSize = 40;
    static constexpr int RestFontSize = 30;

    // The shop popup's component, set when it is created, cleared when it goes.
    static constexpr engine::InstanceRef<ShopPop> instance{};

    engine::Ref<engine::GameObject> _ShopItemList;
    engine::Ref<engine::UILabel> saletime;
    bool restorchk = false;
    engine::Ref<engine::UIGrid> m_grid;
    engine::Ref<engine::UILabel> titletxt;
    engine::Ref<engine::UILabel> m_nowgold;
    engine::Ref<engine::GameObject> buycoin;
    int nowMoney = 0;
    int addmoney = 0;
    int movegab = 0;
    engine::Color orgColor = engine::Color::white();
    engine::Ref<engine::UISprite> freecoin;
    engine::Ref<engine::UILabel> freecointime;
    engine::Ref<engine::GameObject> freecoineffect;
    engine::Ref<engine::GameObject> btn_Restore;
    engine::Ref<Restore> _Shop_AdsFree;
    engine::Ref<StarRewardBox> m_StarReward;

    // The step of a gold count-up for the amount still to count.
    static int CountStep(int addmoney);

    void Init() override;
    void GridSetting();
    void ShopPopSetting() { GridSetting(); }
    void GoldSetting(int rewardmoney);
    void AddMyGold();
    void FreeCoinSetting();
    void freecoindisplay() override;
    void freecointimedisplay(const std::string& time) override;
    void saletimedisplay(const std::string& time);
    void RestoreSetting();
    void RestoreAction() {}
    void VideoRewardResultSetting();
    void AdsRewardResult();
    void EndAdCallback(bool) {}

    // Buttons.
    void freecoinclick();
    void freecoinlistclick();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }

    // The row object showing table row i (child 8 - i of the list), null when missing.
    ShopItem* Row(int i);
    bool CountingUp() const { return m_Counting > 0; }

    static void RegisterMethods();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bind();
    void CoolingLook(bool cooling);
    engine::Co Co_CountUp();

    bool m_Bound = false;
    int m_Counting = 0;
};
