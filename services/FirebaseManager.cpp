/*
 * Turns game events into SDK calls, receives push messages and measures play time. Send builds the
 * names first and then branches on the type the value holds, ending in one of the three
 * logEventWithParameters methods. The two session methods share a start time and a flag:
 * endSessionTime reports nothing until startSessionTime has run online, and its result goes out
 * through logEvent like other events.
 */
#include "services/FirebaseManager.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/json/EnumNames.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "services/AdShell.h"
#include "services/Native_Brige.h"
#include "shell/stage/GameRoot.h"

namespace {
// The constant exists so that the registration runs during static initialisation. The reset drops
// a clock that was set from outside, which brings the network time back.
const int kReset = engine::StaticResets::Register("FirebaseManager", [] { FirebaseManager::Clock = {}; });
}

FirebaseManager* FirebaseManager::Instance() { return engine::SingletonSlot<FirebaseManager>::FindOrCreate(); }

std::string FirebaseManager::GetCategoryStage(int stage) {
    char buf[32];
    // Stage 12 gives "stage_00012". Five digits are a minimum, so 123456 gives "stage_123456"; the
    // buffer has room for the longest int.
    std::snprintf(buf, sizeof buf, "stage_%05d", stage);
    return buf;
}

void FirebaseManager::Send(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const Value& param,
                           int stageindex) {
    std::string name(engine::EnumName(eventName));
    std::string pname(engine::EnumName(eventParamName));
    // A negative stage means that the event belongs to none, and the category stays empty.
    const std::string category = stageindex >= 0 ? GetCategoryStage(stageindex) : std::string();
    if (AdShell::CheatMode()) name += "_test";
    if (const int* number = std::get_if<int>(&param)) {
        // For stage 12, move goes out as "stage_00012_move", which gives each stage its own
        // parameter. Other integer parameters keep their plain name, and the stage is not sent.
        if (eventParamName == FB_EVENT_PARAM_NAME::move || eventParamName == FB_EVENT_PARAM_NAME::score ||
            eventParamName == FB_EVENT_PARAM_NAME::star || eventParamName == FB_EVENT_PARAM_NAME::useitem) {
            pname = category + "_" + pname;
        }
        logEventWithParametersInt(name, pname, *number);
    } else if (const std::string* text = std::get_if<std::string>(&param)) {
        // With the text "clear" at stage 12, behavior sends parameter "stage_00012" with value
        // "clear"; another kind keeps its own name and sends "clearstage_00012".
        if (eventParamName == FB_EVENT_PARAM_NAME::behavior) {
            logEventWithParametersString(name, category, *text);
        } else {
            logEventWithParametersString(name, pname, *text + category);
        }
    } else if (const double* fraction = std::get_if<double>(&param)) {
        logEventWithParametersDouble(name, pname, *fraction);
    }
}

void FirebaseManager::logEventWithParametersString(const std::string& name, const std::string& paramName,
                                                   const std::string& value) {
    engine::AnalyticsSdk::Get()->LogEvent(name, paramName, value);
}

void FirebaseManager::logEventWithParametersInt(const std::string& name, const std::string& paramName, int value) {
    engine::AnalyticsSdk::Get()->LogEvent(name, paramName, static_cast<std::int64_t>(value));
}

void FirebaseManager::logEventWithParametersDouble(const std::string& name, const std::string& paramName,
                                                   double value) {
    engine::AnalyticsSdk::Get()->LogEvent(name, paramName, value);
}

void FirebaseManager::initCloudMessaging() {
    engine::AnalyticsSdk::PushHandlers handlers;
    // The handlers look the front up when they run instead of holding a pointer, so they stay
    // valid if the instance is replaced.
    handlers.tokenReceived = [](const std::string& token) { FirebaseManager::Instance()->OnTokenReceived(token); };
    handlers.messageReceived = [](const std::string& from) { FirebaseManager::Instance()->OnMessageReceived(from); };
    engine::AnalyticsSdk::Get()->SubscribePush(std::move(handlers));
}

void FirebaseManager::destroyEventHandler() { engine::AnalyticsSdk::Get()->UnsubscribePush(); }

void FirebaseManager::OnTokenReceived(const std::string& token) {
    engine::Log::Info(std::string("Received Registration Token (") + std::to_string(token.size()) + " characters)");
}

void FirebaseManager::OnMessageReceived(const std::string& from) {
    engine::Log::Info("Received a new message from: " + from);
}

void FirebaseManager::startSessionTime() {
    if (!Native_Brige::isOnline()) return;
    is_start_session_check = true;
    start_session_time = Clock ? Clock() : NetworkTime::GetNetworkTime();
}

void FirebaseManager::endSessionTime() {
    if (!Native_Brige::isOnline() || !is_start_session_check) return;
    // Must be chosen the same way as in startSessionTime, or the difference would mix two clocks.
    // A span of one and a half minutes gives 90.0 seconds.
    const NetworkTime::DateTime now = Clock ? Clock() : NetworkTime::GetNetworkTime();
    const double seconds = std::chrono::duration<double>(now - start_session_time).count();
    GameRoot* root = GameRoot::Instance;
    // Without a GameRoot the session counts as an ordinary user's.
    const bool first = root != nullptr && root->m_GameData.GamePlayFirst;
    // The stage -1 keeps the play time free of a stage category.
    logEvent(FB_EVENT_NAME::PLAY_TIME, first ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user, seconds, -1);
}
