// The gate popup (popup 11): the stars still missing before the next area, and an unlock for
// gold (the price of buy-price row 13). An unlock pays, refreshes the map's gold and closes;
// once closed, the next stage opens. Without enough gold the shop opens instead.
//
// Its widgets are the children of its layout (data/UI/GateWayPop.json), found by Bind.
// Decision of this build: until the popup stack's close animations hold it, Close hides the
// popup and runs the close's follow-up (the unlock's next stage) at once.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class UILabel;
}

class GateWayPop : public engine::Component {
public:
    static constexpr int UnlockPriceRow = 13;

    engine::Ref<engine::UILabel> title, info1, info2, btn, NeedStar_label, mygold, needgold;
    int unlockgold = 0;
    // The unlock was paid; the close opens the next stage.
    bool unclokgoldchk = false;

    void Bind(engine::GameObject* root);
    void Init();
    void MyGoldSetting();
    void NeedStar();
    void UnlockClick();
    void BackButtonClick();
    void Close();
};
