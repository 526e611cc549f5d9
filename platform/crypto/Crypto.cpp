// The OpenSSL 3 side of the crypto layer: AES-CBC, PBKDF2, digests, HMAC, random bytes.
#include "platform/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace engine::crypto {

namespace {

// Deleter for unique_ptr, so that the early returns in AesCbc release the context too.
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// Other lengths, 24 included, give nullptr, which AesCbc turns into an empty result.
const EVP_CIPHER* AesCbcFor(std::size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

// OpenSSL takes these lengths as int. The margin of 64 leaves room for a padding block, so the
// size casts and the sum written + tail in AesCbc cannot overflow.
bool FitsInt(std::size_t n) { return n <= static_cast<std::size_t>(INT_MAX - 64); }

// Shared body of AesCbcEncrypt and AesCbcDecrypt. The PKCS#7 padding comes from EVP's default
// setting, which is left on, so no padding code appears here.
std::optional<Bytes> AesCbc(ByteView key, ByteView iv, ByteView input, bool encrypt) {
    const EVP_CIPHER* cipher = AesCbcFor(key.size());
    // EVP_CipherInit_ex receives the key and vector as bare pointers without lengths, so their
    // sizes have to be checked before the call or it could read past their ends.
    if (cipher == nullptr || iv.size() != 16 || !FitsInt(input.size())) return std::nullopt;
    if (!encrypt && (input.empty() || input.size() % 16 != 0)) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) return std::nullopt;
    // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes of plain text become 32.
    Bytes out(input.size() + 16);
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    // Encryption writes the padded last block here; decryption checks and strips the padding,
    // which is where a wrong key usually shows up. It must append after what the update wrote: for
    // 10 bytes of plain text, written is 0 and tail is 16.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

// Hashes the data in one pass for Md5 and Sha256. The buffer has room for the largest digest and
// is then cut to the length OpenSSL reports, 16 bytes for MD5 and 32 for SHA-256.
std::optional<Bytes> Digest(const EVP_MD* md, ByteView data) {
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || md == nullptr) return std::nullopt;
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 || EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out.data(), &length) != 1) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}

// Returns -1 for a character that is not a hexadecimal digit; FromHex relies on the sign to refuse
// the whole text.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string ToHex(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0f];
    }
    return out;
}

std::optional<Bytes> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    Bytes out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexValue(hex[i]);
        int lo = HexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The high digit comes first: "1f" gives 1 * 16 + 15 = 31. Empty text skips the loop and
        // yields an empty, successful result.
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

std::optional<Bytes> AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) { return AesCbc(key, iv, plain, true); }

std::optional<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) { return AesCbc(key, iv, cipher, false); }

std::optional<Bytes> Pbkdf2HmacSha1(ByteView passPhrase, ByteView salt, int iterations, std::size_t length) {
    // The three sizes are cast to int below, so they are bounded first; zero iterations or a zero
    // output length counts as failure.
    if (iterations < 1 || length == 0 || !FitsInt(length) || !FitsInt(passPhrase.size()) || !FitsInt(salt.size())) {
        return std::nullopt;
    }
    Bytes out(length);
    // OpenSSL wants a non-null pointer even for an empty pass phrase or salt.
    static const char kEmpty[1] = {0};
    const char* pass = passPhrase.empty() ? kEmpty : reinterpret_cast<const char*>(passPhrase.data());
    const unsigned char* saltData = salt.empty() ? reinterpret_cast<const unsigned char*>(kEmpty) : salt.data();
    if (PKCS5_PBKDF2_HMAC(pass, static_cast<int>(passPhrase.size()), saltData, static_cast<int>(salt.size()), iterations,
                          EVP_sha1(), static_cast<int>(length), out.data()) != 1) {
        return std::nullopt;
    }
    return out;
}

std::optional<Bytes> Md5(ByteView data) { return Digest(EVP_md5(), data); }

std::optional<std::string> Md5Hex(ByteView data) {
    auto digest = Md5(data);
    if (!digest) return std::nullopt;
    return ToHex(*digest);
}

std::optional<Bytes> Sha256(ByteView data) { return Digest(EVP_sha256(), data); }

std::optional<Bytes> HmacSha256(ByteView key, ByteView data) {
    if (!FitsInt(key.size())) return std::nullopt;
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    static const unsigned char kEmpty[1] = {0};
    // An empty span may hold a null pointer, so a readable byte stands in for it. The length
    // passed on is still 0, so that byte does not enter the result.
    const unsigned char* keyData = key.empty() ? kEmpty : key.data();
    const unsigned char* input = data.empty() ? kEmpty : data.data();
    if (HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), input, data.size(), out.data(), &length) ==
        nullptr) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}

bool RandomBytes(std::span<std::uint8_t> out) {
    // An empty request succeeds without calling the generator, so RandomBytes(0) returns an empty
    // vector, not a failure.
    if (out.empty()) return true;
    if (!FitsInt(out.size())) return false;
    return RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

std::optional<Bytes> RandomBytes(std::size_t count) {
    Bytes out(count);
    // The explicit span selects the filling overload above, which holds the size check.
    if (!RandomBytes(std::span<std::uint8_t>(out))) return std::nullopt;
    return out;
}

bool ConstantTimeEquals(ByteView a, ByteView b) {
    // CRYPTO_memcmp takes one length for both buffers, so unequal sizes must be settled first.
    // This early return reveals a length difference, not any content.
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine::crypto
