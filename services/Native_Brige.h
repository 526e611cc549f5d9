// The game's bridge to the native plugin (engine::NativePlugin) and the host activity: the
// device's online state, language, country and id, quitting, and the messages the plugin
// sends back (instance operations on the scene object that carries this component, found
// by its name, "Native_Brige"). Every call into the plugin class is guarded: a failed call
// logs the operation's name, " Err:" and the error and returns a fixed default (online
// true, no language or country, the device id "null"), so the game goes on without it.
// On the desktop the plugin's stand-in answers from the device facts; its device id is the
// stable one kept in the user's data folder.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"

class Native_Brige : public engine::Component {
public:
    static constexpr const char* _ClassName = "com.qel.plugin.MainActivity";
    static constexpr const char* _isOnline = "isOnline";
    static constexpr const char* _GetLanguage = "GetLanguage";
    static constexpr const char* _getDeviceUuid = "getDeviceUuid";
    static constexpr const char* _GetCountry_ISO_3166_1_alpha_3 = "GetCountry_ISO_3166_1_alpha_3";
    static constexpr const char* _Application_Quit = "Application_Quit";
    static constexpr const char* UuidKey = "uuid";

    static bool isOnline();
    static std::string GetLanguage();
    static std::string GetCountry_ISO_3166_1();
    static std::string GetUUID();
    static void SetUUID(const std::string& uuid);
    static void Application_Quit();
    static void StatusBarShow(bool) {}
    static void StatusBarStyle(int) {}
    static void StatusBarAnim(int) {}
    static void CallMoreGame();
    static void SaveImageFile(const std::string& path);
    static void ShareFuntion();
    static std::string GetPhoneNumber();
    // The application's version code and name (the package's).
    static int GetVersionCode();
    static std::string GetVersionName();
    static void Firebase_FCM();

    // Messages from the plugin.
    void CancelMoreGame();
    void onResume(const std::string& text);
    void GamePlaychk(const std::string& str);
    void AlarmSetting(const std::string& str);
    void releaseAlarm(const std::string& str);
    void PluginLog(const std::string& text);

    // The world map's answer to a cancelled more-games page (filled by the scene).
    static inline std::function<void()> OnCancelMoreGame;

    static void RegisterMethods();
};
