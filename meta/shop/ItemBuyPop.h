// The booster-buy popup (popup 15), pushed by the stage's HUD when the player picks a
// booster that has run out (UI_ThreeMatch::ItemBuyKind; itemkind when there is no HUD): three of that booster for gold (BuyPrice row kind + 4), or one
// for a rewarded video. With too little gold the shop opens above it and nothing is spent.
// Layout: data/UI/ItemBuyPop.json.
#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
}
class Child_Pop;

class ItemBuyPop : public BackClickPop {
public:
    static constexpr int Index = 15;
    static constexpr int GoldBuyCount = 3;
    static constexpr int AdBuyCount = 1;

    int itemkind = 0;
    engine::Ref<engine::UILabel> titletxt;
    engine::Ref<engine::UILabel> itemname;
    engine::Ref<engine::UILabel> iteminfo;
    engine::Ref<engine::UILabel> buylabel;
    int itemprice = 0;
    engine::Ref<engine::UILabel> itempricelabel;
    engine::Ref<Child_Pop> childpop;
    std::vector<engine::Ref<engine::GameObject>> itemeffectlist;

    void Init() override;
    void itembuy();
    void OnClickAdReward();
    void EndAdCallback(bool success);
    void BackButtonClick() override;

    static void RegisterMethods();

private:
    void Bind();
    void Refresh() const;
    bool m_Bound = false;
};
