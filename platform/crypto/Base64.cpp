// Base64 with the standard alphabet and padding; the decoder is strict (see Crypto.h).
#include "platform/crypto/Crypto.h"

#include <array>

namespace engine::crypto {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet at compile time. Entries start at -1, so a byte outside the alphabet can be
// told from 'A', whose value is 0; '/' maps to 63 and '=' stays at -1.
constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    for (int& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr std::array<int, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(ByteView data) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters, the exact
    // final length.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        // Packs three bytes into 24 bits and cuts them into four 6-bit indexes: "Man" is 0x4D616E,
        // giving 19, 22, 5, 46, or "TWFu".
        std::uint32_t n = (static_cast<std::uint32_t>(data[i]) << 16) | (static_cast<std::uint32_t>(data[i + 1]) << 8) |
                          data[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    std::size_t rest = data.size() - i;
    // A lone byte fills the first symbol and the top two bits of the second, leaving four zero
    // bits that the decoder insists on: "M" becomes "TQ==".
    if (rest == 1) {
        std::uint32_t n = static_cast<std::uint32_t>(data[i]) << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t n = (static_cast<std::uint32_t>(data[i]) << 16) | (static_cast<std::uint32_t>(data[i + 1]) << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The length is a non-zero multiple of four here, so the index size() - 2 is in range.
    if (!text.empty() && text.back() == '=') padding = (text[text.size() - 2] == '=') ? 2 : 1;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = (i + 4 == text.size());
        std::size_t symbols = last ? 4 - padding : 4;
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Padding positions shift in zero, so n holds 24 bits for short groups too and the
            // byte shifts below stay the same.
            int v = 0;
            if (k < symbols) {
                v = kDecode[static_cast<unsigned char>(text[i + k])];
                if (v < 0) return std::nullopt;  // also catches "=" before the end
            }
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        // Two symbols carry 12 bits, one byte and four spare: "TQ==" gives 0x4D0000 and passes,
        // "TR==" gives 0x4D1000 and is refused.
        if (symbols == 2) {
            if ((n & 0xffff) != 0) return std::nullopt;  // unused bits must be zero
            continue;
        }
        out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (symbols == 3) {
            if ((n & 0xff) != 0) return std::nullopt;
            continue;
        }
        out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

}  // namespace engine::crypto
