/*
 * Keeps typed values in the platform preference store under hashed names, with enciphered
 * contents. The setters turn a value into text for SetSecurityValue; the getters parse what
 * GetSecurityValue returns and fall back to the caller's default when it is empty or does not
 * parse. Work that needs a key goes through Ready, which derives the keys on first use and holds
 * them in one static Keys until ResetStatics clears it.
 */
#include "storage/SecurityPlayerPrefs.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/crypto/Crypto.h"
#include "platform/store/PlayerPrefs.h"

namespace crypto = engine::crypto;

namespace {

// derived without ready marks an attempt that failed. Ready does not repeat it until ResetStatics,
// so the getters stay quick and the error is not logged on each access.
struct Keys {
    bool derived = false;  // derivation attempted
    bool ready = false;
    std::string _saltForKey;
    crypto::Bytes _keys;  // 32 bytes
    crypto::Bytes _iv;    // 16 bytes
};

// A function-local static is built on first use, so the keys can be asked for during the static
// initialisation of another source file.
Keys& K() {
    static Keys keys;
    return keys;
}

const Keys& Ready() {
    Keys& k = K();
    if (k.derived) return k;
    k.derived = true;
    const std::string passA = engine::Settings::Get("crypto.prefs_key_pass");
    const std::string passB = engine::Settings::Get("crypto.prefs_value_pass");
    auto salt = SecurityPlayerPrefs::SharedSalt();
    if (passA.empty() || passB.empty() || !salt) {
        engine::Log::Error("SecurityPlayerPrefs: the crypto settings are missing; secure preferences are unavailable");
        return k;
    }
    // The same settings derive the same keys: a reset of the statics (every game of a sweep)
    // takes the last derivation again instead of running the key stretching once more.
    struct Derived {
        std::string passA;
        std::string passB;
        std::vector<std::uint8_t> salt;
        Keys keys;
    };
    // Lives outside K(), so ResetStatics does not clear it. Both pass phrases and the salt are
    // compared below, so a changed setting still leads to a new derivation.
    static Derived last;
    if (last.keys.ready && last.passA == passA && last.passB == passB && last.salt == *salt) {
        k = last.keys;
        return k;
    }
    auto forKey = crypto::Pbkdf2HmacSha1(crypto::AsBytes(passA), *salt, SecurityPlayerPrefs::kIterations, 16);
    auto forValue = crypto::Pbkdf2HmacSha1(crypto::AsBytes(passB), *salt, SecurityPlayerPrefs::kIterations, 48);
    if (!forKey || !forValue) {
        engine::Log::Error("SecurityPlayerPrefs: deriving the keys failed; secure preferences are unavailable");
        return k;
    }
    // Kept as Base64 text because StoredKey appends it to the key name before hashing.
    k._saltForKey = crypto::Base64Encode(*forKey);
    k._keys.assign(forValue->begin(), forValue->begin() + 32);
    k._iv.assign(forValue->begin() + 32, forValue->end());
    k.ready = true;
    last = Derived{passA, passB, *salt, k};
    return k;
}

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Decimal integer with optional sign and surrounding blanks; nullopt when it does not fit.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so it is removed here; "+" alone and "+-5" are refused
    // rather than read as a number.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    T value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer has to reach the end of the text, so "12abc" is refused instead of giving
    // 12.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Callers check Ready().ready first: without keys _saltForKey is empty and the name would hash to
// a different entry.
std::string StoredKey(const std::string& key) { return SecurityPlayerPrefs::MakeHash(key + Ready()._saltForKey); }

}  // namespace

std::optional<std::vector<std::uint8_t>> SecurityPlayerPrefs::SharedSalt() {
    auto salt = crypto::FromHex(engine::Settings::Get("crypto.salt"));
    if (!salt || salt->size() != 8) {
        engine::Log::Error("SecurityPlayerPrefs: the setting crypto.salt is missing or is not 8 bytes of hexadecimal");
        return std::nullopt;
    }
    return salt;
}

void SecurityPlayerPrefs::ResetStatics() { K() = Keys{}; }

std::string SecurityPlayerPrefs::MakeHash(const std::string& original) {
    return crypto::Md5Hex(crypto::AsBytes(original)).value_or("");
}

std::optional<std::vector<std::uint8_t>> SecurityPlayerPrefs::Encrypt(const std::vector<std::uint8_t>& bytes) {
    const Keys& k = Ready();
    if (!k.ready) return std::nullopt;
    return crypto::AesCbcEncrypt(k._keys, k._iv, bytes);
}

std::optional<std::vector<std::uint8_t>> SecurityPlayerPrefs::Decrypt(const std::vector<std::uint8_t>& bytes) {
    const Keys& k = Ready();
    if (!k.ready) return std::nullopt;
    return crypto::AesCbcDecrypt(k._keys, k._iv, bytes);
}

