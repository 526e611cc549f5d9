// Rijndael with a 256-bit block in CBC mode, through libmcrypt's "rijndael-256". libmcrypt
// does no padding of its own: PKCS#7 to 32 bytes is added and checked here.
#include <mcrypt.h>

#include <climits>

#include "platform/crypto/Crypto.h"

namespace engine::crypto {

namespace {

constexpr std::size_t kBlock = 32;

bool ValidKey(std::size_t size) { return size == 16 || size == 24 || size == 32; }

// Runs one whole CBC pass over `data` in place; false on any library failure.
bool RunCbc(ByteView key, ByteView iv, Bytes& data, bool encrypt) {
    // The names sit in writable arrays because mcrypt_module_open takes char pointers that are not
    // const.
    char algorithm[] = "rijndael-256";
    char mode[] = "cbc";
    MCRYPT td = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
    if (td == MCRYPT_FAILED) return false;
    // mcrypt_generic_init takes non-const buffers; give it copies.
    Bytes keyCopy(key.begin(), key.end());
    Bytes ivCopy(iv.begin(), iv.end());
    // A negative result signals an error. The vector must hold 32 bytes, since the call takes no
    // length for it; the callers check that.
    bool ok = mcrypt_generic_init(td, keyCopy.data(), static_cast<int>(keyCopy.size()), ivCopy.data()) >= 0;
    if (ok) {
        int length = static_cast<int>(data.size());
        // Works in place on whole blocks, so callers must pass a length that is a multiple of 32
        // and fits an int.
        ok = (encrypt ? mcrypt_generic(td, data.data(), length) : mdecrypt_generic(td, data.data(), length)) == 0;
        // Deinit pairs with a successful init only, while the module is closed on both paths.
        mcrypt_generic_deinit(td);
    }
    mcrypt_module_close(td);
    return ok;
}

}  // namespace

std::optional<Bytes> Rijndael256CbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
    if (!ValidKey(key.size()) || iv.size() != kBlock || plain.size() > static_cast<std::size_t>(INT_MAX - 64)) {
        return std::nullopt;
    }
    // The pad is 1 to 32, never 0: 5 bytes get 27 more, and 32 bytes get a full extra block.
    // Decryption can therefore always read the pad size from the last byte. The size limit above
    // keeps the padded length within int.
    std::size_t pad = kBlock - plain.size() % kBlock;
    Bytes data(plain.begin(), plain.end());
    data.insert(data.end(), pad, static_cast<std::uint8_t>(pad));
    if (!RunCbc(key, iv, data, true)) return std::nullopt;
    return data;
}

std::optional<Bytes> Rijndael256CbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    // Refusing empty input here is what makes data.back() valid after the pass.
    if (!ValidKey(key.size()) || iv.size() != kBlock || cipher.empty() || cipher.size() % kBlock != 0 ||
        cipher.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    Bytes data(cipher.begin(), cipher.end());
    if (!RunCbc(key, iv, data, false)) return std::nullopt;
    std::size_t pad = data.back();
    // With at least 32 bytes present, a pad of at most 32 keeps the start index of the loop below
    // from wrapping under zero.
    if (pad == 0 || pad > kBlock) return std::nullopt;
    for (std::size_t i = data.size() - pad; i < data.size(); ++i) {
        if (data[i] != pad) return std::nullopt;
    }
    data.resize(data.size() - pad);
    return data;
}

namespace {
// Shared body of the two unpadded functions. The key and vector are checked before the empty case,
// so empty data with a bad key still fails.
std::optional<Bytes> RunBlocks(ByteView key, ByteView iv, ByteView data, bool encrypt) {
    if (!ValidKey(key.size()) || iv.size() != kBlock || data.size() % kBlock != 0 ||
        data.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    Bytes out(data.begin(), data.end());
    // Nothing to process, so the library is not opened.
    if (out.empty()) return out;
    if (!RunCbc(key, iv, out, encrypt)) return std::nullopt;
    return out;
}
}  // namespace

std::optional<Bytes> Rijndael256CbcEncryptBlocks(ByteView key, ByteView iv, ByteView plain) {
    return RunBlocks(key, iv, plain, true);
}

std::optional<Bytes> Rijndael256CbcDecryptBlocks(ByteView key, ByteView iv, ByteView cipher) {
    return RunBlocks(key, iv, cipher, false);
}

}  // namespace engine::crypto
