// The secure preference store: typed round trips and text forms, tampered entries reading
// as the default, hidden key names, and the settings it is keyed by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/crypto/Crypto.h"
#include "platform/store/FilePrefStore.h"
#include "platform/store/PlayerPrefs.h"
#include "storage/SecurityPlayerPrefs.h"

using Prefs = SecurityPlayerPrefs;
namespace crypto = engine::crypto;

namespace {

// Exercises SecurityPlayerPrefs from both sides: typed calls above, and the raw entries below
// through engine::PlayerPrefs::Store(). A value is stored as enciphered text with its hash
// appended, under a hashed key name, so tests that damage an entry work on the raw text. The
// crypto settings are held in statics once read; a test that changes a setting therefore calls
// Prefs::ResetStatics() before the next Prefs call, and TearDown resets the settings first and the
// statics second. Each test has its own m_Store, so entry counts start at zero.
class SecurePrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::ResetStatics(); }
    void TearDown() override {
        engine::Settings::Reset();
        Prefs::ResetStatics();
    }

    engine::ScopedPrefStore m_Store;
};

// The raw (enciphered) text the platform store holds for the one secure entry written.
std::string OnlyRawValue() {
    // The stored key is a hash, so the entry is found by being the sole one and not by its name.
    auto keys = engine::PlayerPrefs::Store().Keys();
    EXPECT_EQ(keys.size(), 1u);
    // EXPECT_EQ does not stop the function, so the empty list is handled here; front() on an empty
    // vector is undefined.
    return keys.empty() ? "" : engine::PlayerPrefs::Store().GetString(keys.front());
}
// Puts raw text under the existing hashed key without enciphering it, so the next Prefs read meets
// exactly these characters. ASSERT_EQ needs a void function and leaves just this helper, not the
// calling test.
void ReplaceOnlyRawValue(const std::string& raw) {
    auto keys = engine::PlayerPrefs::Store().Keys();
    ASSERT_EQ(keys.size(), 1u);
    engine::PlayerPrefs::Store().SetString(keys.front(), raw);
}

}  // namespace

