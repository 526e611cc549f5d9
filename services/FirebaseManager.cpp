#include "services/FirebaseManager.h"

#include "platform/core/StaticResets.h"

namespace {
const int kFirebaseReset = engine::StaticResets::Register("FirebaseManager", [] { FirebaseManager::ResetStatics(); });
}

FirebaseManager* FirebaseManager::Instance() {
    (void)kFirebaseReset;
    if (!s_Instance) s_Instance = std::make_unique<FirebaseManager>();
    return s_Instance.get();
}

void FirebaseManager::ResetStatics() { s_Instance.reset(); }

void FirebaseManager::Send(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, std::string param,
                           int stageindex) {
    List_Event.push_back({eventName, eventParamName, std::move(param), stageindex});
}
