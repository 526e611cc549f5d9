// The JSON text of records: the writer's exact pretty and compact forms, string escapes,
// and the reader's defaults, skipped members and rejected shapes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "storage/MysteryData.h"
#include "storage/S_TreeData.h"
#include "storage/Stage.h"
#include "storage/WorldData.h"

using engine::json::Layout;
using engine::json::Parse;
using engine::json::ToJson;

namespace {

// A record with one field of every shape the writer knows.
struct Sample {
    std::int32_t number = -7;
    bool flag = false;
    // Left empty to show that the writer omits an empty string altogether; the unset optional
    // below is omitted too, while an empty list is still written as [].
    std::string empty;
    std::string text = "a";
    std::optional<std::int32_t> none;
    ColorType color = ColorType::Rnd;
    std::vector<std::int32_t> list;
    // One filled and one empty inner list, so both forms appear inside an outer array.
    std::array<std::vector<DROP_DIR>, 2> nested{{{DROP_DIR::U}, {}}};
    std::vector<MissionInfo> goals{{MissionType::Score, MissionKind::Score, 5}};
    // "10" is given before "2", yet the writer must put 2 first, because keys that are numbers go
    // in number order.
    WorldData::MissionTypes map{{"10", MissionType::Jam}, {"2", MissionType::Bear}};
    // Lists the fields for the writer, which follows this order in its output. A field left out of
    // such a list is not written, as with the totals of the probability tables.
    static constexpr auto JsonFields() {
        return std::make_tuple(ENGINE_JSON_FIELD(Sample, number), ENGINE_JSON_FIELD(Sample, flag),
                               ENGINE_JSON_FIELD(Sample, empty), ENGINE_JSON_FIELD(Sample, text),
                               ENGINE_JSON_FIELD(Sample, none), ENGINE_JSON_FIELD(Sample, color),
                               ENGINE_JSON_FIELD(Sample, list), ENGINE_JSON_FIELD(Sample, nested),
                               ENGINE_JSON_FIELD(Sample, goals), ENGINE_JSON_FIELD(Sample, map));
    }
};

}  // namespace

TEST(StageJson, OneCellExampleByteForByte) {
    Pannels cell;
    // The last value, an empty addData, does not appear in the expected text.
    cell.listinfo.push_back({PanelType::Default_Full, -1, 0, ""});
    // The layout rule in full: a bracket opens on a new line one tab deeper than its key, and its
    // entries stand one tab deeper again. Here the key is at four tabs, the bracket at five, the
    // entry at six and its members at seven. The space after the colon stays before the line
    // break.
    const std::string expected =
        "\t\t\t{\r\n\t\t\t\t\"listinfo\": \r\n\t\t\t\t\t[\r\n\t\t\t\t\t\t{\r\n"
        "\t\t\t\t\t\t\t\"paneltype\": \"Default_Full\",\r\n\t\t\t\t\t\t\t\"defence\": -1,\r\n"
        "\t\t\t\t\t\t\t\"value\": 0\r\n\t\t\t\t\t\t}\r\n\t\t\t\t\t]\r\n\t\t\t}";

    engine::json::Writer writer;
    // The 3 is the depth at which the cell stands. The writer indents the lines that follow but
    // not the first, so the test puts three tabs in front itself. In a whole stage the depth comes
    // out the same: key at one, bracket at two, cell at three.
    writer.Write(cell, 3);
    EXPECT_EQ("\t\t\t" + writer.Text(), expected);

    // The same cell inside a whole stage, where the root's members stand at one tab.
    Stage stage;
    stage.panels[0] = cell;
    const std::string text = ToJson(stage);
    EXPECT_NE(text.find("\"panels\": \r\n\t\t[\r\n" + expected + ",\r\n"), std::string::npos);
    // rfind with position 0 can only match at the very start, so this checks how the text begins
    // without searching the rest.
    EXPECT_EQ(text.rfind("{\r\n\t\"DropDirs\": \r\n\t\t[],\r\n\t\"isUseGravity\": false,\r\n", 0), 0u);
}

