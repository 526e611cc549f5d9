// Known-answer vectors for every primitive of the crypto layer, plus its failure reports.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/crypto/Crypto.h"

using namespace engine::crypto;

namespace {

// A mistyped vector fails the test at once with its text, and the empty result lets the remaining
// checks run without touching an empty optional.
Bytes Hex(std::string_view hex) {
    auto bytes = FromHex(hex);
    EXPECT_TRUE(bytes.has_value()) << hex;
    return bytes.value_or(Bytes{});
}

// A failed call becomes "<failed>", which no hex string can equal, so it shows up as a readable
// mismatch instead of an access to a missing value.
std::string HexOf(const std::optional<Bytes>& bytes) { return bytes ? ToHex(*bytes) : std::string("<failed>"); }

}  // namespace

TEST(CryptoPbkdf2, Rfc6070Vectors) {
    struct Case {
        // Held as std::string, not as a C string, because one row has zero bytes inside the
        // password and the salt.
        std::string pass, salt;
        int iterations;
        std::size_t length;
        const char* expected;
    };
    // The length column covers both sides of SHA-1's 20-byte digest: 25 bytes need a second
    // derived block cut short, 16 bytes a first block cut short. The explicit counts 9 and 5 keep
    // the text after the embedded zero, where a plain C string would end.
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexOf(Pbkdf2HmacSha1(AsBytes(c.pass), AsBytes(c.salt), c.iterations, c.length)), c.expected)
            << c.pass << " / " << c.iterations;
    }
    // No iterations or no output bytes is a bad request and gives no value, not an empty key.
    EXPECT_FALSE(Pbkdf2HmacSha1(AsBytes("p"), AsBytes("s"), 0, 16).has_value());
    EXPECT_FALSE(Pbkdf2HmacSha1(AsBytes("p"), AsBytes("s"), 1, 0).has_value());
}

TEST(CryptoAes, Sp800_38aCbcVectorsBothKeySizes) {
    const Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    // Four 16-byte blocks, so the chaining from block to block is tested as well as the cipher
    // itself.
    const Bytes plain = Hex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    struct Case {
        const char* key;
        const char* cipher;
    };
    // The key's length selects the variant: 32 hex digits are 16 bytes for AES-128, 64 digits are
    // 32 bytes for AES-256.
    const Case cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
    };
    for (const auto& c : cases) {
        const Bytes key = Hex(c.key);
        auto cipher = AesCbcEncrypt(key, iv, plain);
        ASSERT_TRUE(cipher.has_value());
        // The vectors have no padding; ours adds one whole block of PKCS#7 after them.
        ASSERT_EQ(cipher->size(), plain.size() + 16);
        // Here 64 plain bytes give 80 cipher bytes. In CBC a cipher block depends on the plain
        // text up to its own end, so the padding block at the end leaves the first 64 bytes equal
        // to the vector.
        EXPECT_EQ(ToHex(ByteView(*cipher).first(plain.size())), c.cipher);
        // Decryption gets all 80 bytes, because it looks for the padding in the last block and
        // strips it.
        auto back = AesCbcDecrypt(key, iv, *cipher);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, plain);
    }
}

TEST(CryptoAes, PaddingAndBadInputsAreReported) {
    const Bytes key(32, 7);
    const Bytes iv(16, 9);
    // Lengths on both sides of a block edge. Padding is added even when the text already fills its
    // blocks, so 15 bytes give 16, while 16 bytes give 32 and an empty text gives 16.
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 31u}) {
        Bytes plain(n, 0x41);
        auto cipher = AesCbcEncrypt(key, iv, plain);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(cipher->size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(AesCbcDecrypt(key, iv, *cipher), plain);
    }
    auto cipher = *AesCbcEncrypt(key, iv, AsBytes("some text"));
    // Encryption yields at least one block, so an empty cipher text cannot be genuine; the 15
    // bytes below are not a whole number of blocks.
    EXPECT_FALSE(AesCbcDecrypt(key, iv, Bytes{}).has_value());
    EXPECT_FALSE(AesCbcDecrypt(key, iv, ByteView(cipher).first(15)).has_value());
    Bytes wrongKey = key;
    wrongKey[0] ^= 1;
    // A wrong key leaves garbage padding (one chance in a few hundred of a valid pad byte).
    auto garbled = AesCbcDecrypt(wrongKey, iv, cipher);
    // Padding says nothing certain about the key, so either outcome passes: a reported failure or
    // a text that differs from the original.
    EXPECT_TRUE(!garbled || *garbled != Bytes(AsBytes("some text").begin(), AsBytes("some text").end()));
    EXPECT_FALSE(AesCbcEncrypt(Bytes(24, 1), iv, AsBytes("x")).has_value());  // only 128 and 256 bits
    EXPECT_FALSE(AesCbcEncrypt(key, Bytes(8, 1), AsBytes("x")).has_value());
}

