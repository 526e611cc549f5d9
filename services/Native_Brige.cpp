/*
 * Carries requests from the game to the native plugin and receives the plugin's calls by
 * registered method name. The static queries run through Guarded, which logs a failure and gives a
 * default, so their callers always get a usable type. Activity calls go to the plugin directly,
 * and version and link requests go to engine::Application.
 */
#include "services/Native_Brige.h"

#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Settings.h"
#include "platform/core/StaticResets.h"
#include "platform/device/Application.h"
#include "platform/sdk/native/NativePlugin.h"
#include "services/FirebaseManager.h"
#include "storage/SecurityPlayerPrefs.h"

namespace {

const bool kMethods = (Native_Brige::RegisterMethods(), true);
// Drops the callback on a static reset, so it cannot call into objects of the earlier run.
const int kReset = engine::StaticResets::Register("Native_Brige", [] { Native_Brige::OnCancelMoreGame = {}; });

// One guarded call of the plugin class: the result, or def after the error line.
template <class T>
T Guarded(const std::string& operation, const char* method, T def) {
    try {
        engine::NativePlugin::Result r = engine::NativePlugin::Get()->CallStatic(Native_Brige::_ClassName, method);
        // get_if gives null when the answer holds another type, so a text answer to isOnline is
        // treated as a failure and not converted.
        if (const T* value = std::get_if<T>(&r)) {
            engine::Log::Info("Complete_" + operation);
            return *value;
        }
        // Thrown inside its own try block, so a wrong type and a failed call share the one error
        // line and the same default.
        throw engine::NativeCallError("unexpected answer");
    } catch (const std::exception& e) {
        engine::Log::Error(operation + " Err:" + e.what());
        return def;
    }
}

// The parentheses choose the count constructor: Colons(21) is a run of 21 colons.
std::string Colons(int n) { return std::string(static_cast<std::size_t>(n), ':'); }

}  // namespace

void Native_Brige::RegisterMethods() {
    // The quoted name is the lookup key; if a method is renamed in C++, its string here has to
    // stay the same for callers by name.
    engine::Methods::Register("CancelMoreGame", &Native_Brige::CancelMoreGame);
    engine::Methods::Register("onResume", &Native_Brige::onResume);
    engine::Methods::Register("GamePlaychk", &Native_Brige::GamePlaychk);
    engine::Methods::Register("AlarmSetting", &Native_Brige::AlarmSetting);
    engine::Methods::Register("releaseAlarm", &Native_Brige::releaseAlarm);
    engine::Methods::Register("PluginLog", &Native_Brige::PluginLog);
}

// A failed call counts as online, whereas the language and country queries fall back to empty
// text.
bool Native_Brige::isOnline() { return Guarded<bool>("isOnline", _isOnline, true); }
std::string Native_Brige::GetLanguage() { return Guarded<std::string>("GetLanguage", _GetLanguage, ""); }
std::string Native_Brige::GetCountry_ISO_3166_1() {
    return Guarded<std::string>("GetCountry_ISO_3166_1", _GetCountry_ISO_3166_1_alpha_3, "");
}

std::string Native_Brige::GetUUID() {
    const std::string saved = SecurityPlayerPrefs::GetString(UuidKey, "null");
    // The text "null" stands for no saved id, so saving that very text through SetUUID is the same
    // as having none. The plugin's answer is not stored here; until SetUUID is called, each call
    // asks the plugin again.
    if (saved != "null") return saved;
    return Guarded<std::string>("GetUUID", _getDeviceUuid, "null");
}

void Native_Brige::SetUUID(const std::string& uuid) { SecurityPlayerPrefs::SetString(UuidKey, uuid); }

void Native_Brige::Application_Quit() {
    // Comes before the quit call, since the process may not live long enough afterwards to run it.
    FirebaseManager::Instance()->destroyEventHandler();
    try {
        // No answer is expected, so this does not use Guarded, which would treat a missing value
        // as an error.
        engine::NativePlugin::Get()->CallStatic(_ClassName, _Application_Quit);
        engine::Log::Info("Complete_Application_Quit");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Application_Quit Err:") + e.what());
    }
}

void Native_Brige::CallMoreGame() { engine::Application::OpenURL(engine::Settings::Get("links.developer_page")); }

void Native_Brige::SaveImageFile(const std::string& path) { engine::NativePlugin::Get()->CallActivity("Save_Image", {path}); }
void Native_Brige::ShareFuntion() { engine::NativePlugin::Get()->CallActivity("Share_Function"); }
std::string Native_Brige::GetPhoneNumber() {
    engine::NativePlugin::Result r = engine::NativePlugin::Get()->CallActivity("GetPhoneNumber");
    // An answer that is not text becomes an empty string.
    const std::string* text = std::get_if<std::string>(&r);
    return text != nullptr ? *text : std::string();
}
int Native_Brige::GetVersionCode() { return engine::Application::versionCode(); }
std::string Native_Brige::GetVersionName() { return engine::Application::version(); }
void Native_Brige::Firebase_FCM() { engine::NativePlugin::Get()->CallActivity("FirebaseMessing"); }

void Native_Brige::CancelMoreGame() {
    (void)kMethods;
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (OnCancelMoreGame) OnCancelMoreGame();
}
void Native_Brige::onResume(const std::string&) { engine::Log::Info("onResume : "); }
void Native_Brige::GamePlaychk(const std::string&) { engine::Log::Info("GamePlaychk" + Colons(21)); }
void Native_Brige::AlarmSetting(const std::string&) { engine::Log::Info("AlarmSetting" + Colons(21)); }
void Native_Brige::releaseAlarm(const std::string&) { engine::Log::Info("releaseAlarm" + Colons(21)); }
void Native_Brige::PluginLog(const std::string& text) { engine::Log::Info("Plugin : " + text); }
