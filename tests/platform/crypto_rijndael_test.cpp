// Rijndael-256-CBC against a small textbook Rijndael written here. The textbook cipher is
// first checked against the FIPS-197 AES vectors (128-bit block), then run with the 256-bit
// block to give the expected cipher texts for the library wrapper (key size, vector,
// chaining and PKCS#7 padding to 32 bytes).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/crypto/Crypto.h"

using namespace engine::crypto;

namespace {

// Encrypts single blocks; it has no decryption. The constructor builds the S-box and all round
// keys, after which EncryptBlock changes nothing in the object. The state is stored column by
// column: the byte of row r and column c is at c * 4 + r.
class TextbookRijndael {
public:
    // nb, nk: block and key length in 32-bit words.
    TextbookRijndael(ByteView key, int nb) : m_Nb(nb) {
        // Must come before the key expansion, which looks bytes up in the S-box.
        BuildSbox();
        int nk = static_cast<int>(key.size() / 4);
        // The longer of key and block sets the rounds: 10 for a 16-byte key with a 16-byte block,
        // 14 as soon as either is 32 bytes.
        m_Nr = std::max(nk, nb) + 6;
        // One round key before the first round and one for each round. With 8-word blocks and 14
        // rounds that is 8 * 15 = 120 words, or 480 bytes.
        int words = nb * (m_Nr + 1);
        m_W.assign(static_cast<std::size_t>(words) * 4, 0);
        for (std::size_t i = 0; i < key.size(); ++i) m_W[i] = key[i];
        std::uint8_t rcon = 1;
        for (int i = nk; i < words; ++i) {
            std::array<std::uint8_t, 4> t{};
            for (int k = 0; k < 4; ++k) t[static_cast<std::size_t>(k)] = m_W[static_cast<std::size_t>((i - 1) * 4 + k)];
            if (i % nk == 0) {
                // At each multiple of nk the previous word is rotated by one byte, substituted and
                // mixed with a round constant. The constant doubles in the field, so after 0x80
                // comes 0x1b; a 16-byte key with the 32-byte block runs past that point.
                std::array<std::uint8_t, 4> r = {m_S[t[1]], m_S[t[2]], m_S[t[3]], m_S[t[0]]};
                r[0] ^= rcon;
                rcon = Xtime(rcon);
                t = r;
            } else if (nk > 6 && i % nk == 4) {
                // Keys longer than 6 words get an extra substitution halfway between two
                // rotations, for nk = 8 at words 12, 20, 28 and so on.
                for (auto& b : t) b = m_S[b];
            }
            for (int k = 0; k < 4; ++k) {
                m_W[static_cast<std::size_t>(i * 4 + k)] =
                    m_W[static_cast<std::size_t>((i - nk) * 4 + k)] ^ t[static_cast<std::size_t>(k)];
            }
        }
    }

    Bytes EncryptBlock(ByteView in) const {
        Bytes s(in.begin(), in.end());
        AddRoundKey(s, 0);
        for (int round = 1; round <= m_Nr; ++round) {
            for (auto& b : s) b = m_S[b];
            ShiftRows(s);
            // Rijndael leaves the column mixing out of the last round; mixing there would change
            // every cipher text.
            if (round != m_Nr) MixColumns(s);
            AddRoundKey(s, round);
        }
        return s;
    }

private:
    // Doubles a value in the cipher's byte field: 0x57 becomes 0xae, and 0xae becomes 0x15c ^ 0x1b
    // = 0x147, which the cast cuts to 0x47.
    static std::uint8_t Xtime(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }
    static std::uint8_t Rotl(std::uint8_t x, int n) { return static_cast<std::uint8_t>((x << n) | (x >> (8 - n))); }

    // Walks p through the powers of 3 while q is divided by 3, so q stays the field inverse of p.
    // The powers of 3 reach all 255 non-zero bytes before returning to 1, which ends the loop;
    // zero has no inverse and is set by hand.
    void BuildSbox() {
        std::uint8_t p = 1, q = 1;
        m_S[0] = 0x63;
        do {
            p = static_cast<std::uint8_t>(p ^ (p << 1) ^ ((p & 0x80) ? 0x1b : 0));
            // The three shifts and the correction by 0x09 divide by 3. On the first pass q goes 1,
            // 0x03, 0x0f, 0xff, then 0xf6, the inverse of p = 3, and the line storing the entry
            // makes S[3] = 0x7b of it.
            q = static_cast<std::uint8_t>(q ^ (q << 1));
            q = static_cast<std::uint8_t>(q ^ (q << 2));
            q = static_cast<std::uint8_t>(q ^ (q << 4));
            if (q & 0x80) q ^= 0x09;
            m_S[p] = static_cast<std::uint8_t>(q ^ Rotl(q, 1) ^ Rotl(q, 2) ^ Rotl(q, 3) ^ Rotl(q, 4) ^ 0x63);
        } while (p != 1);
    }