TEST(CryptoDigest, Md5Rfc1321Sha256AndHmacRfc4231) {
    const std::pair<const char*, const char*> md5[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // Md5Hex hands back hex text directly, so it needs no HexOf; a failed digest still ends as a
    // mismatch, not as a crash.
    for (const auto& [text, hex] : md5) EXPECT_EQ(Md5Hex(AsBytes(text)).value_or(""), hex) << text;

    EXPECT_EQ(HexOf(Sha256(AsBytes(""))), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(HexOf(Sha256(AsBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    struct Hmac {
        Bytes key, data;
        const char* expected;
    };
    const std::string big = "Test Using Larger Than Block-Size Key - Hash Key First";
    // The key lengths matter: HMAC fills a key shorter than SHA-256's 64-byte block with zeros, as
    // with the 4-byte one, and hashes a longer one first, as with the 131-byte one.
    const Hmac hmac[] = {
        {Bytes(20, 0x0b), Bytes(AsBytes("Hi There").begin(), AsBytes("Hi There").end()),
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {Hex("4a656665"), Hex("7768617420646f2079612077616e7420666f72206e6f7468696e673f"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {Bytes(20, 0xaa), Bytes(50, 0xdd), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {Bytes(131, 0xaa), Bytes(AsBytes(big).begin(), AsBytes(big).end()),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& h : hmac) EXPECT_EQ(HexOf(HmacSha256(h.key, h.data)), h.expected);
}

TEST(CryptoBase64, Rfc4648VectorsAndStrictDecoding) {
    // The lengths run through the three endings: one leftover byte gives two characters and "==",
    // two give three and "=", and a full group of three needs no padding.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
        auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(ToText(*decoded), plain);
    }
    Bytes all(256);
    // Each byte value occurs once, including zero and those above 127. As 256 = 3 * 85 + 1, the
    // text also ends in a padded group.
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
    // These two bytes reach the end of the alphabet: the bits split into 62, 63 and 60, which are
    // "+", "/" and "8" in the standard alphabet.
    EXPECT_EQ(Base64Encode(Hex("fbff")), "+/8=");

    // Rejecting unused bits leaves one valid spelling per byte string. "Zg==" is the letter f;
    // "Zh==" differs only in the low bits that decoding drops, so a lenient decoder would give the
    // same f.
    const char* bad[] = {
        "Zg=",       // length not a multiple of four
        "Zg",        // padding missing
        "Zm9v\n",    // line break
        "Zm 9v",     // blank
        "Zm9-",      // URL-safe alphabet
        "Z===",      // too much padding
        "=Zm9",      // padding at the start
        "Zg==Zm9v",  // padding in the middle
        "Zh==",      // unused bits not zero
        "Zm9=",      // unused bits not zero
        "Zm9v\xc3\xa9",
    };
    for (const char* text : bad) EXPECT_FALSE(Base64Decode(text).has_value()) << text;
}

TEST(CryptoMisc, RandomConstantTimeAndHex) {
    auto a = RandomBytes(32);
    auto b = RandomBytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    // Two honest draws of 32 bytes agree with a chance of 1 in 2^256, so equal results mean a
    // source that repeats itself.
    EXPECT_NE(*a, *b);
    EXPECT_TRUE(RandomBytes(0).has_value());

    EXPECT_TRUE(ConstantTimeEquals(AsBytes("same"), AsBytes("same")));
    // The difference sits in the last byte, so a comparison that stops short misses it. These
    // checks cover the answers, not the time taken.
    EXPECT_FALSE(ConstantTimeEquals(AsBytes("same"), AsBytes("samE")));
    EXPECT_FALSE(ConstantTimeEquals(AsBytes("same"), AsBytes("sam")));
    EXPECT_TRUE(ConstantTimeEquals(AsBytes(""), AsBytes("")));

    // Upper-case digits are accepted on reading, and lower case is what comes out.
    EXPECT_EQ(ToHex(Hex("00ff10Ab")), "00ff10ab");
    // Three digits do not make whole bytes; the next line has the right length but no hex digits.
    EXPECT_FALSE(FromHex("abc").has_value());
    EXPECT_FALSE(FromHex("zz").has_value());
}
