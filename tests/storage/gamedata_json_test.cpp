// The whole-save JSON: its exact compact text, the round trip, and what a save from outside
// this device (cloud, server) is put through before it can be stored.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "gamedata_fixture.h"
#include "platform/core/Log.h"

namespace {

// Takes a save out to text with ToSaveJson and back with FromSaveJson, which returns an optional.
// Text that is malformed, of the wrong type or nested too deep gives no value and logs an error.
// Text that parses but holds values out of range is accepted, with those values put right and a
// warning for them. The fixture's stage count sets the limit for the current stage and for the
// length of the best-star string, so tests that depend on it set it first.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The text is compared as a whole, so adding, renaming or moving a field means changing the golden
// string too.
TEST_F(GameDataTest, WholeSaveIsCompactJsonOfThePublicFieldsInDeclarationOrder) {
    GameData d;
    d.BestStars[1] = 3;  // the cache is never written
    d.BestStartData = "32";
    d.MyGold = 250;
    d.MyItemCnt = {1, 2, 3};
    // Quotes in the name must come out escaped, or the text would no longer parse.
    d.DisplayName = "Ana \"K\"";
    // Too large for 32 bits, so a narrowed inventory would show up in the text.
    d.CharacterInventory = 5000000000LL;
    // The compiler joins the raw pieces into one string with nothing between them. Each piece
    // therefore carries its own commas.
    const std::string golden =
        R"({"BestStartData":"32","MyGold":250,"MyStar":0,"MyRewardStar":0,"MyItemCnt":[1,2,3],)"
        R"("CurrentPart":0,"CurrentStage":0,"NowMissionLevel":0,"GamePlayFirst":true,"LoginChk":false,)"
        R"("DisplayName":"Ana \"K\"","AdsFreeChk":false,"AdsFreeDisplayCnt":0,"FreeRewardnowindex":0,)"
        R"("RateRecodeChk":false,"RateRecodeIndex":49,"sharechk":false,"BeforeSuperSale":false,)"
        R"("AcvStageIndex":0,"AcvStarIndex":0,"AcvComboIndex":0,"AcvScoreIndex":0,"MyBestScore":0,)"
        R"("MyBestConsecutiveVictories":0,"isPVPTutorialCompleted":false,"isPVPCharacterUpdated":false,)"
        R"("EquipCharacterIndex":0,"CharacterInventory":5000000000,"WinCount":0,"PVPPlayCount":0,)"
        R"("PVPStemina":5,"Bg_Snd":true,"Effect_Snd":true,"Notification":1,"Packageitem1buychk":false,)"
        R"("Packageitem2buychk":false,"Packageitem3buychk":false,"Packageitem4buychk":false,)"
        R"("Packageitem5buychk":false,"Packageitem6buychk":false,"Packageitem7buychk":false,)"
        R"("Packageitem8buychk":false,"HotTimeDay":0,"HotTimeHour1":false,"HotTimeHour2":false,)"
        R"("HotTimeHour3":false,"ItemTutorial1":false,"ItemTutorial2":false,"ItemTutorial3":false,)"
        R"("isUsedFacebookCoupon":false})";
    EXPECT_EQ(d.ToSaveJson(), golden);

    // An empty name and an empty best-star string are left out.
    const std::string fresh = GameData().ToSaveJson();
    // rfind with position 0 tests the start of the text. BestStartData would be the first member,
    // so a text that opens with MyGold shows that it was left out.
    EXPECT_EQ(fresh.rfind(R"({"MyGold":0,"MyStar":0,)", 0), 0u) << fresh;
    EXPECT_EQ(fresh.find("DisplayName"), std::string::npos);
    EXPECT_EQ(fresh.find("sd_key"), std::string::npos);
}

