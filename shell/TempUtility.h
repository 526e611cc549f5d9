// The debug overlay of cheat mode (tempAppInfo, GameManager::temp_app_info): the smoothed
// frame time and frames per second, and the loading time; and the loading time's clock
// (tempUtility: the logo scene notes the start, the landing the end). Laid out as
// data/UI/TempAppInfo.json.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class UILabel;
}

// The loading time's clock lives for the whole run (across the start-up scenes).
class tempUtility {
public:
    static tempUtility& Instance();

    void setLoadingTimeStart(float time) { startLoadingTime = time; }
    void setEndLoadingTime(float time) { endLoadingTime = time; }
    float getLoadingTime() const { return endLoadingTime - startLoadingTime; }

    float startLoadingTime = 0.0f;
    float endLoadingTime = 0.0f;
};

class tempAppInfo : public engine::Component {
public:
    engine::Ref<engine::UILabel> loading_time;
    engine::Ref<engine::UILabel> _fps;
    engine::Ref<engine::UILabel> _cpu;
    engine::Ref<engine::UILabel> _poolcount;
    float deltaTime = 0.0f;
    float _delay = 0.0f;

    // "LoadingTime : " and the time (the label stays hidden).
    void setLoadingTime(float time);
    // The smoothed frame time into the fps label.
    void ViewState();
    // "{0:0.0} ms ({1:0.} fps)" of a smoothed frame time in seconds.
    static std::string FpsText(float deltaTime);

protected:
    void Start() override;
    void Update() override { ViewState(); }
};
