/*
 * Holds what the ad backends share: the start of a show and the analytics sent for its reward.
 * Ad_Show stores the event context in static fields, one set for all backends, and
 * SendRewardADAnalyticsInfo reads it later, so it describes the latest show only.
 */
#include "services/AdBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"

namespace {
const int kReset = engine::StaticResets::Register("AdBase", [] { AdBase::ResetStatics(); });
}

void AdBase::ResetStatics() {
    RewardADLocation.clear();
    event_name = FB_EVENT_NAME::NONE;
    event_param_name = FB_EVENT_PARAM_NAME::NONE;
}

std::string AdBase::BackendName() const {
    int status = 0;
    // __cxa_demangle returns malloc memory, hence std::free as the deleter. typeid on *this names
    // the derived backend, and the raw type name serves if demangling fails.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(*this).name());
}

void AdBase::Awake() { engine::Log::Info("[ADBASE] Awake " + BackendName()); }

void AdBase::Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const std::string& location) {
    engine::Log::Info("[ADBASE] Ad_Show " + BackendName() + ", In " + std::to_string(engine::Time::realtimeSinceStartup()));
    // Also restarts the facade's count of playing time, from which its timeout is measured.
    if (AdManager* ads = AdManager::Instance) ads->SetAdPlaying(true);
    event_name = eventName;
    event_param_name = eventParamName;
    RewardADLocation = location;
}

void AdBase::SendRewardADAnalyticsInfo() {
    // Without a complete context, as after ResetStatics, neither event is sent.
    if (event_name == FB_EVENT_NAME::NONE || event_param_name == FB_EVENT_PARAM_NAME::NONE) return;
    engine::AnalyticsSdk::Get()->SendAttributionEvent("Ad_Reward", {{"type", RewardADLocation}});
    FirebaseManager::Instance()->logEvent(event_name, event_param_name, RewardADLocation + "_click", -1);
    RewardADLocation.clear();
}