    void AddRoundKey(Bytes& s, int round) const {
        for (std::size_t i = 0; i < s.size(); ++i) s[i] ^= m_W[static_cast<std::size_t>(round * m_Nb * 4) + i];
    }

    void ShiftRows(Bytes& s) const {
        // The row offsets depend on the block width: 1, 2, 3 for 4 columns, but 1, 3, 4 for 8.
        const int shifts[4] = {0, 1, m_Nb == 8 ? 3 : 2, m_Nb == 8 ? 4 : 3};
        // The copy is needed because a row is overwritten while its old bytes are still to be
        // read. With 8 columns, row 3 of column 6 comes from column (6 + 4) % 8 = 2.
        Bytes t = s;
        for (int r = 1; r < 4; ++r) {
            for (int c = 0; c < m_Nb; ++c) {
                s[static_cast<std::size_t>(c * 4 + r)] = t[static_cast<std::size_t>(((c + shifts[r]) % m_Nb) * 4 + r)];
            }
        }
    }

    void MixColumns(Bytes& s) const {
        for (int c = 0; c < m_Nb; ++c) {
            std::uint8_t* a = &s[static_cast<std::size_t>(c * 4)];
            // The sum and the first byte are taken before the loop overwrites the column, since
            // the last row still needs the old a[0]. For the column db 13 53 45 the sum is de, and
            // the first byte becomes db ^ de ^ Xtime(c8) = 05 ^ 8b = 8e.
            std::uint8_t all = a[0] ^ a[1] ^ a[2] ^ a[3];
            std::uint8_t first = a[0];
            for (int r = 0; r < 4; ++r) {
                std::uint8_t next = (r == 3) ? first : a[r + 1];
                a[r] = static_cast<std::uint8_t>(a[r] ^ all ^ Xtime(static_cast<std::uint8_t>(a[r] ^ next)));
            }
        }
    }

    int m_Nb;
    int m_Nr = 0;
    std::array<std::uint8_t, 256> m_S{};
    // The expanded key as flat bytes, four to a word; the key for a round starts at byte round *
    // m_Nb * 4.
    Bytes m_W;
};

Bytes Hex(std::string_view hex) { return FromHex(hex).value_or(Bytes{}); }

// CBC with PKCS#7 to the block size, on the textbook cipher.
Bytes TextbookCbc(ByteView key, ByteView iv, ByteView plain, std::size_t block) {
    TextbookRijndael cipher(key, static_cast<int>(block / 4));
    Bytes data(plain.begin(), plain.end());
    // Ranges from 1 to block, never 0: 45 bytes in 16-byte blocks get 3, and 32 bytes in 32-byte
    // blocks get 32 more.
    std::size_t pad = block - data.size() % block;
    data.insert(data.end(), pad, static_cast<std::uint8_t>(pad));
    Bytes chain(iv.begin(), iv.end());
    Bytes out;
    for (std::size_t at = 0; at < data.size(); at += block) {
        // The chain starts as the vector and afterwards holds the previous cipher block, so it
        // serves as both the input and the output of the cipher.
        for (std::size_t i = 0; i < block; ++i) chain[i] ^= data[at + i];
        chain = cipher.EncryptBlock(chain);
        out.insert(out.end(), chain.begin(), chain.end());
    }
    return out;
}

}  // namespace

TEST(CryptoRijndael, TextbookCipherMatchesFips197) {
    const Bytes plain = Hex("00112233445566778899aabbccddeeff");
    EXPECT_EQ(ToHex(TextbookRijndael(Hex("000102030405060708090a0b0c0d0e0f"), 4).EncryptBlock(plain)),
              "69c4e0d86a7b0430d8cdb78070b4c55a");
    // The 32-byte key also runs the extra substitution in the key expansion, which the 16-byte key
    // above does not reach.
    EXPECT_EQ(ToHex(TextbookRijndael(Hex("000102030405060708090a0b0c0d0e0f1011121314151617"
                                         "18191a1b1c1d1e1f"),
                                     4)
                        .EncryptBlock(plain)),
              "8ea2b7ca516745bfeafc49904b496089");
    // And our AES wrapper agrees with it on a multi-block CBC text.
    const Bytes key(32, 0x5a), iv = Hex("0f0e0d0c0b0a09080706050403020100");
    const Bytes text(45, 0x33);
    EXPECT_EQ(AesCbcEncrypt(key, iv, text), TextbookCbc(key, iv, text, 16));
}

