/*
 * Answers settings by key, asking the environment on every call and then a map of flattened JSON
 * values. The first Get, Has or Set fills that map, the user file writing over the resource file
 * key by key. Set writes to the same map, so a matching environment variable still hides its
 * value.
 */
#include "platform/core/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace engine {

namespace {
struct Store {
    bool loaded = false;
    std::map<std::string, std::string> values;
};
Store& S() {
    static Store store;
    return store;
}

// Flattens nested objects into "a.b" keys; numbers and booleans become their text.
void Flatten(const nlohmann::json& j, const std::string& prefix, std::map<std::string, std::string>& out) {
    // For example {"net": {"port": 80}} is stored as "net.port" with the text "80".
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            Flatten(it.value(), prefix.empty() ? it.key() : prefix + "." + it.key(), out);
        }
    } else if (j.is_string()) {
        out[prefix] = j.get<std::string>();
    } else if (!j.is_null()) {
        // Arrays are kept whole as JSON text. A null writes nothing, so it leaves an earlier
        // file's value in place.
        out[prefix] = j.dump();
    }
}

void MergeText(const std::string& text, const std::string& source) {
    std::string error;
    auto j = ParseJsonText(text, &error);
    // An array or bare value is refused too, as Flatten would put it under an empty key.
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("settings: " + source + " is not a JSON object (" + (error.empty() ? "another value" : error) +
                   "); ignored");
        return;
    }
    Flatten(j, "", S().values);
}

void EnsureLoaded() {
    if (S().loaded) return;
    // Marked before reading, so a missing or bad file is not tried again until Reset.
    S().loaded = true;
    // Asked first because LoadText logs an error for a missing resource, and this one is optional.
    if (Resources::Exists("Config/settings.json")) {
        if (auto text = Resources::LoadText("Config/settings.json")) MergeText(*text, "Config/settings.json");
    }
    if (const char* user = std::getenv("GAME_SETTINGS_FILE"); user != nullptr && *user != '\0') {
        std::ifstream in(user, std::ios::binary);
        if (in) {
            std::stringstream ss;
            ss << in.rdbuf();
            MergeText(Resources::StripBom(ss.str()), "user settings file");
        } else {
            Log::Warning("settings: user settings file not readable");
        }
    }
}

std::optional<std::string> FromEnv(const std::string& key) {
    std::string name = "GAME_SETTING_";
    // "crypto.prefs_pass" becomes GAME_SETTING_CRYPTO_PREFS_PASS; "a.b" and "a_b" share one
    // variable.
    for (char c : key) name += (c == '.') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A variable set to empty text still counts as set and hides the files' value.
    if (const char* v = std::getenv(name.c_str()); v != nullptr) return std::string(v);
    return std::nullopt;
}
}  // namespace

std::string Settings::Get(const std::string& key, const std::string& def) {
    EnsureLoaded();
    if (auto env = FromEnv(key)) return *env;
    auto it = S().values.find(key);
    return it == S().values.end() ? def : it->second;
}

bool Settings::Has(const std::string& key) {
    EnsureLoaded();
    return FromEnv(key).has_value() || S().values.count(key) > 0;
}

void Settings::Set(const std::string& key, const std::string& value) {
    // Loading first keeps a later load from writing file values over this one.
    EnsureLoaded();
    S().values[key] = value;
}

void Settings::Reset() {
    S().values.clear();
    S().loaded = false;
}

}  // namespace engine
