/*
 * Turns save text into a Base64 cipher blob and back, reading the key and vector from the settings
 * on every call. Each step that fails logs its reason and returns an empty result, which the outer
 * methods pass on.
 */
#include "services/Encrypt.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace {

struct KeyAndIv {
    std::string key;
    std::string iv;
};

std::optional<KeyAndIv> BackupKey() {
    KeyAndIv k{engine::Settings::Get("server.backup_key"), engine::Settings::Get("server.backup_iv")};
    // AES-128 takes a 16-byte key and CBC a 16-byte vector. size() counts bytes, so a character
    // outside ASCII counts more than once.
    if (k.key.size() != Encrypt::KeySize || k.iv.size() != Encrypt::KeySize) {
        engine::Log::Error("Encrypt: server.backup_key and server.backup_iv must be 16 characters each");
        return std::nullopt;
    }
    return k;
}

}  // namespace

std::optional<engine::crypto::Bytes> Encrypt::EncryptByteArray(engine::crypto::ByteView target) {
    if (target.empty()) {
        engine::Log::Error("Encrypt: nothing to encipher");
        return std::nullopt;
    }
    auto k = BackupKey();
    if (!k) return std::nullopt;
    using engine::crypto::AsBytes;
    auto cipher = engine::crypto::AesCbcEncrypt(AsBytes(k->key), AsBytes(k->iv), target);
    if (!cipher) engine::Log::Error("Encrypt: the cipher failed");
    return cipher;
}

std::optional<engine::crypto::Bytes> Encrypt::DecryptByteArray(engine::crypto::ByteView target) {
    if (target.empty()) {
        engine::Log::Error("Encrypt: nothing to decipher");
        return std::nullopt;
    }
    auto k = BackupKey();
    if (!k) return std::nullopt;
    auto plain = engine::crypto::AesCbcDecrypt(engine::crypto::AsBytes(k->key), engine::crypto::AsBytes(k->iv), target);
    if (!plain) engine::Log::Error("Encrypt: the data does not decipher (wrong key or damaged)");
    return plain;
}

// Padding always adds 1 to 16 bytes: a 20-byte save becomes 32 cipher bytes and 44 Base64
// characters. An empty save gives "".
std::string Encrypt::BackupBlob(const std::string& saveJson) {
    auto cipher = EncryptByteArray(engine::crypto::AsBytes(saveJson));
    return cipher ? engine::crypto::Base64Encode(*cipher) : std::string();
}

// Undoes BackupBlob in reverse order; an empty blob ends as none.
std::optional<std::string> Encrypt::OpenBackupBlob(const std::string& blob) {
    auto bytes = engine::crypto::Base64Decode(blob);
    if (!bytes) {
        engine::Log::Error("Encrypt: a backup that is not Base64");
        return std::nullopt;
    }
    auto plain = DecryptByteArray(*bytes);
    if (!plain) return std::nullopt;
    return engine::crypto::ToText(*plain);
}