std::string SecurityPlayerPrefs::Encrypt(const std::string& input) {
    auto plain = crypto::AsBytes(input);
    auto cipher = Encrypt(std::vector<std::uint8_t>(plain.begin(), plain.end()));
    return cipher ? crypto::Base64Encode(*cipher) : std::string();
}

// Gives "" both for a failure and for a text that was empty when enciphered; the caller cannot
// tell them apart.
std::string SecurityPlayerPrefs::Decrypt(const std::string& input) {
    auto cipher = crypto::Base64Decode(input);
    if (!cipher) return "";
    auto plain = Decrypt(*cipher);
    return plain ? crypto::ToText(*plain) : std::string();
}

void SecurityPlayerPrefs::SetSecurityValue(const std::string& key, const std::string& value) {
    if (!Ready().ready) return;
    std::string sealed = Encrypt(value + MakeHash(value));
    // Empty can only mean failure here, since the padding makes even an empty input at least one
    // 16-byte block.
    if (sealed.empty()) {
        engine::Log::Error("SecurityPlayerPrefs: enciphering a value failed; it was not stored");
        return;
    }
    engine::PlayerPrefs::Store().SetString(StoredKey(key), sealed);
}

std::string SecurityPlayerPrefs::GetSecurityValue(const std::string& key) {
    if (!Ready().ready) return "";
    std::string raw = engine::PlayerPrefs::Store().GetString(StoredKey(key), "");
    if (raw.empty()) return "";
    std::string text = Decrypt(raw);
    // A text shorter than the hash cannot hold one, and the subtraction below would wrap around.
    if (text.size() < static_cast<std::size_t>(_hashLen)) return "";
    // The last 32 characters are the hash and the rest is the value: a stored "5" deciphers to 33
    // characters, 1 of value and 32 of hash.
    std::string value = text.substr(0, text.size() - _hashLen);
    std::string_view hash = std::string_view(text).substr(text.size() - _hashLen);
    std::string expected = MakeHash(value);
    if (!crypto::ConstantTimeEquals(crypto::AsBytes(expected), crypto::AsBytes(hash))) return "";
    return value;
}

void SecurityPlayerPrefs::SetBool(const std::string& key, bool value) { SetSecurityValue(key, value ? "True" : "False"); }

void SecurityPlayerPrefs::SetInt(const std::string& key, std::int32_t value) { SetSecurityValue(key, std::to_string(value)); }

void SecurityPlayerPrefs::SetLong(const std::string& key, std::int64_t value) {
    SetSecurityValue(key, std::to_string(value));
}

void SecurityPlayerPrefs::SetFloat(const std::string& key, float value) {
    char buffer[32];
    // to_chars writes the shortest text that reads back as exactly the same float and ignores the
    // locale, so GetFloat recovers the stored value.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetSecurityValue(key, std::string(buffer, result.ptr));
}

void SecurityPlayerPrefs::SetString(const std::string& key, const std::string& value) { SetSecurityValue(key, value); }

bool SecurityPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    const std::string value = GetSecurityValue(key);
    std::string_view text = Trim(value);
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // Only the stored text is lowered, so the word passed in has to be lower case already;
            // this is how the "True" written by SetBool matches "true".
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return defaultValue;
}

// A stored number beyond 32 bits gives the default rather than a cut value: 2147483648 is refused
// here but read by GetLong.
std::int32_t SecurityPlayerPrefs::GetInt(const std::string& key, std::int32_t defaultValue) {
    return ParseNumber<std::int32_t>(GetSecurityValue(key)).value_or(defaultValue);
}

std::int64_t SecurityPlayerPrefs::GetLong(const std::string& key, std::int64_t defaultValue) {
    return ParseNumber<std::int64_t>(GetSecurityValue(key)).value_or(defaultValue);
}

float SecurityPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return ParseNumber<float>(GetSecurityValue(key)).value_or(defaultValue);
}

// A stored empty string reads back as missing, so the caller gets defaultValue even after
// SetString(key, "").
std::string SecurityPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::string value = GetSecurityValue(key);
    return value.empty() ? defaultValue : value;
}

// Looks only for the entry and does not decipher it, so it can be true for a damaged entry whose
// getters give their default.
bool SecurityPlayerPrefs::HasKey(const std::string& key) {
    return Ready().ready && engine::PlayerPrefs::Store().HasKey(StoredKey(key));
}

void SecurityPlayerPrefs::DeleteKey(const std::string& key) {
    if (Ready().ready) engine::PlayerPrefs::Store().DeleteKey(StoredKey(key));
}

// Needs no derived keys, since no single entry has to be found by its hashed name.
void SecurityPlayerPrefs::DeleteAll() { engine::PlayerPrefs::Store().DeleteAll(); }

void SecurityPlayerPrefs::Save() { engine::PlayerPrefs::Store().Save(); }
