// The ad-free offer popup (popup 7), opened when the world map starts while the no-ads offer
// is due: its button asks the store for free_ads (the grant pops it); the close button and
// the back key close it and, when the player was leaving a stage, end the stage.
// Layout: data/UI/AD_Free.json.
#pragma once
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
}

class AD_Free : public BackClickPop {
public:
    static constexpr int Index = 7;

    engine::Ref<engine::UILabel> title;
    engine::Ref<engine::UILabel> Ad_Free_info;
    engine::Ref<engine::UILabel> btn_label;

    void Init() override;
    void okbtnclick();
    void EXitClick();
    void BackButtonClick() override { EXitClick(); }
    void Adfreeinapp();

    static void RegisterMethods();
};
