// What the game asks of the device it runs on: the language and country the player set, the
// network state, a stable id, the model and the operating system. On the desktop the
// language and country come from the locale (Locale.h), the network state from the network
// interfaces, the id from the user's data folder (DeviceId.h).
//
//   std::string lang = engine::DeviceInfo::Language();   // "de", "zh_TW", ...
//   std::string land = engine::DeviceInfo::Country();    // "DEU", or "" when unknown
//
// Language: the ISO 639 code in lower case; Chinese carries its script's usual region,
// "zh_TW" for traditional (Taiwan, Hong Kong, Macau) and "zh_CN" otherwise, because the
// language alone does not say which characters the player reads. A desktop without a
// language of its own (the C locale) reads English: "en".
#pragma once
#include <optional>
#include <string>

namespace engine {

class DeviceInfo {
public:
    static std::string Language();
    // The ISO 3166-1 three-letter code of the locale's territory; "" when it names none.
    static std::string Country();
    // True when some network interface other than loopback is up with a routable address.
    static bool IsOnline();
    // A stand-in answer for IsOnline (tests, a device switched to offline play); nullopt
    // asks the interfaces again. Reset with the engine's static state.
    static void SetOnlineOverride(std::optional<bool> online);
    static std::string DeviceId();
    // "vendor product" from the firmware when the desktop tells it, else the machine type.
    static std::string Model();
    // The system's name and version, with the kernel ("Debian GNU/Linux 12 (bookworm); Linux 6.1.0").
    static std::string OperatingSystem();

    // The language code for a parsed locale (the rules above).
    static std::string LanguageCode(const std::string& language, const std::string& territory);
};

}  // namespace engine
