/*
 * Holds the loading clock, one static object shared by all callers, and fills the labels of the
 * debug overlay.
 */
#include "shell/TempUtility.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UILabel.h"

namespace {
tempUtility& Clock() {
    static tempUtility clock;
    return clock;
}
}  // namespace

tempUtility& tempUtility::Instance() { return Clock(); }

void tempAppInfo::Start() {
    for (engine::UILabel* label : {_cpu.get(), _poolcount.get(), loading_time.get()}) {
        if (label != nullptr) label->gameObject()->SetActive(false);
    }
}

void tempAppInfo::setLoadingTime(float time) {
    char text[48];
    std::snprintf(text, sizeof(text), "LoadingTime : %g", static_cast<double>(time));
    if (loading_time) loading_time->SetText(text);
}

std::string tempAppInfo::FpsText(float dt) {
    char text[48];
    // A frame time of zero shows 0 fps instead of dividing by it; 0.02 s gives "20.0 ms (50 fps)".
    const double fps = dt > 0.0f ? 1.0 / dt : 0.0;
    std::snprintf(text, sizeof(text), "%.1f ms (%.0f fps)", static_cast<double>(dt) * 1000.0, fps);
    return text;
}

void tempAppInfo::ViewState() {
    // Moves a tenth of the way to the newest frame time. Starting from 0 with steady 0.016 s
    // frames it holds 0.0016, then 0.00304, so the first readings are too fast.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    if (_fps) _fps->SetText(FpsText(deltaTime));
}
