// A popup's native-ad panel (result, quit and continue popups): its picture, texts and click
// area are filled from the second backend's loaded native ad (AdMob_Manager::SetNativeData)
// and shown; with no ad loaded they stay hidden. Also the two cross-promotion link openers:
// NativeBanner (a scene button's link, the default store link when it has none) and
// NativeADBanner (a link by kind 0-4, the publisher page otherwise). Links are settings.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/AdMob_Manager.h"

class NativeAD : public engine::Component {
public:
    engine::Ref<engine::UISprite> _Icon_Texture;
    engine::Ref<engine::UISprite> _AdChoiceLogo_Texture;
    engine::Ref<engine::UISprite> _Main_Texture;
    engine::Ref<engine::UILabel> _HeadLine_Label;
    engine::Ref<engine::UILabel> _Body_Label;
    engine::Ref<engine::UILabel> _Button_Label;
    engine::Ref<engine::GameObject> _ClickCallbackObj;

    void Init(NativePanelType type, bool autoSize);
    // The click areas on or off; in cheat mode the click area greys out when off.
    void SetButtonState(bool on);
};

class NativeBanner : public engine::Component {
public:
    std::string _Url;
    void OnClickNativeBanner();
    static void RegisterMethods();
};

class NativeADBanner {
public:
    static void Show(int kind);
};
