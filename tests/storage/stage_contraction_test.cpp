// The stage contraction: what the writer shortens, that the reader gives back the exact
// pretty text, and the golden file of one small full stage.
#include <gtest/gtest.h>

#include <functional>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "stage_test_util.h"
#include "storage/DataManager.h"

using engine::json::ToJson;
using stagetest::StageFilesTest;

namespace {

// A conveyer segment's settings as the level editor writes them into addData.
struct BeltInfo {
    ConveyerBeltType Type = ConveyerBeltType::Start;
    ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;
    ConveyerBeltDir Dir_Out = ConveyerBeltDir::Left;
    // The spelling is part of the format: the contraction turns the name WaropIndex into wi, so a
    // renamed member would no longer be shortened to the key that the conveyer case expects.
    std::int32_t WaropIndex = 0;
    // The order of the fields is the order they are written in, and the conveyer case compares one
    // continuous text with T, DI, DO and wi in that sequence.
    static constexpr auto JsonFields() {
        return std::make_tuple(ENGINE_JSON_FIELD(BeltInfo, Type), ENGINE_JSON_FIELD(BeltInfo, Dir_In),
                               ENGINE_JSON_FIELD(BeltInfo, Dir_Out), ENGINE_JSON_FIELD(BeltInfo, WaropIndex));
    }
};

// One row of the table: change edits a stage whose cells all hold a single Default_Full layer, and
// the two lists are then searched for as plain substrings of its contracted text. A text in absent
// therefore has to be missing from the whole file, not just from the edited cell.
struct RoundTrip {
    const char* name;
    std::function<void(Stage&)> change;
    std::vector<std::string> contracted;  // texts the contracted file holds
    std::vector<std::string> absent = {};  // texts it must not hold
};

}  // namespace