TEST(StageJson, PrettyAndCompactForms) {
    const Sample sample;
    EXPECT_EQ(ToJson(sample),
              "{\r\n"
              "\t\"number\": -7,\r\n"
              "\t\"flag\": false,\r\n"
              "\t\"text\": \"a\",\r\n"
              "\t\"color\": \"Rnd\",\r\n"
              "\t\"list\": \r\n\t\t[],\r\n"
              "\t\"nested\": \r\n\t\t[\r\n\t\t\t[\r\n\t\t\t\t\"U\"\r\n\t\t\t],\r\n\t\t\t[]\r\n\t\t],\r\n"
              "\t\"goals\": \r\n\t\t[\r\n\t\t\t{\r\n\t\t\t\t\"type\": \"Score\",\r\n\t\t\t\t\"kind\": \"Score\",\r\n"
              "\t\t\t\t\"count\": 5\r\n\t\t\t}\r\n\t\t],\r\n"
              "\t\"map\": \r\n\t\t{\r\n\t\t\t\"2\": \"Bear\",\r\n\t\t\t\"10\": \"Jam\"\r\n\t\t}\r\n"
              "}");
    // The compact form leaves out the same two fields and keeps the same key order; only the white
    // space goes.
    EXPECT_EQ(ToJson(sample, Layout::Compact),
              "{\"number\":-7,\"flag\":false,\"text\":\"a\",\"color\":\"Rnd\",\"list\":[],\"nested\":[[\"U\"],[]],"
              "\"goals\":[{\"type\":\"Score\",\"kind\":\"Score\",\"count\":5}],\"map\":{\"2\":\"Bear\",\"10\":\"Jam\"}}");
    // The third argument replaces the default line end, a carriage return and a line feed.
    EXPECT_EQ(ToJson(MissionInfo{}, Layout::Pretty, "\n"), "{\n\t\"type\": \"OrderN\",\n\t\"kind\": \"None\",\n\t\"count\": 0\n}");

    // A value without a name is written as its number and reads back.
    MissionInfo odd;
    // 77 matches no named MissionKind. The number has to survive writing and reading, so that a
    // record with an unknown kind is not lost or changed.
    odd.kind = static_cast<MissionKind>(77);
    const std::string oddText = ToJson(odd, Layout::Compact);
    EXPECT_EQ(oddText, "{\"type\":\"OrderN\",\"kind\":77,\"count\":0}");
    EXPECT_EQ(Parse<MissionInfo>(oddText), odd);
}

