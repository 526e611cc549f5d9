// The encrypted key-value store every subsystem keeps its persistent state in. Key names
// are hidden behind a hash and every value is enciphered together with its own hash, so an
// entry edited or damaged on the device reads back as missing (the caller's default).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class SecurityPlayerPrefs {
public:
    static void SetBool(const std::string& key, bool value);
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool GetBool(const std::string& key, bool defaultValue);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    static void SetSecurityValue(const std::string& key, const std::string& value);
    static std::string GetSecurityValue(const std::string& key);

    static std::string MakeHash(const std::string& original);
    static std::string Encrypt(const std::string& input);
    static std::string Decrypt(const std::string& input);
};