TEST_F(SecurePrefsTest, TypedValuesRoundTripInTheirTextForms) {
    Prefs::SetBool("b1", true);
    Prefs::SetBool("b0", false);
    // The minimum has no positive counterpart in its type, so a parser that reads the digits first
    // and negates afterwards would overflow on it.
    Prefs::SetInt("i", std::numeric_limits<std::int32_t>::min());
    Prefs::SetInt("imax", std::numeric_limits<std::int32_t>::max());
    Prefs::SetLong("l", std::numeric_limits<std::int64_t>::min());
    Prefs::SetLong("lmax", std::numeric_limits<std::int64_t>::max());
    Prefs::SetFloat("f", -2.5f);
    // 0.1f has no exact binary form; the exact comparison below holds because the text form keeps
    // enough digits to give the same float back.
    Prefs::SetFloat("tenth", 0.1f);
    // Multi-byte characters, quotes, a pipe and commas must come back byte for byte, so the store
    // may treat none of them as a separator.
    const std::string utf8 = "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4, \"quoted\" | 1,2,3";
    const std::string longText(1000, 'z');
    Prefs::SetString("s", utf8);
    Prefs::SetString("long", longText);

    EXPECT_TRUE(Prefs::GetBool("b1", false));
    EXPECT_FALSE(Prefs::GetBool("b0", true));
    EXPECT_EQ(Prefs::GetInt("i", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Prefs::GetInt("imax", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Prefs::GetLong("l", 0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Prefs::GetLong("lmax", 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Prefs::GetFloat("f", 0), -2.5f);
    EXPECT_EQ(Prefs::GetFloat("tenth", 0), 0.1f);
    EXPECT_EQ(Prefs::GetString("s", ""), utf8);
    EXPECT_EQ(Prefs::GetString("long", ""), longText);

    // The text forms under the typed operations.
    EXPECT_EQ(Prefs::GetSecurityValue("b1"), "True");
    EXPECT_EQ(Prefs::GetSecurityValue("b0"), "False");
    EXPECT_EQ(Prefs::GetSecurityValue("i"), "-2147483648");
    EXPECT_EQ(Prefs::GetSecurityValue("f"), "-2.5");

    // A value of another type, or an empty text, gives the caller's default.
    EXPECT_EQ(Prefs::GetInt("b1", 7), 7);
    // The stored 9223372036854775807 does not fit 32 bits. The default 7 must come back, not a
    // truncated value, which would be -1.
    EXPECT_EQ(Prefs::GetInt("lmax", 7), 7);
    EXPECT_TRUE(Prefs::GetBool("s", true));
    Prefs::SetString("empty", "");
    EXPECT_EQ(Prefs::GetString("empty", "def"), "def");
    EXPECT_EQ(Prefs::GetString("never set", "def"), "def");
}

TEST_F(SecurePrefsTest, ParsingOfStoredTexts) {
    struct Row {
        const char* text;
        bool asBool;   // default true
        int asInt;     // default -99
        long long asLong;
    };
    // Outer white space and letter case do not matter and one leading sign is accepted. A text is
    // taken whole or not at all: 12abc gives -99, not 12. 2147483648 is one above the int maximum,
    // so it fails as int and still reads as long.
    const Row rows[] = {
        {"True", true, -99, -99},      {"false", false, -99, -99},   {" TRUE ", true, -99, -99},
        {"FaLsE\t", false, -99, -99},  {"yes", true, -99, -99},      {" 42 ", true, 42, 42},
        {"+42", true, 42, 42},         {"-0", true, 0, 0},           {"4.2", true, -99, -99},
        {"2147483648", true, -99, 2147483648LL}, {"12abc", true, -99, -99}, {"+-1", true, -99, -99},
    };
    for (const Row& row : rows) {
        Prefs::SetString("k", row.text);
        // The default is true, so a true row does not tell a parsed True from a fallback; the
        // false rows are the ones that prove parsing.
        EXPECT_EQ(Prefs::GetBool("k", true), row.asBool) << row.text;
        EXPECT_EQ(Prefs::GetInt("k", -99), row.asInt) << row.text;
        EXPECT_EQ(Prefs::GetLong("k", -99), row.asLong) << row.text;
    }
}

TEST_F(SecurePrefsTest, TamperedEntriesReadAsTheDefault) {
    Prefs::SetString("name", "Player One");
    const std::string good = OnlyRawValue();
    // Pins the layout under the cipher: the value with its hash directly behind it and no
    // separator. The damaged texts below are built from this layout.
    ASSERT_EQ(Prefs::Decrypt(good), "Player One" + Prefs::MakeHash("Player One"));

    // Every single changed character.
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string bad = good;
        // The new character is itself in the Base64 alphabet, so the loop tests more than illegal
        // characters. An A becomes B, since writing A over A would leave the entry intact.
        bad[i] = (bad[i] == 'A') ? 'B' : 'A';
        ReplaceOnlyRawValue(bad);
        EXPECT_EQ(Prefs::GetString("name", "def"), "def") << "changed at " << i;
    }

    // The optional is dereferenced unchecked because good was written by the store and deciphered
    // by the assertion above. The cases below cut their pieces from these raw cipher bytes.
    auto raw = *crypto::Base64Decode(good);
    // The texts fail at different depths: Base64 decoding, whole cipher blocks, room for the hash,
    // and the hash comparison. If good has no = sign, the padding case drops its last character
    // instead, so the text is damaged either way.
    const std::pair<const char*, std::string> cases[] = {
        {"text shorter than the hash", Prefs::Encrypt("short" + Prefs::MakeHash("x").substr(0, 20))},
        {"not Base64", "this is not base64!!"},
        {"Base64 padding removed", good.substr(0, good.find('=') == std::string::npos ? good.size() - 1 : good.find('='))},
        {"cipher text cut to one block", crypto::Base64Encode(crypto::ByteView(raw).first(16))},
        {"cipher text not whole blocks", crypto::Base64Encode(crypto::ByteView(raw).first(raw.size() - 3))},
        {"wrong hash", Prefs::Encrypt("Player One" + Prefs::MakeHash("Player Two"))},
        {"hash only", Prefs::Encrypt(Prefs::MakeHash(""))},
        {"plain text", "Player One"},
    };
    for (const auto& [name, text] : cases) {
        ReplaceOnlyRawValue(text);
        EXPECT_EQ(Prefs::GetString("name", "def"), "def") << name;
        EXPECT_EQ(Prefs::GetInt("name", 3), 3) << name;
    }
    ReplaceOnlyRawValue(Prefs::Encrypt("" + Prefs::MakeHash("")));
    EXPECT_EQ(Prefs::GetString("name", "def"), "def");
    // The intact text reads again, so the defaults above came from the damaged texts and the
    // failed reads left the entry's key in place.
    ReplaceOnlyRawValue(good);
    EXPECT_EQ(Prefs::GetString("name", "def"), "Player One");
}

TEST_F(SecurePrefsTest, WrongPassPhrasesGiveDefaults) {
    Prefs::SetInt("gold", 500);
    ASSERT_EQ(Prefs::GetInt("gold", 0), 500);

    // This phrase has 38 characters like the shipped one, so the length plays no part in the
    // outcome.
    engine::Settings::Set("crypto.prefs_value_pass", "another value pass phrase of 38 chars.");
    Prefs::ResetStatics();
    EXPECT_EQ(Prefs::GetInt("gold", -1), -1);  // same stored key, other cipher key

    // The value phrase goes back first, so the key phrase is the one setting that differs in this
    // half.
    engine::Settings::Reset();
    engine::Settings::Set("crypto.prefs_key_pass", "anotherkeypassphrase0123456789");
    Prefs::ResetStatics();
    EXPECT_FALSE(Prefs::HasKey("gold"));  // other key hash
    EXPECT_EQ(Prefs::GetInt("gold", -1), -1);

    engine::Settings::Reset();
    Prefs::ResetStatics();
    // With the shipped phrases the old entry reads again: the failed lookups neither deleted nor
    // overwrote it.
    EXPECT_EQ(Prefs::GetInt("gold", 0), 500);
}

TEST_F(SecurePrefsTest, MissingSettingsStoreNothing) {
    engine::Settings::Set("crypto.prefs_value_pass", "");
    Prefs::ResetStatics();
    engine::Log::Capture capture;
    Prefs::SetString("name", "Player One");
    EXPECT_EQ(engine::PlayerPrefs::Store().Count(), 0u);  // never in the clear
    EXPECT_EQ(Prefs::GetString("name", "def"), "def");
    EXPECT_TRUE(capture.Contains("crypto settings are missing", engine::LogLevel::Error));

    // Restores the value phrase so that the short salt alone stops the write.
    engine::Settings::Reset();
    engine::Settings::Set("crypto.salt", "00112233");  // 4 bytes
    Prefs::ResetStatics();
    Prefs::SetString("name", "Player One");
    EXPECT_EQ(engine::PlayerPrefs::Store().Count(), 0u);
}

TEST_F(SecurePrefsTest, KeysAreCaseSensitiveAndDeletesWork) {
    Prefs::SetInt("MyGold", 1);
    Prefs::SetInt("mygold", 2);
    Prefs::SetInt("MYGOLD", 3);
    EXPECT_EQ(Prefs::GetInt("MyGold", 0), 1);
    EXPECT_EQ(Prefs::GetInt("mygold", 0), 2);
    EXPECT_EQ(Prefs::GetInt("MYGOLD", 0), 3);
    // The stored names are hashes of the key, so a key folded to one case before hashing would
    // leave one entry here instead of three.
    EXPECT_EQ(engine::PlayerPrefs::Store().Count(), 3u);

    Prefs::DeleteKey("mygold");
    EXPECT_FALSE(Prefs::HasKey("mygold"));
    EXPECT_TRUE(Prefs::HasKey("MyGold"));

    engine::PlayerPrefs::Store().SetString("plain", "value");  // a plain entry goes too
    Prefs::SetBool("flag", true);
    Prefs::DeleteAll();
    EXPECT_EQ(engine::PlayerPrefs::Store().Count(), 0u);
    EXPECT_EQ(Prefs::GetInt("MyGold", -1), -1);
    // A leftover flag would read true and pass the first half; the second half, read with the
    // default false, shows that it is gone.
    EXPECT_TRUE(Prefs::GetBool("flag", true) && !Prefs::GetBool("flag", false));
    EXPECT_EQ(Prefs::GetString("MYGOLD", "d"), "d");
}

TEST_F(SecurePrefsTest, StoreFileHoldsNoPlainKeyOrValue) {
    // mkdtemp writes the final folder name over the XXXXXX, so the string must be modifiable.
    std::string pattern = (std::filesystem::temp_directory_path() / "secure_prefs_XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    {
        // The shared pointer is kept beside the scope so that the raw key names can be listed from
        // the file store below.
        auto file = std::make_shared<engine::FilePrefStore>(dir / "prefs.dat");
        engine::ScopedPrefStore scope(file);
        Prefs::SetString("CurrenLanguage", "English");
        Prefs::SetLong("MyGold", 1234567);
        Prefs::SetBool("GamePalyFirst", true);

        // No Save call comes before this, so the values must already have reached the disk when
        // they were set.
        std::ifstream in(dir / "prefs.dat", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        for (const char* plain : {"CurrenLanguage", "English", "MyGold", "1234567", "GamePalyFirst", "True"}) {
            EXPECT_EQ(text.find(plain), std::string::npos) << plain;
        }
        for (const auto& key : file->Keys()) {
            // A key name is a hash written as 32 lowercase hex digits, whatever the length of the
            // original key.
            EXPECT_EQ(key.size(), 32u);
            EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); }));
        }
        // Read back by a fresh store on the same file, as after a restart.
        engine::ScopedPrefStore restarted(std::make_shared<engine::FilePrefStore>(dir / "prefs.dat"));
        EXPECT_EQ(Prefs::GetString("CurrenLanguage", ""), "English");
        EXPECT_EQ(Prefs::GetLong("MyGold", 0), 1234567);
    }
    // Runs after the inner block has closed, so both stores are gone before their folder is
    // deleted.
    std::filesystem::remove_all(dir);
}

TEST_F(SecurePrefsTest, ShippedSettingsHaveTheirLengths) {
    // The cast to unsigned char matters: isdigit and its relatives are undefined for a negative
    // char.
    auto all = [](const std::string& s, const std::function<bool(unsigned char)>& ok) {
        return std::all_of(s.begin(), s.end(), [&](char c) { return ok(static_cast<unsigned char>(c)); });
    };
    const std::string a = engine::Settings::Get("crypto.prefs_key_pass");
    const std::string b = engine::Settings::Get("crypto.prefs_value_pass");
    EXPECT_EQ(a.size(), 30u);
    EXPECT_TRUE(all(a, [](unsigned char c) { return std::isdigit(c) || std::islower(c); }));
    EXPECT_EQ(b.size(), 38u);
    EXPECT_TRUE(all(b, [](unsigned char c) { return std::isalnum(c) != 0; }));
    EXPECT_TRUE(Prefs::SharedSalt().has_value());
    std::string stage;
    // The stage phrase is kept in four settings, and the length is checked on the joined text.
    for (int i = 0; i < 4; ++i) stage += engine::Settings::Get("crypto.stage_pass_" + std::to_string(i));
    EXPECT_EQ(stage.size(), 20u);
}
