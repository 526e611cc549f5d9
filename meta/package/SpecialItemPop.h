// The two package offers, four booster packages each, bought for real money through the
// store: SpecialItemPop (popup 35, from the map's package icon; Packageitem rows 0-3,
// package_1..package_4, with a "don't show for three days" tick box) and SpecialItemPop2
// (popup 36, from the food-truck port's shop; rows 4-7, package_5..package_8, which the
// store does not sell). A row shows its gold, its boosters, its price ("${0}" of the table's
// text until the store answers) and, once bought (Packageitem<n>buychk), the bought look.
// Layouts: data/UI/SpecialItemPop.json, SpecialItemPop2.json; rows data/UI/Specialitem.json.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// The bought flag of Packageitem row 0..7 in the save (null for another row).
bool* PackageBought(int row);

// One row of either popup; `second` rows (popup 36) show only the booster count.
class Specialitem : public engine::Component {
public:
    engine::Ref<engine::UILabel> goldcnt;
    engine::Ref<engine::UILabel> itemsetcnt;
    engine::Ref<engine::GameObject> closebg;
    engine::Ref<engine::GameObject> closebutton;
    engine::Ref<engine::UISprite> specialkind;
    engine::Ref<engine::UILabel> oktxt;
    engine::Ref<engine::UILabel> price;
    engine::Ref<engine::UISprite> goldcoin;
    int itemindex = -1;  // the Packageitem row

    // Row i of popup 35 (table row i) or of popup 36 (table row i + 4).
    void Init(int index, bool second);
    void SpecialbuyClick();

private:
    void Bind(bool second);
    bool m_Bound = false;
};

class SpecialItemPop : public BackClickPop {
public:
    static constexpr int Index = 35;
    static constexpr int RowCount = 4;

    engine::Ref<engine::GameObject> m_Grid;
    engine::Ref<engine::UILabel> titletxt;
    engine::Ref<engine::UILabel> label3day;
    engine::Ref<engine::GameObject> spr3daychk;
    bool isGaOk = false;
    bool is3daychk = false;

    void Init() override;
    void GridSetting();
    void package3dayClick();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
    // The popup's own grant of row packageindex, marking it bought (nothing calls it).
    void BuyResult(int packageindex);

    static void RegisterMethods();

protected:
    virtual bool Second() const { return false; }
    void Bind();
    bool m_Bound = false;
};

class SpecialItemPop2 : public SpecialItemPop {
public:
    static constexpr int Index = 36;

    void Init() override;
    void ExitClick2();
    void BackButtonClick() override { ExitClick2(); }
    void BuyResult2(int packageindex);

protected:
    bool Second() const override { return true; }
};
