// The seal of every message between the game and its server (the SealedPayload): the JSON
// text enciphered with Rijndael (256-bit block and key, CBC, zero padding to 32 bytes) under
// the SHA-256 of the shared pass phrase, with a random 32-byte vector and an HMAC-SHA256 tag
// over the cipher text, sent as Base64 of cipher text, vector and tag.
//
// The padding stays on an opened text: it ends with the zero characters the sender added
// (0 to 31), which the caller's JSON reader leaves after the value.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/crypto/Crypto.h"

namespace VorUtil {

class VorCrypt {
public:
    static constexpr int HMAC_SIZE = 32;

    // The payload of Input; "" when the vector size is not 32 or the library fails.
    static std::string AESEncrypt256(const std::string& Input, const std::string& key, int ivSize);
    // The opened text, or "" when the tag does not match or the payload cannot be read.
    static std::string AESDecrypt256(const std::string& Input, const std::string& key, int ivSize);

    // Opening that tells the outcomes apart (the server client needs to).
    enum class OpenResult { Opened, BadFormat, BadTag };
    struct Opened {
        OpenResult result = OpenResult::BadFormat;
        std::string text;
    };
    // BadFormat: not Base64, shorter than vector and tag, or a cipher text that is not whole
    // blocks.
    static Opened Open(const std::string& Input, const std::string& key, int ivSize);
    // The payload with a given vector (fixed vectors in tests); "" on failure.
    static std::string Seal(const std::string& Input, const std::string& key, engine::crypto::ByteView iv);

    static engine::crypto::Bytes getSha256Hash(const std::string& pw);
    // Fills the array from the system's secure random source; false when it fails.
    static bool setRandIV(std::span<std::uint8_t> arrIV);
    static engine::crypto::Bytes GenerateNewHMAC(const std::string& pw, engine::crypto::ByteView challenge);
    // True when the tags are equal, in time that does not depend on where they differ.
    static bool checkHmac(engine::crypto::ByteView hmac, engine::crypto::ByteView checkHmac);
};

}  // namespace VorUtil
