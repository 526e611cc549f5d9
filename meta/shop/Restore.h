// The shop's ad-removal row: its price, and a cover once advertisements are removed; a tap
// asks the store for free_ads while the cover is hidden. Layout: data/UI/ShopAdsFree.json.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class UILabel;
}

class Restore : public engine::Component {
public:
    static constexpr int AdFreeRow = 6;

    engine::Ref<engine::GameObject> m_restorebg;
    int itemindex = -1;
    engine::Ref<engine::UILabel> pricetxt;
    engine::Ref<engine::UILabel> AdFreeLabel;

    void Bind();
    void Init(int index);
    void PaySetting(const std::string& pay);
    void BuyCoinClick();

private:
    bool m_Bound = false;
};