TEST_F(GameDataTest, WholeSaveReadsBackIntoAnEqualSaveWithAnEmptyCache) {
    // Twenty stages leave room for stage 4 and for four star digits. A smaller limit could clamp
    // them, and the two saves would differ.
    SetStageCount(20);
    GameData d;
    d.BestStartData = "3021";
    // The values set here differ from the defaults, so a member lost on the way would come back as
    // its default and break the equality.
    d.MyGold = 1001;
    d.MyStar = 6;
    d.MyItemCnt = {4, 5, 6};
    d.CurrentStage = 4;
    d.GamePlayFirst = false;
    d.DisplayName = "Ana";
    d.RateRecodeIndex = -1;
    d.CharacterInventory = 0b1010;
    d.Bg_Snd = false;
    d.Notification = 0;
    d.Packageitem6buychk = true;
    d.ItemTutorial2 = true;
    d.isUsedFacebookCoupon = true;
    d.GetBestStarCount(1);  // fills the cache, which stays on this side

    auto back = GameData::FromSaveJson(d.ToSaveJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->BestStars.empty());
    // Cleared so that the comparison is between two saves with empty caches.
    d.BestStars.clear();
    EXPECT_EQ(*back, d);
}

TEST_F(GameDataTest, MembersMissingFromAWholeSaveTakeTheFieldDefaults) {
    // An unknown member is skipped together with its nested content, and a null name counts as
    // missing.
    auto back = GameData::FromSaveJson(R"({"MyGold":7,"Unknown":[1,{"x":2}],"DisplayName":null})");
    ASSERT_TRUE(back.has_value());
    GameData expected;
    expected.MyGold = 7;
    EXPECT_EQ(*back, expected);
    // The expected save takes its defaults from GameData itself, so a changed default would pass
    // the equality above. These lines pin the non-zero defaults, and the three item slots, to
    // literal values.
    EXPECT_TRUE(back->Bg_Snd);
    EXPECT_TRUE(back->Effect_Snd);
    EXPECT_TRUE(back->GamePlayFirst);
    EXPECT_EQ(back->Notification, 1);
    EXPECT_EQ(back->RateRecodeIndex, 49);
    EXPECT_EQ(back->PVPStemina, 5);
    EXPECT_EQ(back->MyItemCnt, (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(GameDataTest, OutsideSaveIsPutRightBeforeUse) {
    // Ten stages: stage 11 becomes 10, and a string of twelve star digits is cut to ten.
    SetStageCount(10);
    struct Case {
        const char* json;
        const char* field;  // named in the warning
        std::function<void(const GameData&)> check;
    };
    // Numbers are clamped to the range from 0 to kMax, so 3000000000 becomes 2147483647 and -5
    // becomes 0. The item list is padded or cut to three entries. In the star string a character
    // that is no digit becomes 0 and a digit above 3 becomes 3, so "3a9 1" turns into "30301".
    const std::vector<Case> cases = {
        {R"({"MyGold":-5})", "MyGold", [](const GameData& d) { EXPECT_EQ(d.MyGold, 0); }},
        {R"({"MyStar":-1,"MyRewardStar":-2})", "MyStar",
         [](const GameData& d) { EXPECT_EQ(d.MyStar + d.MyRewardStar, 0); }},
        {R"({"MyGold":3000000000})", "MyGold", [](const GameData& d) { EXPECT_EQ(d.MyGold, kMax); }},
        {R"({"MyGold":-1e30})", "MyGold", [](const GameData& d) { EXPECT_EQ(d.MyGold, 0); }},
        {R"({"AcvScoreIndex":99999999999999999999})", "AcvScoreIndex",
         [](const GameData& d) { EXPECT_EQ(d.AcvScoreIndex, kMax); }},
        {R"({"MyItemCnt":[1]})", "MyItemCnt",
         [](const GameData& d) { EXPECT_EQ(d.MyItemCnt, (std::vector<std::int32_t>{1, 0, 0})); }},
        {R"({"MyItemCnt":[]})", "MyItemCnt",
         [](const GameData& d) { EXPECT_EQ(d.MyItemCnt, (std::vector<std::int32_t>{0, 0, 0})); }},
        {R"({"MyItemCnt":[1,-2,3,4]})", "MyItemCnt",
         [](const GameData& d) { EXPECT_EQ(d.MyItemCnt, (std::vector<std::int32_t>{1, 0, 3})); }},
        {R"({"MyItemCnt":[4000000000,2,3]})", "MyItemCnt",
         [](const GameData& d) { EXPECT_EQ(d.MyItemCnt, (std::vector<std::int32_t>{kMax, 2, 3})); }},
        {R"({"BestStartData":"3a9 1"})", "best-star string",
         [](const GameData& d) { EXPECT_EQ(d.BestStartData, "30301"); }},
        {R"({"BestStartData":"333333333333"})", "best-star string",
         [](const GameData& d) { EXPECT_EQ(d.BestStartData, "3333333333"); }},
        {R"({"CurrentStage":11})", "CurrentStage", [](const GameData& d) { EXPECT_EQ(d.CurrentStage, 10); }},
        {R"({"CurrentStage":-3})", "CurrentStage", [](const GameData& d) { EXPECT_EQ(d.CurrentStage, 0); }},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that a warning from an earlier case cannot satisfy this
        // one.
        engine::Log::Capture log;
        auto d = GameData::FromSaveJson(c.json);
        ASSERT_TRUE(d.has_value()) << c.json;
        c.check(*d);
        EXPECT_TRUE(log.Contains(c.field, engine::LogLevel::Warning)) << c.json;
    }

    // Values that are fine pass without a word: every stage cleared, the answered rate prompt.
    engine::Log::Capture log;
    // Stage 10 lies exactly on the limit, -1 is a legal value for this index, and a star string
    // shorter than the stage count is no error.
    auto d = GameData::FromSaveJson(R"({"CurrentStage":10,"RateRecodeIndex":-1,"BestStartData":"3210"})");
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->CurrentStage, 10);
    EXPECT_EQ(d->RateRecodeIndex, -1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameDataTest, TextThatIsNoWholeSaveIsRejected) {
    // A wrong type is refused, not converted: text or 1.5 for a whole number, 1 for a flag, a
    // number for a list. The last text lacks its closing brace.
    const char* cases[] = {
        "", "not json", "[1,2]", R"({"MyGold":"lots"})", R"({"MyGold":1.5})", R"({"MyItemCnt":3})",
        R"({"GamePlayFirst":1})", R"({"MyGold":1)",
    };
    for (const char* text : cases) {
        engine::Log::Capture log;
        EXPECT_FALSE(GameData::FromSaveJson(text).has_value()) << text;
        EXPECT_TRUE(log.Contains("Whole save rejected", engine::LogLevel::Error)) << text;
    }
    engine::Log::Capture log;
    // 100000 nested arrays. The reader has to stop at a depth limit, as following them by
    // recursion could use up the stack. A list is no valid name either, so the log line checked
    // below tells which rule refused the text.
    const std::string deep = R"({"DisplayName":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(GameData::FromSaveJson(deep).has_value());
    EXPECT_TRUE(log.Contains("nests deeper than", engine::LogLevel::Error));
}

TEST_F(GameDataTest, RestoredOutsideSaveIsStoredAsPutRight) {
    SetStageCount(10);
    engine::Log::Capture log;
    // The gold becomes 0, the items 2, 0, 0, the stars "33" and the stage 10; the store must
    // receive these values, not the ones in the text.
    auto d = GameData::FromSaveJson(R"({"MyGold":-5,"MyItemCnt":[2],"BestStartData":"39","CurrentStage":50})");
    ASSERT_TRUE(d.has_value());
    d->SaveData_PlayerPrefs(false);
    // The fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem0", -1), 2);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem2", -1), 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 10);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("BestStartData", ""), "33");
    // Saving also spreads the star string over the stage records: its second digit, put right from
    // 9 to 3, becomes the stars of stage 2.
    EXPECT_EQ(d->SSD_GetData(2).BestStartCnt, 3);
}

}  // namespace