TEST(StageJson, StringEscapes) {
    struct Case {
        std::string text;
        std::string written;
    };
    // The slash and tilde pass unchanged, but 0x7F is escaped although it is a single byte. The
    // control characters need an explicit length because the first is a zero byte. A character
    // above U+FFFF becomes two escapes: 0x1F600 - 0x10000 = 0xF600, whose upper part 0x3D gives
    // D83D and whose lower part 0x200 gives DE00.
    const Case cases[] = {
        {"plain /~ text", "\"plain /~ text\""},
        {"q\"b\\s", "\"q\\\"b\\\\s\""},
        {"\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
        {std::string("\x00\x01\x1f", 3), "\"\\u0000\\u0001\\u001F\""},
        {"\x7f", "\"\\u007F\""},
        {"\xC3\xA9t\xC3\xA9", "\"\\u00E9t\\u00E9\""},                    // é
        {"\xE2\x82\xAC", "\"\\u20AC\""},                                   // €
        {"\xED\x95\x9C", "\"\\uD55C\""},                                   // 한
        {"\xF0\x9F\x98\x80", "\"\\uD83D\\uDE00\""},                        // U+1F600
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(engine::json::Quote(c.text), c.written);
        // A second, independent parser must get the original bytes back, so the expected text
        // itself is checked as well.
        EXPECT_EQ(nlohmann::json::parse(c.written).get<std::string>(), c.text);
    }
    // Bytes that are not UTF-8 cannot be carried; they become U+FFFD rather than bad text.
    EXPECT_EQ(engine::json::Quote("a\xFF" "b\xC3"), "\"a\\uFFFDb\\uFFFD\"");
}

TEST(StageJson, MissingMembersKeepTheConstructorDefaults) {
    // A stage written without gravity: no row arrays, no ice-cream intervals, no tree items.
    auto stage = Parse<Stage>(R"({"limit_Move": 12, "isPVPMission": true, "isPVPJamMission": false,
                                  "unknown": {"deep": [1, 2]}, "scoreStar1": null})");
    ASSERT_TRUE(stage.has_value());
    EXPECT_EQ(stage->limit_Move, 12);
    Stage expected;
    expected.limit_Move = 12;
    // The whole record is compared with a new Stage in which only limit_Move differs. The unknown
    // member with its nested array and the null score therefore left no trace.
    EXPECT_EQ(*stage, expected);
    // Row switches that are absent from the text must still be set, with every row on. The column
    // switches work the other way: a new Stage has them off.
    for (const auto* rows : {&stage->defaultSpawnLineY, &stage->foodSpawnLineY, &stage->KeySpawnLineY}) {
        ASSERT_TRUE(rows->has_value());
        for (bool on : **rows) EXPECT_TRUE(on);
    }
    EXPECT_EQ(stage->IceCream_Interval, 1);
    EXPECT_EQ(stage->IceCreamCreator_Interval, 1);
    EXPECT_EQ(stage->TimeBomb_FirstCount, 15);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stage->GlimmetTreeItem[i], ItemType::Line_X);
        EXPECT_EQ(stage->GlimmetTreeItemColor[i], ColorType::Rnd);
    }
    EXPECT_EQ(stage->items[0], ItemType::Normal);
    EXPECT_EQ(stage->colors[0], ColorType::None);
    EXPECT_TRUE(stage->panels[80].listinfo.empty());
    EXPECT_EQ(stage->Mystery_SettingType, MysterySettingType::Mystery_Basic);
    EXPECT_EQ(stage->S_Tree_SettingType, S_TreeSettingType::Basic);

    // Enumerations read from names or numbers; a missing addData stays empty.
    auto panel = Parse<PanelData>(R"({"paneltype": "Warp_Out", "defence": 1})");
    ASSERT_TRUE(panel.has_value());
    EXPECT_EQ(panel->paneltype, PanelType::Warp_Out);
    EXPECT_EQ(panel->value, 0);
    EXPECT_TRUE(panel->addData.empty());
    // Enumeration numbers may be negative, so a reader that took only unsigned values would reject
    // this panel.
    EXPECT_EQ(Parse<PanelData>(R"({"paneltype": -33})")->paneltype, PanelType::JellyBearStart);
}

TEST(StageJson, WrongShapesAreRejectedWithTheMemberNamed) {
    // Repeats one JSON value n times: array(3, "true") gives [true,true,true].
    auto array = [](int n, const char* v) {
        std::string s = "[";
        for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::string(v);
        return s + "]";
    };
    struct Case {
        std::string text;
        std::string fault;
    };
    // Counts are tested on both sides of the required size. 3000000000 is a whole number but
    // exceeds the 32-bit limit of 2147483647, so it gets its own message. In missionInfo the first
    // kind is valid, which is why the fault names index 1. A fault at the root has no member to
    // name and starts with the reason.
    const Case cases[] = {
        {"{\"items\": " + array(80, "\"Normal\"") + "}", "items: has 80 entries, expected 81"},
        {"{\"colors\": " + array(82, "\"RED\"") + "}", "colors: has 82 entries, expected 81"},
        {"{\"panels\": " + array(9, "{}") + "}", "panels: has 9 entries, expected 81"},
        {"{\"KeySpawnLine\": " + array(8, "true") + "}", "KeySpawnLine: has 8 entries, expected 9"},
        {"{\"defaultSpawnLineY\": " + array(10, "true") + "}", "defaultSpawnLineY: has 10 entries, expected 9"},
        {"{\"appearColor\": " + array(5, "true") + "}", "appearColor: has 5 entries, expected 6"},
        {R"({"limit_Move": "many"})", "limit_Move: expected an integer, found a string"},
        {R"({"limit_Move": 2.5})", "limit_Move: expected an integer, found a fraction"},
        {R"({"limit_Move": 3000000000})", "limit_Move: number 3000000000 out of range"},
        {R"({"isUseGravity": 1})", "isUseGravity: expected true or false, found an integer"},
        {R"({"missionInfo": [{"kind": "Purple"}, {"kind": "Violet"}]})",
         "missionInfo[1].kind: unknown MissionKind value \"Violet\""},
        {R"([1, 2])", "expected an object, found an array"},
    };
    for (const auto& c : cases) {
        // Cut to 60 characters because a case with 80 entries would flood the failure output.
        SCOPED_TRACE(c.text.substr(0, 60));
        std::string error;
        EXPECT_FALSE(Parse<Stage>(c.text, &error).has_value());
        EXPECT_EQ(error, c.fault);
    }

    // A nested fault names its whole path.
    std::string panels = "[";
    // Only cell 3 is wrong. The others are empty objects, which are valid cells because missing
    // members keep their defaults.
    for (int i = 0; i < 81; ++i) panels += (i ? "," : "") + std::string(i == 3 ? R"({"listinfo": [{"paneltype": "Nope"}]})" : "{}");
    panels += "]";
    std::string error;
    EXPECT_FALSE(Parse<Stage>("{\"panels\": " + panels + "}", &error).has_value());
    EXPECT_EQ(error, "panels[3].listinfo[0].paneltype: unknown PanelType value \"Nope\"");

    // Text that is not JSON fails with the parser's reason.
    EXPECT_FALSE(Parse<Stage>("{\"items\": [", &error).has_value());
    // Only a fragment is compared, since the rest of the reason is the parser's own wording.
    EXPECT_NE(error.find("parse error"), std::string::npos);
}

