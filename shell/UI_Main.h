// The title and loading screen (screen Main): the game's name over its background, the
// loading bar that the loading sequence (GameManager::Process) fills by one sixth six
// times, and, once it is full, the line that asks for a tap. The tap is the landing
// (PlayClick): the world map, or on the very first play stage 1, or the stage the program
// asked for (StartupMarker). Laid out as data/UI/UI_Main.json.
//
// When created it measures the screen's aspect once (SetRatioScale) and publishes the
// wide-screen flags that the HUD, the world map and the options popup read.
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "shell/stage/UI_Base.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class UI_Main : public UI_Base {
public:
    static constexpr engine::InstanceRef<UI_Main> Instance{};
    static constexpr const char* Layout = "UI/UI_Main";

    engine::Ref<engine::GameObject> Top_Anchor;
    engine::Ref<engine::GameObject> Bottom_Anchor;
    engine::Ref<engine::UISprite> titleTxt;
    engine::Ref<engine::UISprite> Progress_bar;
    engine::Ref<engine::GameObject> Progress_barbg;
    engine::Ref<engine::UILabel> Porcess_txt;

    int m_MaxProcess = 6;
    int m_Process = 0;

    // Published by the ratio setting (all false until then).
    static inline float _CameraSize = 0.0f;
    static inline bool _IsWideRatio = false;
    static inline bool _isUtraWideRatio = false;
    static inline bool _isUtraWideRatio_S = false;
    static inline float _AdaptveWideSize = 0.0f;  // the UI root's size on tall screens (0: unset)

    // The ratio setting for a screen of width x height pixels (the screen's when created).
    void SetRatioScale();
    void SetRatioScale(float width, float height);
    // The device's country is one of the GDPR countries (two- or three-letter codes, exact).
    static bool CheckGDPR();
    static bool CheckGDPR(const std::string& country);

    void ProgressLoading();
    void ProgressState();
    void ProgresstxtDisplay();
    // The end of loading: the title music starts and the start-up marker goes; the title
    // then waits for the tap.
    void ProgressLoadingEnd();
    // The landing (the tap once loading has ended).
    void PlayClick();
    void loadingComplete();
    // Debug buttons: "Button 1" the world map, "Button 2" the stage, "Button 3" the port.
    void ButtonClick(engine::GameObject* button);
    // The title's tap (bound in the layout): the landing once loading has ended.
    void OnTapToStart();

    bool loadingEnded() const { return m_LoadingEnded; }
    bool landed() const { return m_Landed; }

    void StartUI() override {}
    void EndUI() override {}

    static void RegisterMethods();
    static void ResetStatics();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_LoadingEnded = false;
    bool m_Landed = false;
};
