// The gift popup (popup 9): the gold found in an opened gold box on the map
// (StageItemManager.LastGettedGold), added and stored when the popup opens; the map's gold
// fly counts it up when the popup closes. Layout: data/UI/Special_Gift.json.
#pragma once
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
}

class Special_Gift : public BackClickPop {
public:
    static constexpr int Index = 9;

    engine::Ref<engine::UILabel> gold_label;
    engine::Ref<engine::UILabel> title;
    engine::Ref<engine::UILabel> info;
    engine::Ref<engine::UILabel> btn;

    void Init() override;
    void GiftGodeSetting();
    void BackButtonClick() override;

    static void RegisterMethods();
};
