// One row of the shop (a gold pack or a booster package): its gold, the package's booster
// counts, the price (the table's text until the store answers), the sale look, the
// most-popular and best-value badges, and the buy button, which asks the store for the row's
// product (rows 0-5 gold_1..gold_6, rows 6-8 package_2..package_4).
//
// Layout: data/UI/ShopItem.json; the button is bound when the row is bound.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class ShopItem : public engine::Component {
public:
    engine::Ref<engine::UILabel> paylabel;
    engine::Ref<engine::UILabel> goldlabel;
    std::vector<engine::Ref<engine::UILabel>> itemLabels;
    engine::Ref<engine::GameObject> itemGroup;  // the booster pictures of a package row
    engine::Ref<engine::UISprite> goldicon;
    engine::Ref<engine::UILabel> salegold;
    engine::Ref<engine::UILabel> beforesalegold;
    engine::Ref<engine::UILabel> saleprecent;
    engine::Ref<engine::GameObject> shopsale;
    engine::Ref<engine::GameObject> mostpopular;
    engine::Ref<engine::GameObject> bestvalue;
    engine::Ref<engine::GameObject> m_button;
    int itemindex = -1;

    void Bind();
    void Init(int index);
    void GoldSetting(int gold);
    void ItemSetting(int cnt);
    void PaySetting(const std::string& pay);
    void SaleGoldSetting(int beforeglod, int nowgold);
    void displaymostpopular();
    void displaybestvalue();
    void GoldSpriteSetting(const std::string& sprname);
    void BuyCoinClick();

private:
    bool m_Bound = false;
};
