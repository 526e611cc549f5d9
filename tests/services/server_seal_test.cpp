// The sealed payload of the server calls: sizes and padding, tamper detection, fixed vectors
// computed apart from this code (a separate Rijndael, Python's hashlib and hmac), and a round
// trip both ways with the test server's own implementation of the seal.
#include <gtest/gtest.h>

#include <string>

#include "net/ServerSeal.h"
#include "platform/crypto/Crypto.h"
#include "services/VorCrypt.h"
#include "services/VorPelloqRest.h"

using VorUtil::VorCrypt;
using namespace engine::crypto;

namespace {

const std::string kPass = "Qx!7mRw#Lp";

Bytes Decoded(const std::string& payload) { return Base64Decode(payload).value_or(Bytes{}); }

// The payload with one byte changed at `at` (counted from the start of C).
std::string Flipped(const std::string& payload, std::size_t at) {
    Bytes bytes = Decoded(payload);
    bytes.at(at) ^= 0x01;
    return Base64Encode(bytes);
}

Bytes CountingIv() {
    Bytes iv(32);
    for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(i);
    return iv;
}

}  // namespace

TEST(ServerSeal, SizesAndZeroPadding) {
    std::string sealed = VorCrypt::AESEncrypt256("{}", kPass, 32);
    EXPECT_EQ(sealed.size(), 128u);
    EXPECT_EQ(Decoded(sealed).size(), 96u);
    EXPECT_EQ(VorCrypt::AESDecrypt256(sealed, kPass, 32), "{}" + std::string(30, '\0'));

    const std::string whole(32, 'w');  // a whole block gets no padding
    sealed = VorCrypt::AESEncrypt256(whole, kPass, 32);
    EXPECT_EQ(Decoded(sealed).size(), 96u);
    EXPECT_EQ(VorCrypt::AESDecrypt256(sealed, kPass, 32), whole);

    sealed = VorCrypt::AESEncrypt256("", kPass, 32);  // no cipher text at all
    EXPECT_EQ(Decoded(sealed).size(), 64u);
    auto opened = VorCrypt::Open(sealed, kPass, 32);
    EXPECT_EQ(opened.result, VorCrypt::OpenResult::Opened);
    EXPECT_EQ(opened.text, "");

    EXPECT_EQ(VorCrypt::AESEncrypt256("{}", kPass, 16), "") << "the block is 32 bytes";
}

TEST(ServerSeal, FreshVectorEachTime) {
    std::string a = VorCrypt::AESEncrypt256("{\"page\":1}", kPass, 32);
    std::string b = VorCrypt::AESEncrypt256("{\"page\":1}", kPass, 32);
    EXPECT_NE(a, b);
    EXPECT_EQ(VorCrypt::AESDecrypt256(a, kPass, 32), VorCrypt::AESDecrypt256(b, kPass, 32));
}

TEST(ServerSeal, TamperingWithCipherTextOrTagIsDetected) {
    const std::string text(40, 'j');  // two blocks
    std::string sealed = VorCrypt::AESEncrypt256(text, kPass, 32);
    // C is bytes 0-63, the vector 64-95, the tag 96-127.
    for (std::size_t at : {0u, 40u, 63u, 96u, 127u}) {
        auto opened = VorCrypt::Open(Flipped(sealed, at), kPass, 32);
        EXPECT_EQ(opened.result, VorCrypt::OpenResult::BadTag) << at;
        EXPECT_EQ(VorCrypt::AESDecrypt256(Flipped(sealed, at), kPass, 32), "") << at;
    }
    // The vector is not covered: a changed byte garbles the first block only.
    std::string opened = VorCrypt::AESDecrypt256(Flipped(sealed, 64), kPass, 32);
    ASSERT_EQ(opened.size(), 64u);
    EXPECT_NE(opened.substr(0, 32), text.substr(0, 32));
    EXPECT_EQ(opened.substr(32, 8), text.substr(32, 8));
    // A different pass phrase is a bad tag too.
    EXPECT_EQ(VorCrypt::Open(sealed, "another pass", 32).result, VorCrypt::OpenResult::BadTag);
}

