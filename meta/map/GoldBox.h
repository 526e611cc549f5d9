// A gold box on the map: a press (or its animation) opens it with "BOX_OPEN"; at the end of
// the opening the box gives way to its open picture (OpenGoldBox), which plays "buy", waits a
// second and opens the gift popup (popup 9) with the box's gold. Touch input is locked from
// the press until the popup opens.
#pragma once
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class GoldBox : public engine::Component {
public:
    // The opening's end is an animation event; should it not come, the box opens anyway
    // this long after the press, so touch input never stays locked.
    static constexpr float OpenFallbackSeconds = 3.0f;

    engine::Ref<engine::GameObject> OpenGoldBox;

    void openAniSetting();
    void ChangeGoldBox();

private:
    engine::Co Co_Fallback();
    bool m_Opening = false;
};

class OpenGoldBox : public engine::Component {
public:
    static constexpr float PopupDelay = 1.0f;

protected:
    void OnEnable() override;

private:
    engine::Co Co_Open();
    bool m_Opened = false;
};
