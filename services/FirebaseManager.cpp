#include "services/FirebaseManager.h"

#include "platform/core/Recorder.h"
#include "platform/core/Time.h"
#include "platform/json/EnumNames.h"

FirebaseManager* FirebaseManager::Instance() { return engine::SingletonSlot<FirebaseManager>::FindOrCreate(); }

void FirebaseManager::Send(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const Value& param,
                           int stageindex) {
    engine::Recorder<engine::SentMessage>::Add({"analytics",
                                                std::string(engine::EnumName(eventName)),
                                                {{std::string(engine::EnumName(eventParamName)), Text(param)},
                                                 {"stage", std::to_string(stageindex)}},
                                                engine::Time::frameCount()});
}
