// The hot-time reward popup (popup 0): a random row of the daily-reward table (gold by the
// newest stage, or one booster), which one rewarded video doubles, paid by the popup stack
// when the popup closes (Grant). In ad-reward mode (GameManager.m_adsRewardchk, a free-gold
// row of booster type) it shows and pays that row's booster at once and pays nothing at close.
// The row is drawn from the table's own row count. Layout: data/UI/DailyRewardPop.json.
#pragma once
#include "platform/core/Co.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

class DailyRewardPop : public BackClickPop {
public:
    static constexpr int Index = 0;
    // Up to this newest stage index a gold row pays reward1, above it reward2.
    static constexpr int Reward2FromStage = 20;

    engine::Ref<engine::UISprite> DailyRewardSpr;
    engine::Ref<engine::UILabel> DailyRewardLabel;
    int DailyRewardtype = -1;
    int DailyRewardcnt = 0;
    int itemtype = 0;
    engine::Ref<engine::GameObject> RewardCover;
    engine::Ref<engine::UIGrid> RewardGrid;
    engine::Ref<engine::GameObject> AdsRewardBtn;
    engine::Ref<engine::UILabel> title;
    engine::Ref<engine::UILabel> button;

    void Init() override;
    void DailyRewardSetting();
    void AdsReward();
    void OnClickAddReward();
    void EndADCallback(bool success);
    void OnClickClose();
    void BackButtonClick() override { OnClickClose(); }
    // The popup stack's payment when popup 0 closes outside ad-reward mode.
    void Grant();

    static void RegisterMethods();

protected:
    void OnDisable() override;

private:
    void Bind();
    engine::Co WaitingForAD();
    void ShowDoubling();
    bool m_Bound = false;
    bool m_Doubled = false;
    bool m_AdMode = false;
};
