// The share offer (popup 38), opened from the world map's share icon: its share button
// hides the icon for good ("sharechk") and hands the game's link to the social share; its
// close button and the back key only close it. Layout: data/UI/SharePop.json.
#pragma once
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
}

class SharePop : public BackClickPop {
public:
    static constexpr int Index = 38;

    engine::Ref<engine::UILabel> notice_txt, title_txt;

    void Init() override;
    void ButtonClick();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }

    static void RegisterTypes();
};
