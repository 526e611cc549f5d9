// Localised texts: the column of every language, the English fallback, unknown ids, and the
// choice of the language from the game's own codes and from device language tags.
#include <string>

#include "platform/core/Log.h"
#include "table_fixture.h"

using engine::LogLevel;
using Language = TableDataManager::Language;

namespace {

// Adds a loaded two-row text table to the fresh manager and empty preferences that the base
// fixture gives each test.
class TextTest : public TableTest {
protected:
    void SetUp() override {
        // Must run first: it creates the folder that WriteTable writes into and makes it the
        // resource root that the loader reads from.
        TableTest::SetUp();
        // Row 6 has only Korean and English text. Its other eight cells are empty but their bars
        // are there, so it still counts eleven fields and loads.
        WriteTable("Text",
                   "5|안녕|Hello|こんにちは|哈囉|你好|Hallo|Bonjour|Привет|Hola|مرحبا\n"
                   "6|네|Yes||||||||\n");
        Tables().Load_LocalizingTable();
    }
};

TEST_F(TextTest, EveryLanguageReadsItsOwnColumnAndTheRestEnglish) {
    const struct {
        Language language;
        const char* text;
    } cases[] = {
        {Language::KO, "안녕"},  {Language::EN, "Hello"},   {Language::JA, "こんにちは"}, {Language::ZH_TW, "哈囉"},
        {Language::ZH_CN, "你好"}, {Language::DE, "Hallo"},   {Language::FR, "Bonjour"},   {Language::RU, "Привет"},
        {Language::SP, "Hola"},  {Language::AR, "مرحبا"}, {Language::HI, "Hello"},     {Language::PL, "Hello"},
        {static_cast<Language>(42), "Hello"},
    };
    // The language is set directly, without LocalTextSetting, so only the choice of column is
    // tested. HI, PL and the cast value 42 have no column and get English.
    for (const auto& c : cases) {
        Tables().currentLanguage = c.language;
        EXPECT_EQ(Tables().GetLocalizeText(5), c.text) << static_cast<int>(c.language);
    }
}

// The fallback works for a single cell: row 5 has German text, row 6 does not.
TEST_F(TextTest, EmptyCellShowsTheEnglishText) {
    Tables().currentLanguage = Language::DE;
    EXPECT_EQ(Tables().GetLocalizeText(6), "Yes");
}

// The caller gets a visible placeholder text, and the error names the id that was asked for.
TEST_F(TextTest, UnknownIdGivesNullDataAndAnError) {
    engine::Log::Capture log;
    EXPECT_EQ(Tables().GetLocalizeText(404), "NULL Data");
    EXPECT_TRUE(log.Contains("404 : Localizing Data NULL", LogLevel::Error));
}

// Apart from the empty code, each case starts from a language other than the expected one, so a
// call that changes nothing fails. For Chinese, a script tag outweighs the region: zh_HK gives
// ZH_TW, but zh-Hans-HK gives ZH_CN.
TEST_F(TextTest, LanguageCodesChooseTheLanguageAndStoreIt) {
    const struct {
        const char* code;
        Language start;
        Language expected;
    } cases[] = {
        // the game's own codes
        {"ko", Language::EN, Language::KO},
        {"en", Language::KO, Language::EN},
        {"ja", Language::EN, Language::JA},
        {"zh_TW", Language::EN, Language::ZH_TW},
        {"zh_CN", Language::EN, Language::ZH_CN},
        {"de", Language::EN, Language::DE},
        {"fr", Language::EN, Language::FR},
        {"ru", Language::EN, Language::RU},
        {"sp", Language::EN, Language::SP},
        {"ar", Language::EN, Language::AR},
        {"hi", Language::EN, Language::HI},
        {"pl", Language::EN, Language::PL},
        // device tags
        {"es", Language::EN, Language::SP},
        {"es-MX", Language::EN, Language::SP},
        {"en_US", Language::KO, Language::EN},
        {"EN", Language::KO, Language::EN},
        {"ko-KR", Language::EN, Language::KO},
        {"zh-TW", Language::EN, Language::ZH_TW},
        {"zh_HK", Language::EN, Language::ZH_TW},
        {"zh-Hant", Language::EN, Language::ZH_TW},
        {"zh-Hans-HK", Language::EN, Language::ZH_CN},
        {"zh", Language::EN, Language::ZH_CN},
        {"zh-CN", Language::EN, Language::ZH_CN},
        {"pt-BR", Language::KO, Language::EN},  // no column: English
        {"it", Language::JA, Language::EN},
        {"", Language::JA, Language::JA},       // nothing to go by: unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Clears the value stored by the case before; if nothing is stored this time, the read
        // below returns -1, which matches no expected language.
        SecurityPlayerPrefs::DeleteAll();
        Tables().currentLanguage = c.start;
        Tables().LocalTextSetting(c.code);
        EXPECT_EQ(Tables().currentLanguage, c.expected);
        // The empty code is stored too: the language stays JA, and JA is what the preferences hold
        // afterwards.
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), static_cast<int>(c.expected));
    }
}

// The table is not loaded again between the two calls: a row holds all languages, and the column
// is picked when the text is asked for.
TEST_F(TextTest, ChosenLanguageSwitchesTheTextsAtOnce) {
    Tables().LocalTextSetting("fr");
    EXPECT_EQ(Tables().GetLocalizeText(5), "Bonjour");
    Tables().LocalTextSetting("es-ES");
    EXPECT_EQ(Tables().GetLocalizeText(5), "Hola");
}

}  // namespace
