// The second seal of a server backup (the BackupBlob): the whole-save JSON enciphered with
// AES-128 in CBC mode with PKCS#7 padding, under a key and a vector that every install shares
// (a backup is restored on another device), then written as Base64. Key and vector are the
// settings "server.backup_key" and "server.backup_iv", 16 characters each; with either unset
// or of the wrong length nothing is enciphered or deciphered (logged, never the value).
#pragma once
#include <optional>
#include <string>

#include "platform/crypto/Crypto.h"

class Encrypt {
public:
    static constexpr std::size_t KeySize = 16;

    // The cipher bytes; none for an empty input or missing settings (logged).
    static std::optional<engine::crypto::Bytes> EncryptByteArray(engine::crypto::ByteView target);
    // Exactly the deciphered bytes; none for an empty input, a wrong key or bad padding.
    static std::optional<engine::crypto::Bytes> DecryptByteArray(engine::crypto::ByteView target);

    // The BackupBlob of a whole-save JSON ("" when it cannot be made) and back (none when it
    // is not Base64 or does not decipher).
    static std::string BackupBlob(const std::string& saveJson);
    static std::optional<std::string> OpenBackupBlob(const std::string& blob);
};
