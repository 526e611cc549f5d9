/*
 * Seals text into a Base64 payload and opens such payloads again. Seal pads, encrypts, tags the
 * cipher text and joins the parts; Open cuts them apart by their fixed sizes and checks the tag
 * before it decrypts. Both get their key from KeyOf and use that one key for the cipher and the
 * HMAC.
 */
#include "net/ServerSeal.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <utility>

#include "platform/crypto/Crypto.h"

namespace nettest {

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t kBlock = 32;

std::array<std::uint8_t, 32> KeyOf(const std::string& passPhrase) {
    std::array<std::uint8_t, 32> key{};
    unsigned int length = 0;
    EVP_Digest(passPhrase.data(), passPhrase.size(), key.data(), &length, EVP_sha256(), nullptr);
    return key;
}

Bytes TagOf(const std::array<std::uint8_t, 32>& key, const Bytes& cipher) {
    Bytes tag(32);
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), cipher.data(), cipher.size(), tag.data(), &length);
    return tag;
}

// The block cipher itself is the platform's (checked on its own against a textbook
// Rijndael); key, padding, tag and layout are done here.
bool Rijndael(const std::array<std::uint8_t, 32>& key, const Bytes& iv, Bytes& data, bool encrypt) {
    auto out = encrypt ? engine::crypto::Rijndael256CbcEncryptBlocks(key, iv, data)
                       : engine::crypto::Rijndael256CbcDecryptBlocks(key, iv, data);
    if (!out) return false;
    data = std::move(*out);
    return true;
}

std::string ToBase64(const Bytes& data) {
    // Four characters for every three bytes begun, plus one for the terminating NUL that
    // EVP_EncodeBlock writes: 96 bytes need 129, and the resize then leaves 128.
    std::string text(4 * ((data.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(), static_cast<int>(data.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<Bytes> FromBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    Bytes data(text.size() / 4 * 3);
    int length = EVP_DecodeBlock(data.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts the bytes that '=' stands for as decoded zeros. "QQ==" gives length 3
    // with padding 2, so one byte is kept.
    std::size_t padding = (text.back() == '=') + (text.size() > 1 && text[text.size() - 2] == '=');
    data.resize(static_cast<std::size_t>(length) - padding);
    return data;
}

}  // namespace

std::string ServerSeal::Seal(const std::string& plain, const std::string& passPhrase, const std::vector<std::uint8_t>& iv) {
    if (iv.size() != kBlock) return "";
    auto key = KeyOf(passPhrase);
    // Padding only fills up the last block: 40 bytes become 64, while 32 stay 32. No length is
    // stored, so zeros at the end of the text itself are cut off by Open too.
    Bytes data(plain.begin(), plain.end());
    while (data.size() % kBlock != 0) data.push_back(0);
    if (!Rijndael(key, iv, data, true)) return "";
    // Rijndael has replaced data by the cipher text, so the tag covers that and not the plain
    // text.
    Bytes tag = TagOf(key, data);
    Bytes all = data;
    all.insert(all.end(), iv.begin(), iv.end());
    all.insert(all.end(), tag.begin(), tag.end());
    return ToBase64(all);
}

std::string ServerSeal::Seal(const std::string& plain, const std::string& passPhrase) {
    Bytes iv(kBlock);
    RAND_bytes(iv.data(), static_cast<int>(iv.size()));
    return Seal(plain, passPhrase, iv);
}

std::optional<std::string> ServerSeal::Open(const std::string& payload, const std::string& passPhrase) {
    auto all = FromBase64(payload);
    // Vector and tag take 64 bytes, so 96 decoded bytes hold one cipher block. The size test comes
    // first because the unsigned subtraction would wrap on a shorter payload.
    if (!all || all->size() < 2 * kBlock || (all->size() - 2 * kBlock) % kBlock != 0) return std::nullopt;
    std::size_t cipherLength = all->size() - 2 * kBlock;
    Bytes cipher(all->begin(), all->begin() + static_cast<long>(cipherLength));
    Bytes iv(all->begin() + static_cast<long>(cipherLength), all->begin() + static_cast<long>(cipherLength + kBlock));
    Bytes tag(all->end() - static_cast<long>(kBlock), all->end());
    auto key = KeyOf(passPhrase);
    Bytes expected = TagOf(key, cipher);
    // A wrong pass phrase or a changed cipher text ends here, before anything is decrypted;
    // CRYPTO_memcmp takes the same time wherever the tags differ.
    if (CRYPTO_memcmp(expected.data(), tag.data(), kBlock) != 0) return std::nullopt;
    if (!Rijndael(key, iv, cipher, false)) return std::nullopt;
    while (!cipher.empty() && cipher.back() == 0) cipher.pop_back();
    return std::string(cipher.begin(), cipher.end());
}

}  // namespace nettest
