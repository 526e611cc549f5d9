// Standard cryptography for the game: block ciphers, key derivation, hashes, message
// authentication, a secure random source and Base64. AES, PBKDF2, MD5, SHA-256, HMAC and
// the random source go through OpenSSL 3's EVP interface; Rijndael with a 256-bit block
// (not in OpenSSL) goes through libmcrypt's "rijndael-256".
//
// Every function reports failure through its result (an empty optional or false) and never
// throws: a bad key length, a damaged cipher text or a library failure is an ordinary outcome
// the caller turns into a default.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text (UTF-8 as stored in std::string) and back.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string ToText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// Lower-case hexadecimal, two digits a byte.
std::string ToHex(ByteView bytes);
// Strict: an even number of hexadecimal digits (either case), nothing else.
std::optional<Bytes> FromHex(std::string_view hex);

// AES in CBC mode with PKCS#7 padding. The key length picks the variant: 16 bytes AES-128,
// 32 bytes AES-256; the vector is 16 bytes. Decryption fails on a length that is not a
// positive multiple of 16 or on bad padding.
std::optional<Bytes> AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
std::optional<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

// Rijndael with a 256-bit block in CBC mode with PKCS#7 padding to 32 bytes. Key of 16, 24
// or 32 bytes; vector of 32 bytes.
std::optional<Bytes> Rijndael256CbcEncrypt(ByteView key, ByteView iv, ByteView plain);
std::optional<Bytes> Rijndael256CbcDecrypt(ByteView key, ByteView iv, ByteView cipher);
// The same cipher without padding, for formats that pad on their own: the data's length
// must be a multiple of 32 (zero gives an empty result).
std::optional<Bytes> Rijndael256CbcEncryptBlocks(ByteView key, ByteView iv, ByteView plain);
std::optional<Bytes> Rijndael256CbcDecryptBlocks(ByteView key, ByteView iv, ByteView cipher);

// PBKDF2 with HMAC-SHA1: `length` bytes derived from a pass phrase and a salt.
std::optional<Bytes> Pbkdf2HmacSha1(ByteView passPhrase, ByteView salt, int iterations, std::size_t length);

std::optional<Bytes> Md5(ByteView data);
// MD5 written as 32 lower-case hexadecimal digits.
std::optional<std::string> Md5Hex(ByteView data);
std::optional<Bytes> Sha256(ByteView data);
std::optional<Bytes> HmacSha256(ByteView key, ByteView data);

// Bytes from the operating system's secure random source (not the game's seeded draws).
bool RandomBytes(std::span<std::uint8_t> out);
std::optional<Bytes> RandomBytes(std::size_t count);

// Equality whose running time depends only on the lengths, for comparing secrets and tags.
bool ConstantTimeEquals(ByteView a, ByteView b);

// Base64, standard alphabet with "=" padding and no line breaks.
std::string Base64Encode(ByteView data);
// Strict: the length is a multiple of four, only alphabet characters, padding only at the
// end (at most two), and the unused bits of the last character are zero, so every text
// decodes to one byte string and every byte string has exactly one text.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine::crypto
