/*
 * Turns a text into a sealed Base64 payload and back. Sealing pads the text, enciphers it and
 * joins cipher text, vector and tag in that order; opening cuts the same pieces off by counting
 * from the end, checks the tag and deciphers only when it matches. The cipher and the tag both
 * take their key from the pass phrase through getSha256Hash. Failures come back as empty values or
 * as an OpenResult.
 */
#include "services/VorCrypt.h"

namespace VorUtil {

using engine::crypto::ByteView;
using engine::crypto::Bytes;

namespace {
constexpr std::size_t kBlock = 32;

// Rounds the length up to whole blocks: 33 bytes become (33 + 31) / 32 * 32 = 64, while 32 stay 32
// and an empty text stays empty.
Bytes ZeroPadded(const std::string& text) {
    ByteView view = engine::crypto::AsBytes(text);
    Bytes data(view.begin(), view.end());
    data.resize((data.size() + kBlock - 1) / kBlock * kBlock, 0);
    return data;
}
}  // namespace

Bytes VorCrypt::getSha256Hash(const std::string& pw) {
    return engine::crypto::Sha256(engine::crypto::AsBytes(pw)).value_or(Bytes{});
}

bool VorCrypt::setRandIV(std::span<std::uint8_t> arrIV) { return engine::crypto::RandomBytes(arrIV); }

Bytes VorCrypt::GenerateNewHMAC(const std::string& pw, ByteView challenge) {
    Bytes key = getSha256Hash(pw);
    if (key.empty()) return {};
    return engine::crypto::HmacSha256(key, challenge).value_or(Bytes{});
}

bool VorCrypt::checkHmac(ByteView hmac, ByteView checkHmac) {
    return hmac.size() == static_cast<std::size_t>(HMAC_SIZE) && engine::crypto::ConstantTimeEquals(hmac, checkHmac);
}

std::string VorCrypt::Seal(const std::string& Input, const std::string& key, ByteView iv) {
    Bytes k = getSha256Hash(key);
    if (k.empty()) return "";
    auto cipher = engine::crypto::Rijndael256CbcEncryptBlocks(k, iv, ZeroPadded(Input));
    if (!cipher) return "";
    Bytes tag = GenerateNewHMAC(key, *cipher);
    if (tag.size() != static_cast<std::size_t>(HMAC_SIZE)) return "";
    Bytes joined = std::move(*cipher);
    joined.insert(joined.end(), iv.begin(), iv.end());
    joined.insert(joined.end(), tag.begin(), tag.end());
    return engine::crypto::Base64Encode(joined);
}

std::string VorCrypt::AESEncrypt256(const std::string& Input, const std::string& key, int ivSize) {
    if (ivSize != static_cast<int>(kBlock)) return "";
    Bytes iv(kBlock);
    if (!setRandIV(iv)) return "";
    return Seal(Input, key, iv);
}

VorCrypt::Opened VorCrypt::Open(const std::string& Input, const std::string& key, int ivSize) {
    Opened opened;
    if (ivSize != static_cast<int>(kBlock)) return opened;
    auto bytes = engine::crypto::Base64Decode(Input);
    // Vector and tag take 64 bytes, so a payload of 96 bytes splits into 32 of cipher text, 32 of
    // vector and 32 of tag.
    const std::size_t tail = static_cast<std::size_t>(ivSize + HMAC_SIZE);
    if (!bytes || bytes->size() < tail || (bytes->size() - tail) % kBlock != 0) return opened;
    ByteView all(*bytes);
    ByteView cipher = all.first(all.size() - tail);
    ByteView iv = all.subspan(cipher.size(), static_cast<std::size_t>(ivSize));
    ByteView tag = all.last(static_cast<std::size_t>(HMAC_SIZE));
    if (!checkHmac(tag, GenerateNewHMAC(key, cipher))) {
        opened.result = OpenResult::BadTag;
        return opened;
    }
    auto plain = engine::crypto::Rijndael256CbcDecryptBlocks(getSha256Hash(key), iv, cipher);
    // A failed decipher keeps the result's initial BadFormat.
    if (!plain) return opened;
    opened.result = OpenResult::Opened;
    opened.text = engine::crypto::ToText(*plain);
    return opened;
}

// Drops the result, so a bad format and a bad tag both read as "".
std::string VorCrypt::AESDecrypt256(const std::string& Input, const std::string& key, int ivSize) {
    return Open(Input, key, ivSize).text;
}

}  // namespace VorUtil
