// The gate popup (popup 11): the stars still missing before the next area, and an unlock for
// gold (the price of buy-price row 13). An unlock pays, refreshes the map's gold, raises the
// game root's unclokgoldchk and closes (Child_Pop's slide up); at the end of the close the
// popup stack's route opens the next stage (OpenUnlockedStage). Without enough gold the
// shop opens instead.
//
// It is the popup stack's entry 11, built from its layout (data/UI/GateWayPop.json, which
// names this component); its widgets are found by Bind on first use.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
}

class GateWayPop : public BackClickPop {
public:
    static constexpr int UnlockPriceRow = 13;

    engine::Ref<engine::UILabel> title, info1, info2, btn, NeedStar_label, mygold, needgold;
    int unlockgold = 0;

    void Bind(engine::GameObject* root);
    void Init() override;
    void MyGoldSetting();
    void NeedStar();
    void UnlockClick();
    void BackButtonClick() override;
    void Close();
    // The gate paid for is open: the stage behind it opens (the route at the end of the close).
    static void OpenUnlockedStage();

private:
    bool m_Bound = false;
};
