/*
 * Counts the frames since the last refresh and writes their average rate over the elapsed real
 * time, so one slow frame barely moves the readout.
 */
#include "shell/HUDFPS.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/TextLabel.h"

std::string HUDFPS::FpsText(float fps) {
    char out[32];
    std::snprintf(out, sizeof(out), "%.2f FPS", static_cast<double>(fps));
    return out;
}

void HUDFPS::Start() {
    text = GetComponent<engine::TextLabel>();
    if (!text) {
        engine::Log::Warning("UtilityFramesPerSecond needs a GUIText component!");
        SetEnabled(false);
        return;
    }
    timeleft = updateInterval;
}

void HUDFPS::Update() {
    m_nFrame += 1;
    const float now = engine::Time::realtimeSinceStartup();
    // With the default 0.5 s interval, 30 frames in 0.5 s read as "60.00 FPS".
    if (now < m_fLastFrameTime + m_fPrecision) return;
    m_fFPS = static_cast<float>(m_nFrame) / (now - m_fLastFrameTime);
    m_fLastFrameTime = now;
    m_nFrame = 0;
    if (text) text->text = FpsText(m_fFPS);
}
