// The rating prompt (popup 8), opened by the result popup at the newest stage 24, 49 or
// 99: the rate button opens the game's page in the store and the prompt never returns;
// the later button (and the back key) only closes it until the next qualifying clear.
// While it shows, the result popup's native-ad button is off. Layout: data/UI/Rate.json.
#pragma once
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
}

class Rate : public BackClickPop {
public:
    static constexpr int Index = 8;
    static constexpr int ResultPopup = 18;

    engine::Ref<engine::UILabel> title, info, Btn;

    void Init() override;
    void moveToRate();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }

    // The native-ad button of the result popup (popup 18) on or off.
    static void SetResultNativeButton(bool on);
    static void RegisterTypes();
};