TEST(ServerSeal, UnreadablePayloadsAreBadFormat) {
    const std::string cases[] = {
        "",
        "this is not base64!",
        Base64Encode(Bytes(63, 1)),       // shorter than vector and tag
        Base64Encode(Bytes(64 + 5, 1)),   // a cipher text of part of a block
        Base64Encode(Bytes(64, 1)) + "=",  // not a whole Base64 text
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(VorCrypt::Open(text, kPass, 32).result, VorCrypt::OpenResult::BadFormat) << text;
        EXPECT_EQ(VorCrypt::AESDecrypt256(text, kPass, 32), "") << text;
    }
}

TEST(ServerSeal, FixedVectors) {
    struct Vector {
        std::string plain, cipherHex, tagHex, payload;
    };
    const Vector vectors[] = {
        {"{}", "2edc4838cacb9596fbcf3d6c0961d7fcc488947872dc54ce29962ee2e7e68974",
         "57d3b4dbf7806c70382f674e910057ab171d8574557b838ab6b8a9c6940d1be6",
         "LtxIOMrLlZb7zz1sCWHX/MSIlHhy3FTOKZYu4ufmiXQAAQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eH1fTtNv3gGxwOC9nTpEAV6sXHYV0"
         "VXuDira4qcaUDRvm"},
        {R"({"userId":"device-1","listCount":10,"page":1})",
         "e8186aaab0736cfdaed7c16e7e7f925825be24094dc9a9056e503b3f7a7236bef986d8187938944ead87c58d24bbebbc3e6543d3170c0654"
         "635be19abaeebd5c",
         "c9e7dba096e7111c2f001dc9b313c3acc57ba62ddc101fa5ffcdc50ca000341d",
         "6BhqqrBzbP2u18Fufn+SWCW+JAlNyakFblA7P3pyNr75htgYeTiUTq2HxY0ku+u8PmVD0xcMBlRjW+Gauu69XAABAgMEBQYHCAkKCwwNDg8QERIT"
         "FBUWFxgZGhscHR4fyefboJbnERwvAB3JsxPDrMV7pi3cEB+l/83FDKAANB0="},
    };
    for (const Vector& v : vectors) {
        std::string sealed = VorCrypt::Seal(v.plain, kPass, CountingIv());
        EXPECT_EQ(sealed, v.payload) << v.plain;
        Bytes bytes = Decoded(sealed);
        ASSERT_GE(bytes.size(), 64u);
        EXPECT_EQ(ToHex(ByteView(bytes).first(bytes.size() - 64)), v.cipherHex);
        EXPECT_EQ(ToHex(ByteView(bytes).last(32)), v.tagHex);
        EXPECT_EQ(ToHex(VorCrypt::GenerateNewHMAC(kPass, ByteView(bytes).first(bytes.size() - 64))), v.tagHex);
    }
}

TEST(ServerSeal, RoundTripWithTheServersOwnSeal) {
    const std::string texts[] = {"{}", std::string(32, 'a'), R"({"coupon":"한글 쿠폰","userId":"x"})", std::string(1000, 'q')};
    for (const std::string& text : texts) {
        EXPECT_EQ(nettest::ServerSeal::Open(VorCrypt::AESEncrypt256(text, kPass, 32), kPass), text);
        std::string opened = VorCrypt::AESDecrypt256(nettest::ServerSeal::Seal(text, kPass), kPass, 32);
        EXPECT_EQ(opened.substr(0, text.size()), text);
        EXPECT_EQ(opened.size() % 32, 0u);
        EXPECT_EQ(opened.find_first_not_of('\0', text.size()), std::string::npos) << "only zero padding follows";
    }
}

TEST(ServerSeal, FormBodyAndUtf16Length) {
    struct Case {
        std::string text;
        std::size_t units;
    };
    const Case cases[] = {
        {"", 0},
        {"{\"a\":1}", 7},
        {"\xc3\xa9\xe2\x82\xac\xea\xb0\x80", 3},  // two- and three-byte characters: one unit each
        {"\xf0\x9f\x98\x80", 2},                  // outside the basic plane: a surrogate pair
        {"a\xff" "b", 3},                          // a stray byte counts as one
        {"\xe2\x82", 2},                           // so does a cut-off character
    };
    for (const Case& c : cases) EXPECT_EQ(VorPelloqRest::Utf16Length(c.text), c.units) << c.text;
    EXPECT_EQ(VorPelloqRest::FormBody("pimbaloo", "getMailList", "ab+/cd==", "{\"\xc3\xa9\":1}"),
              "serviceName=pimbaloo&function=getMailList&data=ab+/cd==&length=7");
}