TEST(CryptoRijndael, Block256CbcMatchesTextbookForEveryKeySize) {
    Bytes iv(32);
    for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(0xa0 + i);
    // The block stays at 32 bytes while the key takes 4, 6 or 8 words, so the key and block
    // lengths are varied independently.
    for (std::size_t keyLength : {16u, 24u, 32u}) {
        Bytes key(keyLength);
        for (std::size_t i = 0; i < keyLength; ++i) key[i] = static_cast<std::uint8_t>(i * 7 + 1);
        for (std::size_t n : {0u, 5u, 31u, 32u, 33u, 70u}) {
            Bytes plain(n);
            for (std::size_t i = 0; i < n; ++i) plain[i] = static_cast<std::uint8_t>(i * 13);
            auto cipher = Rijndael256CbcEncrypt(key, iv, plain);
            ASSERT_TRUE(cipher.has_value());
            EXPECT_EQ(cipher->size(), (n / 32 + 1) * 32);
            EXPECT_EQ(*cipher, TextbookCbc(key, iv, plain, 32)) << "key " << keyLength << " length " << n;
            // The textbook class cannot decrypt, so the wrapper's decryption is checked by the
            // round trip on a cipher text already proven equal.
            EXPECT_EQ(Rijndael256CbcDecrypt(key, iv, *cipher), plain);
        }
    }
}

TEST(CryptoRijndael, BadInputsAreReported) {
    const Bytes key(32, 1), iv(32, 2);
    auto cipher = *Rijndael256CbcEncrypt(key, iv, Bytes(10, 3));
    EXPECT_FALSE(Rijndael256CbcDecrypt(key, iv, Bytes{}).has_value());
    // 16 bytes would be a whole AES block but are half a block here.
    EXPECT_FALSE(Rijndael256CbcDecrypt(key, iv, ByteView(cipher).first(16)).has_value());
    // Of the key lengths, 16, 24 and 32 bytes are taken and 20 is refused; the vector must be as
    // long as the block, so 16 bytes fail on the next line.
    EXPECT_FALSE(Rijndael256CbcEncrypt(Bytes(20, 1), iv, Bytes(3, 0)).has_value());
    EXPECT_FALSE(Rijndael256CbcEncrypt(key, Bytes(16, 2), Bytes(3, 0)).has_value());
    // A cipher text whose last block decrypts to a bad pad: run the pad bytes off.
    Bytes plainFull(32, 0x41);
    // 32 bytes of text give 64 of cipher text. Cut to 32, the last block decrypts to bytes of
    // 0x41, which is 65 and too large for a pad count of at most 32.
    auto full = *Rijndael256CbcEncrypt(key, iv, plainFull);
    EXPECT_FALSE(Rijndael256CbcDecrypt(key, iv, ByteView(full).first(32)).has_value());
}

TEST(CryptoRijndael, BlocksWithoutPaddingMatchTextbook) {
    const Bytes key(32, 9), iv(32, 4);
    Bytes plain(64);
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 5 + 3);
    // CBC is a prefix code: the padded text's first two blocks are the unpadded cipher.
    Bytes padded = TextbookCbc(key, iv, plain, 32);
    auto cipher = Rijndael256CbcEncryptBlocks(key, iv, plain);
    ASSERT_TRUE(cipher.has_value());
    // The padded cipher text is 96 bytes, and its last 32 hold the padding block that the unpadded
    // form lacks.
    EXPECT_EQ(*cipher, Bytes(padded.begin(), padded.begin() + 64));
    EXPECT_EQ(Rijndael256CbcDecryptBlocks(key, iv, *cipher), plain);
    // Without padding an empty text is zero whole blocks and valid in itself, unlike the empty
    // input that the padded decryption refuses. Lengths of 31 and 33 are not whole blocks.
    EXPECT_EQ(Rijndael256CbcEncryptBlocks(key, iv, Bytes{}), Bytes{});
    EXPECT_FALSE(Rijndael256CbcEncryptBlocks(key, iv, Bytes(31, 0)).has_value());
    EXPECT_FALSE(Rijndael256CbcDecryptBlocks(key, iv, Bytes(33, 0)).has_value());
}