TEST(StageRecords, ConstructorsGravityAndTotals) {
    Stage stage;
    for (const auto& cell : stage.panels) EXPECT_TRUE(cell.listinfo.empty());
    for (bool on : stage.defaultSpawnLine) EXPECT_FALSE(on);
    for (bool on : stage.appearColor) EXPECT_FALSE(on);
    EXPECT_TRUE(stage.DropDirs.empty());
    EXPECT_EQ(stage._SRKey, 0);

    // Entries already present keep precedence: the appended ones come after them.
    stage.DropDirs.push_back({DROP_DIR::D});
    // CreateGravity appends one upward entry for each cell and does not clear the list: 1 + 81 =
    // 82. It gives exactly one entry per cell only when the list starts empty.
    stage.CreateGravity();
    ASSERT_EQ(stage.DropDirs.size(), 82u);
    EXPECT_EQ(stage.DropDirs[0], std::vector<DROP_DIR>{DROP_DIR::D});
    for (std::size_t i = 1; i < 82; ++i) EXPECT_EQ(stage.DropDirs[i], std::vector<DROP_DIR>{DROP_DIR::U});

    MissionInfo goal;
    goal.Copy({MissionType::Jam, MissionKind::Jam, 30});
    EXPECT_EQ(goal, (MissionInfo{MissionType::Jam, MissionKind::Jam, 30}));

    MysteryData mystery;
    ASSERT_EQ(mystery.List_Prob.size(), 10u);
    for (const auto& row : mystery.List_Prob) EXPECT_EQ(row.size(), 21u);
    for (int c = 0; c < 21; ++c) mystery.List_Prob[2][c] = c + 1;  // 1..21
    // Totals do not follow edits to the weights; InitTotal has to run after the last change.
    mystery.InitTotal();
    ASSERT_EQ(mystery.total.size(), 10u);
    EXPECT_EQ(mystery.total[0], 0);
    EXPECT_EQ(mystery.totalonlyItem[0], 0);
    // The weights 1 to 21 add up to 21 * 22 / 2 = 231. Every column has a different weight, so a
    // wrong choice of columns for totalonlyItem, which should reach 90, is likely to show.
    EXPECT_EQ(mystery.total[2], 231);
    // Columns 0-4, 16, 17, 18 and 20 hold 1..5, 17, 18, 19 and 21.
    EXPECT_EQ(mystery.totalonlyItem[2], 1 + 2 + 3 + 4 + 5 + 17 + 18 + 19 + 21);
    // The derived totals are never written.
    EXPECT_EQ(ToJson(mystery, Layout::Compact).find("total"), std::string::npos);

    S_TreeData tree;
    ASSERT_EQ(tree.List_Prob.size(), 5u);
    tree.List_Prob[4] = std::vector<std::int32_t>(15, 2);
    tree.InitTotal();
    // Fifteen weights of 2 make 30, and the untouched rows stay at 0.
    EXPECT_EQ(tree.total, (std::vector<std::int32_t>{0, 0, 0, 0, 30}));
}
