// The analytics front: one event named after FB_EVENT_NAME with one parameter (a text or an
// integer) and the stage number. Nothing is returned and no failure reaches the caller.
//
// Stand-in until the analytics services are built: events are kept in `List_Event` instead
// of being sent.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "storage/Enums.h"

class FirebaseManager {
public:
    struct Event {
        FB_EVENT_NAME eventName;
        FB_EVENT_PARAM_NAME eventParamName;
        std::string param;
        int stageindex;
    };

    // The front, created on first use.
    static FirebaseManager* Instance();

    template <class T>
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const T& param, int stageindex) {
        if constexpr (std::is_arithmetic_v<T>) {
            Send(eventName, eventParamName, std::to_string(param), stageindex);
        } else {
            Send(eventName, eventParamName, std::string(param), stageindex);
        }
    }

    std::vector<Event> List_Event;

    // Forgets the front (scene teardown and test fixtures).
    static void ResetStatics();

private:
    void Send(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, std::string param, int stageindex);
    static inline std::unique_ptr<FirebaseManager> s_Instance;
};