// Each case goes from stage to pretty text to contracted text and back. The substring lists pin
// the short form itself, which a round trip alone would not: a writer that shortened nothing would
// still read back correctly.
TEST(StageContraction, RoundTripTable) {
    const RoundTrip cases[] = {
        {"hole entry becomes !",
         [](Stage& s) { s.panels[0].listinfo = {{PanelType::Default_Empty, -1, 0, ""}}; },
         {"*4\"i\": *5[\"!\"*5]"},
         {"39P"}},
        {"hole entry with another defence is kept whole",
         [](Stage& s) { s.panels[0].listinfo = {{PanelType::Default_Empty, 2, 0, ""}}; },
         {"*7\"p\": \"39P\",*7\"d\": 2,*7\"v\": 0*6}"},
         {"\"!\""}},
        {"conveyer addData",
         [](Stage& s) {
             // The belt's JSON is a string inside the stage's JSON, so its quotes arrive escaped.
             // The contraction drops those backslashes along with the names: \"Type\": \"Start\"
             // becomes "T": "0E". The line breaks inside it stay as the escapes \r\n\t and do not
             // become marks.
             const std::string start = ToJson(BeltInfo{ConveyerBeltType::Start, ConveyerBeltDir::Left, ConveyerBeltDir::Top, 12});
             const std::string mid = ToJson(BeltInfo{ConveyerBeltType::Mid, ConveyerBeltDir::Bottom, ConveyerBeltDir::Right, 12});
             const std::string end = ToJson(BeltInfo{ConveyerBeltType::End, ConveyerBeltDir::Right, ConveyerBeltDir::Bottom, 12});
             s.panels[12].listinfo = {{PanelType::Default_Full, -1, 0, ""}, {PanelType::ConveyerBelt, 1, 0, start}};
             s.panels[13].listinfo = {{PanelType::ConveyerBelt, 1, 0, mid}};
             s.panels[14].listinfo = {{PanelType::ConveyerBelt, 1, 0, end}};
         },
         {"\"ad\": \"{\\r\\n\\t\"T\": \"0E\",\\r\\n\\t\"DI\": \"0B\",\\r\\n\\t\"DO\": \"1B\",\\r\\n\\t\"wi\": 12\\r\\n}\"",
          "\"T\": \"1E\",\\r\\n\\t\"DI\": \"3B\",\\r\\n\\t\"DO\": \"2B\"", "\"T\": \"2E\"", "\"p\": \"20P\""},
         {"WaropIndex", "Bottom", "Mid", "\\\"", "\"AI\"", "\"BO\"", "\"M\""}},
        {"gravity stage with row flags",
         [](Stage& s) {
             // CreateGravity comes before the indexed writes below, which need DropDirs to hold a
             // list for each cell they touch.
             s.isUseGravity = true;
             s.CreateGravity();
             // A cell may hold several directions, so its list nests one level deeper, with
             // brackets at three tabs and names at four. Drop directions have no number tokens: D,
             // L, List and U stay as they are.
             s.DropDirs[9] = {DROP_DIR::D, DROP_DIR::L};
             s.DropDirs[10] = {DROP_DIR::R};
             s.DropDirs[76] = {DROP_DIR::List, DROP_DIR::U};
             s.KeySpawnLine[3] = true;
             (*s.KeySpawnLineY)[3] = false;
             s.TimeBombSpawnLine[8] = true;
             (*s.TimeBombSpawnLineY)[0] = false;
         },
         {"*\"isug\": \"t\",", "*\"ksl\": *2[", "*\"kslY\": *2[", "*\"tbs;\": *2[", "*\"tbsY\": *2[",
          "*3[*4\"D\",*4\"L\"*3]", "*4\"List\",*4\"U\""},
         {"true", "false"}},
        {"rows left out when none",
         [](Stage& s) {
             // An empty optional is left out of the file altogether, so neither dfsY nor kslY may
             // appear, while the untouched food rows still give fslY.
             s.defaultSpawnLineY.reset();
             s.KeySpawnLineY.reset();
         },
         {"\"fslY\""},
         {"\"dfsY\"", "\"kslY\""}},
        {"colour None is 0I, Donut is 9I",
         [](Stage& s) {
             // Names are replaced as text, without regard to the member they belong to. None is
             // also an ItemType name, so a colour of None gets the item token 0I, while RED, a
             // colour name only, gets 1C. Reading restores the word None, which the colour field
             // then parses as its own value.
             s.colors[0] = ColorType::None;
             s.colors[1] = ColorType::Rnd;
             s.colors[2] = ColorType::RED;
             s.items[0] = ItemType::None;
             s.items[1] = ItemType::CondItem_Last;
             // The same sharing shows in goals: the kind Donut takes the item token 9I, and Wafer,
             // both a goal type and a goal kind, becomes 30A in both places. OrderS has a token of
             // its own family, 1D.
             s.missionInfo = {{MissionType::OrderS, MissionKind::Donut, 3}, {MissionType::Wafer, MissionKind::Wafer, 9}};
         },
         {"*\"colors\": *2[*3\"0I\",*3\"7C\",*3\"1C\",", "*\"items\": *2[*3\"0I\",*3\"8I\",*3\"1I\",",
          "\"type\": \"1D\",*4\"kind\": \"9I\",*4\"count\": 3", "\"type\": \"30A\",*4\"kind\": \"30A\""},
         {"None", "Rnd", "Donut"}},
        {"panel position tokens 0P, 38P, 39P",
         [](Stage& s) {
             s.panels[5].listinfo = {{PanelType::Default_Full, -1, 0, ""}, {PanelType::JellyBearStart, 1, 0, ""}};
             // The value 7 makes this differ from the plain hole entry, so it must be written out
             // with 39P; shortening it to ! would lose the 7.
             s.panels[6].listinfo = {{PanelType::Default_Empty, -1, 7, ""}};
         },
         {"\"p\": \"38P\"", "\"p\": \"0P\"", "\"p\": \"39P\",*7\"d\": -1,*7\"v\": 7"}},
        {"setting rows and shared names",
         [](Stage& s) {
             s.Mystery_SettingType = MysterySettingType::Mystery_Bear;
             // Normal takes the item token 1I here too, and Score below becomes the goal-kind
             // token 41A although the field is a goal type.
             s.S_Tree_SettingType = S_TreeSettingType::Normal;
             s.GlimmetTreeItem = {ItemType::Bomb, ItemType::Rainbow, ItemType::Line_Y, ItemType::Line_C};
             s.missionType = MissionType::Score;
         },
         {"\"ms\": \"8M\"", "\"sts\": \"1I\"", "\"mt\": \"41A\"", "*\"gt\": *2[*3\"6I\",*3\"7I\",*3\"4I\",*3\"5I\"*2]"}},
        {"strings equal to a name come back as that name; 21T",
         [](Stage& s) {
             // A free text that equals an enumeration name is shortened as well. Last becomes 21T
             // and is restored as Last, so the field keeps its value; Hard matches no name and
             // stays.
             s._ORCKey = "Last";
             s._ORPKey = "Hard";
         },
         {"\"_ORCKey\": \"21T\"", "\"_ORPKey\": \"Hard\""}},
        {"Base64 text holding true and false",
         [](Stage& s) {
             // The words true and false are replaced even in the middle of a string, and the
             // replacement brings its own quotes. The contracted text is thus not valid JSON here
             // and can be parsed only after UnContraction.
             s._SRKey = 11;
             s._SecurityKey = "Q2true+/xfalseZ==";
             s._ORIKey = "truefalsetrue";
         },
         {"\"_SecurityKey\": \"Q2\"t\"+/x\"f\"Z==\"", "\"_ORIKey\": \"\"t\"\"f\"\"t\"\""}},
        {"multi-digit focus and scores",
         [](Stage& s) {
             // The mark's digit stands right before the number: *310 is the three-tab mark *3
             // followed by 10. A reader that took more than one digit for the mark would corrupt
             // these cells.
             s.focus = {0, 7, 10, 45, 80};
             // This score does not fit in 32 bits, so it also checks that the wide value survives
             // the trip.
             s.scoreStar3 = 1234567890123;
             s.limit_Move = 30;
         },
         {"*\"focus\": *2[*30,*37,*310,*345,*380*2]", "\"ss3\": 1234567890123", "\"lm\": 30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        for (auto& cell : stage.panels) cell.listinfo = {{PanelType::Default_Full, -1, 0, ""}};
        c.change(stage);
        const std::string pretty = ToJson(stage);
        const std::string contracted = DataManager::Contraction(pretty);
        for (const auto& text : c.contracted) EXPECT_NE(contracted.find(text), std::string::npos) << text;
        for (const auto& text : c.absent) EXPECT_EQ(contracted.find(text), std::string::npos) << text;
        for (char mark : std::string("\t\r\n")) EXPECT_EQ(contracted.find(mark), std::string::npos);
        // The text must match exactly, layout included; the parse below then checks that the
        // values match as well.
        EXPECT_EQ(DataManager::UnContraction(contracted), pretty);
        auto back = engine::json::Parse<Stage>(DataManager::UnContraction(contracted));
        ASSERT_TRUE(back.has_value());
        Stage expected = stage;
        // A row array left out reads back as its default, all on.
        for (auto* rows : {&expected.defaultSpawnLineY, &expected.KeySpawnLineY}) {
            if (!rows->has_value()) rows->emplace().fill(true);
        }
        EXPECT_EQ(*back, expected);
    }
}

TEST(StageContraction, StepsAndKeysInBothDirections) {
    // The one-tab mark is followed by a quote, the longer marks by one digit at most.
    EXPECT_EQ(DataManager::Contraction("{\r\n\t\"a\": \r\n\t\t\t\t\t\t\t\t[]\r\n}"), "{*\"a\": *7>[]^<}");
    // Here *7 gives back the line break with seven tabs, > adds the eighth, and ^< is the break
    // before the closing brace, which has no tab.
    EXPECT_EQ(DataManager::UnContraction("{*\"a\": *7>[]^<}"), "{\r\n\t\"a\": \r\n\t\t\t\t\t\t\t\t[]\r\n}");

    // Spawn-line keys, TimeBombSpawnLine's with its semicolon, in both directions.
    EXPECT_EQ(DataManager::StringToKey("\"TimeBombSpawnLine\" \"TimeBombSpawnLineY\" \"KeySpawnLine\" \"KeySpawnLineY\""),
              "\"tbs;\" \"tbsY\" \"ksl\" \"kslY\"");
    EXPECT_EQ(DataManager::KeyToString("\"tbs;\" \"tbsY\""), "\"TimeBombSpawnLine\" \"TimeBombSpawnLineY\"");
    // Members that no record has are still shortened and read back.
    EXPECT_EQ(DataManager::StringToKey("\"isPVPMission\" \\\"aropIndex\\\" \\\"Mid\\\" \\\"Bottom\\\""),
              "\"ispm\" \"AI\" \"M\" \"BO\"");
    // Keys of the belt record come back with escaped quotes because they sit inside the addData
    // string; ispm belongs to the stage itself and gets plain ones.
    EXPECT_EQ(DataManager::KeyToString("\"ispm\" \"AI\" \"M\" \"BO\""),
              "\"isPVPMission\" \\\"aropIndex\\\" \\\"Mid\\\" \\\"Bottom\\\"");
    // Unlisted members keep their names.
    const std::string kept = "\"DropDirs\" \"items\" \"colors\" \"focus\" \"_SRKey\" \"type\" \"kind\" \"count\"";
    EXPECT_EQ(DataManager::StringToKey(kept), kept);

    // All ten enumerations at once give what each one after the other gives, also where two
    // tokens share a quote (Base64 text around a replaced true).
    auto oneByOne = [](std::string text) {
        text = DataManager::IntToEnum<ItemType>(std::move(text), "I", false);
        text = DataManager::IntToEnum<PanelType>(std::move(text), "P", false);
        text = DataManager::IntToEnum<ColorType>(std::move(text), "C", false);
        text = DataManager::IntToEnum<MysterySettingType>(std::move(text), "M", false);
        text = DataManager::IntToEnum<MysteryItemType>(std::move(text), "T", false);
        // The true flag marks the two belt enumerations, whose names are written back with escaped
        // quotes.
        text = DataManager::IntToEnum<ConveyerBeltDir>(std::move(text), "B", true);
        text = DataManager::IntToEnum<ConveyerBeltType>(std::move(text), "E", true);
        text = DataManager::IntToEnum<MissionKind>(std::move(text), "A", false);
        text = DataManager::IntToEnum<MissionType>(std::move(text), "D", false);
        return DataManager::IntToEnum<SQR_DIR>(std::move(text), "S", false);
    };
    const std::string golden = DataManager::Contraction(ToJson(stagetest::GoldenStage()));
    EXPECT_EQ(DataManager::IntToEnum(golden), oneByOne(golden));
    // The middle quote closes 0I and opens 1I. A scan that used it up with the first token would
    // leave 1I unreplaced.
    EXPECT_EQ(DataManager::IntToEnum("\"0I\"1I\" \"2B\""), "\"None\"Normal\" \\\"Right\\\"");
    EXPECT_EQ(oneByOne("\"0I\"1I\""), "\"None\"Normal\"");
    // Both keys add a backslash before the quote they share: "wi" first gives \"WaropIndex\", then
    // "T" takes over its closing quote, which leaves two backslashes in front of Type.
    EXPECT_EQ(DataManager::KeyToString("\"wi\"T\""), "\\\"WaropIndex\\\\\"Type\\\"");

    // One enumeration's tokens by themselves, plain and escaped.
    EXPECT_EQ(DataManager::EnumToInt<PanelType>("\"Default_Full\" \"JellyBearStart\"", "P", false), "\"38P\" \"0P\"");
    EXPECT_EQ(DataManager::IntToEnum<ConveyerBeltDir>("\"3B\"", "B", true), "\\\"Bottom\\\"");
    // With the escaped flag, a name in plain quotes does not count as a belt direction and is left
    // alone.
    EXPECT_EQ(DataManager::EnumToInt<ConveyerBeltDir>("\"Bottom\"", "B", true), "\"Bottom\"");
}

// The fixture is compared byte for byte with what the writer makes of GoldenStage, then loaded
// through the normal path. Changing the writer's output or that stage means the fixture has to
// change with it.
TEST(StageContraction, GoldenStageFile) {
    const Stage golden = stagetest::GoldenStage();
    const std::string file = stagetest::ReadBytes(stagetest::FixtureRoot() / "Data" / "Stage" / "1.txt");
    // The size check stops the test before substr(3), which would throw on a shorter file. The
    // three bytes are the UTF-8 byte order mark.
    ASSERT_GE(file.size(), 3u);
    EXPECT_EQ(file.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(file.substr(3), DataManager::Contraction(ToJson(golden)));

    engine::Resources::SetRoot(stagetest::FixtureRoot());
    auto loaded = DataManager::LoadStage(1, 0);
    // The root is reset before the assertion, since a failing ASSERT_TRUE returns at once and
    // would leave the fixture root set for later tests.
    engine::Resources::SetRoot({});
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, golden);
}

// Text fields that hold the contraction's marks are written as JSON escapes and read back
// the same; unescaped, "*" would read back as a line break and "!" as a hole's layer entry.
TEST_F(StageFilesTest, TextHoldingTheContractionsMarksRoundTrips) {
    // Besides the single marks, these cover a mark with its digit and, in the last one, a text
    // that with its quotes looks just like a contracted hole entry.
    const std::string texts[] = {">", "<", "^", "*", "!", "a>b<c^d*e!f", "*7>2^<", "\"!\""};
    int stage = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Stage s = stagetest::GoldenStage();
        // The text goes both into a layer's addData and into a top-level string, so nested and
        // plain members are covered.
        s.panels[2].listinfo.push_back({PanelType::Cracker, 1, 0, text});
        s._SecurityKey = text;
        // Counting up gives each text its own stage file, so no load can pick up the file of an
        // earlier text.
        ASSERT_TRUE(DataManager::SaveStage(++stage, s, 0, false));
        EXPECT_EQ(DataManager::LoadFromFile<Stage>(DataManager::StageFilePath(stage, 0)), s);
    }
    EXPECT_EQ(DataManager::Contraction("\"a*b\""), "\"a\\u002Ab\"");
}
