// Temporary in-memory stand-in: the enciphered store over the platform store replaces it.
#include "storage/SecurityPlayerPrefs.h"

#include <map>

namespace {
std::map<std::string, std::string>& Values() {
    static std::map<std::string, std::string> values;
    return values;
}
}  // namespace

void SecurityPlayerPrefs::SetSecurityValue(const std::string& key, const std::string& value) { Values()[key] = value; }
std::string SecurityPlayerPrefs::GetSecurityValue(const std::string& key) {
    auto it = Values().find(key);
    return it == Values().end() ? std::string() : it->second;
}
void SecurityPlayerPrefs::SetBool(const std::string& key, bool value) { SetSecurityValue(key, value ? "True" : "False"); }
void SecurityPlayerPrefs::SetInt(const std::string& key, std::int32_t value) { SetSecurityValue(key, std::to_string(value)); }
void SecurityPlayerPrefs::SetLong(const std::string& key, std::int64_t value) { SetSecurityValue(key, std::to_string(value)); }
void SecurityPlayerPrefs::SetFloat(const std::string& key, float value) { SetSecurityValue(key, std::to_string(value)); }
void SecurityPlayerPrefs::SetString(const std::string& key, const std::string& value) { SetSecurityValue(key, value); }
bool SecurityPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    auto v = GetSecurityValue(key);
    if (v == "True") return true;
    if (v == "False") return false;
    return defaultValue;
}
std::int32_t SecurityPlayerPrefs::GetInt(const std::string& key, std::int32_t defaultValue) {
    try { return static_cast<std::int32_t>(std::stol(GetSecurityValue(key))); } catch (...) { return defaultValue; }
}
std::int64_t SecurityPlayerPrefs::GetLong(const std::string& key, std::int64_t defaultValue) {
    try { return std::stoll(GetSecurityValue(key)); } catch (...) { return defaultValue; }
}
float SecurityPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    try { return std::stof(GetSecurityValue(key)); } catch (...) { return defaultValue; }
}
std::string SecurityPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto v = GetSecurityValue(key);
    return v.empty() ? defaultValue : v;
}
bool SecurityPlayerPrefs::HasKey(const std::string& key) { return Values().count(key) > 0; }
void SecurityPlayerPrefs::DeleteKey(const std::string& key) { Values().erase(key); }
void SecurityPlayerPrefs::DeleteAll() { Values().clear(); }
void SecurityPlayerPrefs::Save() {}
std::string SecurityPlayerPrefs::MakeHash(const std::string& original) { return original; }
std::string SecurityPlayerPrefs::Encrypt(const std::string& input) { return input; }
std::string SecurityPlayerPrefs::Decrypt(const std::string& input) { return input; }
