// The free-gold reward list (popup 34): one line per row of the free-gold table (what the
// next videos pay, and each row's cool-down), with a marker on the row the next video pays.
// The grid gets one row object (data/UI/FreeRewardItem.json) per table row.
// Layout: data/UI/FreeRewardPop.json.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace engine

class FreeRewarditem : public engine::Component {
public:
    static constexpr int CurrentFontSize = 30;

    engine::Ref<engine::UILabel> listindex;
    engine::Ref<engine::UISprite> rewarditem;
    engine::Ref<engine::UILabel> rewarditemcount;
    engine::Ref<engine::UILabel> cooltimelabel;
    int itemindex = -1;
    engine::Ref<engine::GameObject> nowreward;

    void Init(int index);
    void rewardSetting(int index);

private:
    void Bind();
    bool m_Bound = false;
};

class FreeRewardPop : public BackClickPop {
public:
    static constexpr int Index = 34;
    static constexpr const char* RowLayout = "UI/FreeRewardItem";

    engine::Ref<engine::UIScrollView> m_scrollview;
    engine::Ref<engine::UIGrid> m_Grid;
    engine::Ref<engine::UILabel> titletxt;
    engine::Ref<engine::GameObject> m_Current;

    void Init() override;
    void GridSetting();
    void OkClick();
    void BackButtonClick() override { OkClick(); }

    static void RegisterMethods();

private:
    void Bind();
    bool m_Bound = false;
};
