// Start-up settings: pass phrases, keys, salts, addresses and links. Read once from
// data/Config/settings.json, then a user file (GAME_SETTINGS_FILE) over it, then
// environment variables GAME_SETTING_<KEY> (key upper-cased, '.' as '_') over both.
// Values are never logged.
#pragma once
#include <optional>
#include <string>

namespace engine {

class Settings {
public:
    // The value of a key ("crypto.prefs_pass"), or def when it is not set.
    static std::string Get(const std::string& key, const std::string& def = "");
    static bool Has(const std::string& key);
    // For tests: set a value, or forget everything so the files are read again.
    static void Set(const std::string& key, const std::string& value);
    static void Reset();
};

}  // namespace engine
