// A frames-per-second readout for development: on a text label of its own object, "N.NN FPS"
// refreshed every half second of real time. Without a text label it logs once and turns
// itself off.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class TextLabel;
}

class HUDFPS : public engine::Component {
public:
    float updateInterval = 0.5f;
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.0f;
    engine::Ref<engine::TextLabel> text;
    long long m_nFrame = 0;
    float m_fLastFrameTime = 0.0f;
    float m_fPrecision = 0.5f;
    float m_fFPS = 0.0f;

    static std::string FpsText(float fps);

protected:
    void Start() override;
    void Update() override;
};
