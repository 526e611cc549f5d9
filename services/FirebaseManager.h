// The analytics front: every analytics event of the game goes through logEvent, which turns
// an event kind, a parameter kind, a value and a stage number into an event name, a
// parameter name and a value, and hands them to the analytics SDK (engine::AnalyticsSdk; on
// the desktop, one JSON line each in the user folder's "analytics.jsonl"). It also measures
// play time between the app's start or resume and its pause (on the network time, online
// only), and subscribes to the push-messaging events. The stage below reaches it as its
// Analytics front (plugged in at start-up).
//
// Names: the enumeration value names; the stage category is "stage_" and the stage number
// in five digits (GetCategoryStage). Integer values of move, score, star and useitem go out
// under category + "_" + the parameter name; a text value of behavior goes out under the
// category; any other text gets the category appended to it. In cheat mode the event name
// ends in "_test".
//
// The push registration token is a credential of the device: it is never written to the
// log (the log says that a token came).
#pragma once
#include <functional>
#include <string>

#include "platform/core/Singleton.h"
#include "shell/NetworkTime.h"
#include "shell/stage/Analytics.h"

class FirebaseManager : public Analytics {
public:
    // The front, created on first use.
    static FirebaseManager* Instance();

    NetworkTime::DateTime start_session_time{};
    bool is_start_session_check = false;

    static std::string GetCategoryStage(int stage);
    void logEventWithParametersString(const std::string& name, const std::string& paramName, const std::string& value);
    void logEventWithParametersInt(const std::string& name, const std::string& paramName, int value);
    void logEventWithParametersDouble(const std::string& name, const std::string& paramName, double value);

    void initCloudMessaging();
    void destroyEventHandler();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& from);

    void startSessionTime();
    void endSessionTime();

    // The clock of the play time (the network time unless a test sets another).
    static inline std::function<NetworkTime::DateTime()> Clock;

protected:
    void Send(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const Value& param,
              int stageindex) override;
};
