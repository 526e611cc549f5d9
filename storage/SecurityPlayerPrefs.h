// The encrypted key-value store every subsystem keeps its persistent state in. Key names
// are hidden behind a hash and every value is enciphered together with its own hash, so an
// entry edited or damaged on the device reads back as missing (the caller's default).
//
// It works over the current platform store (engine::PlayerPrefs), which writes the changes of
// a frame to disk together at the frame's end (a change between frames at once); tests
// install their own with engine::ScopedPrefStore.
//
//   stored key   = MakeHash(key + _saltForKey)
//   stored value = Encrypt(value + MakeHash(value))
//   MakeHash     = MD5 of the UTF-8 bytes, 32 lower-case hexadecimal digits
//   Encrypt      = Base64 of AES-256-CBC with PKCS#7 under _keys / _iv
// _saltForKey is Base64 of the first 16 bytes of PBKDF2-HMAC-SHA1 (1000 iterations) over
// pass phrase A and the salt; _keys and _iv are the first 32 and next 16 bytes of the same
// derivation over pass phrase B. The pass phrases and the salt are the settings
// "crypto.prefs_key_pass", "crypto.prefs_value_pass" and "crypto.salt" (16 hexadecimal
// digits), read once on first use. Without them nothing is stored (an error is logged once)
// and every getter gives its default.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SecurityPlayerPrefs {
public:
    static constexpr int keySize = 256;
    static constexpr int blockSize = 128;
    static constexpr int _hashLen = 32;
    static constexpr int kIterations = 1000;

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
    // Removes every value of the platform store, secure and plain alike.
    static void DeleteAll();
    static void Save();

    static void SetSecurityValue(const std::string& key, const std::string& value);
    static std::string GetSecurityValue(const std::string& key);

    static std::string MakeHash(const std::string& original);
    // The text cipher; Decrypt gives "" for a text that is not Base64 or does not decipher.
    static std::string Encrypt(const std::string& input);
    static std::string Decrypt(const std::string& input);
    // The byte cipher under the text cipher; nullopt when it fails.
    static std::optional<std::vector<std::uint8_t>> Encrypt(const std::vector<std::uint8_t>& bytesToBeEncrypted);
    static std::optional<std::vector<std::uint8_t>> Decrypt(const std::vector<std::uint8_t>& bytesToBeDecrypted);

    // The 8-byte salt shared with the secured-stage layer; nullopt (logged) when the setting
    // is missing or is not 16 hexadecimal digits.
    static std::optional<std::vector<std::uint8_t>> SharedSalt();
    // Forgets the derived keys so the settings are read again on next use (tests).
    static void ResetStatics();
};
