// A test double of the analytics front: the events the stage asked for, as it asked for them
// (kind, parameter kind, value as text, stage), instead of what the front sends on. Plug it in
// after the scene is loaded (the game's start-up plugs in the real front); it unplugs itself.
#pragma once
#include <string>
#include <vector>

#include "shell/stage/Analytics.h"

namespace matchtest {

class AnalyticsSpy : public Analytics {
public:
    struct Event {
        FB_EVENT_NAME eventName;
        FB_EVENT_PARAM_NAME eventParamName;
        std::string param;
        int stageindex;
    };

    AnalyticsSpy() = default;
    AnalyticsSpy(const AnalyticsSpy&) = delete;
    AnalyticsSpy& operator=(const AnalyticsSpy&) = delete;
    ~AnalyticsSpy() override {
        if (m_Plugged) Analytics::Install({});
    }

    void Plug() {
        Analytics::Install([this]() -> Analytics* { return this; });
        m_Plugged = true;
    }

    std::vector<Event> events;

protected:
    void Send(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const Value& param, int stageindex) override {
        events.push_back({eventName, eventParamName, Text(param), stageindex});
    }

private:
    bool m_Plugged = false;
};

}  // namespace matchtest
