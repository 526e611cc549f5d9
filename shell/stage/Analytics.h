// The analytics front as the stage reaches it: one event named after FB_EVENT_NAME with one
// parameter (a text, an integer or a fraction) and the stage number; nothing comes back and
// no failure reaches the caller. FirebaseManager, in the layer above, is the front; the game
// plugs it in at start-up (Install). Without a front, events go nowhere.
//
//   Analytics::Instance()->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "begin", 12);
#pragma once
#include <functional>
#include <string>
#include <variant>

#include "storage/Enums.h"

class Analytics {
public:
    using Value = std::variant<std::string, int, double>;

    virtual ~Analytics() = default;

    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const std::string& param,
                  int stageindex) {
        Send(eventName, eventParamName, Value(param), stageindex);
    }
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const char* param, int stageindex) {
        Send(eventName, eventParamName, Value(std::string(param)), stageindex);
    }
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, int param, int stageindex) {
        Send(eventName, eventParamName, Value(param), stageindex);
    }
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, double param, int stageindex) {
        Send(eventName, eventParamName, Value(param), stageindex);
    }

    // The front of the run; never null (a silent one until a front is plugged in).
    static Analytics* Instance();
    // Plugs in the look-up of the front (an empty function unplugs it).
    static void Install(std::function<Analytics*()> front);

    // The value's text: the text itself, or the number in decimal.
    static std::string Text(const Value& value);

protected:
    virtual void Send(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const Value& param,
                      int stageindex) = 0;
};
