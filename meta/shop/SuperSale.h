// The super-sale popup (popup 12): its texts; nothing in the game opens it, and its buy
// button and the back key only close it. Layout: data/UI/SuperSale.json.
#pragma once
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
}

class SuperSale : public BackClickPop {
public:
    static constexpr int Index = 12;

    engine::Ref<engine::UILabel> title;
    engine::Ref<engine::UILabel> beforeprice;
    engine::Ref<engine::UILabel> saleprice;
    engine::Ref<engine::UILabel> goldlabel;
    engine::Ref<engine::UILabel> info;

    void Init() override;
    void buybuttonclick();
    void BackButtonClick() override { buybuttonclick(); }

    static void RegisterMethods();
};
