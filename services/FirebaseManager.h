// The analytics front: one event named after FB_EVENT_NAME with one parameter (a text, an
// integer or a fraction) and the stage number. Nothing is returned and no failure reaches the
// caller. The stage below reaches it as its Analytics front (plugged in at start-up).
//
// Stand-in until the analytics services are built: every event goes to the record of messages
// sent (engine::Recorder<engine::SentMessage>, service "analytics") with its event and
// parameter names and its value and stage as they were given, instead of to an analytics SDK.
#pragma once
#include "platform/core/Singleton.h"
#include "shell/stage/Analytics.h"

class FirebaseManager : public Analytics {
public:
    // The front, created on first use.
    static FirebaseManager* Instance();

protected:
    void Send(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const Value& param,
              int stageindex) override;
};
