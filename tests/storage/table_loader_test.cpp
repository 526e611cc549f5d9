// The text-table loaders: where a table ends, what a bad row does, line ends and byte-order
// marks, reloading, and the running sums of the advertisement gifts.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "storage/TableRowReader.h"
#include "table_fixture.h"

using engine::LogLevel;

namespace {

// One row of "Table/Text" with all ten language columns.
std::string TextRow(int id, const std::string& word) {
    // A row has eleven fields, the id and ten languages, joined by ten bars and with no line end,
    // so each test adds the line ends it wants to try. TextRow(8, "eight") starts "8|ko eight" and
    // ends "|ar eight"; the language prefix shows up a value read from the wrong column.
    std::string row = std::to_string(id);
    for (const char* lang : {"ko", "en", "ja", "tw", "cn", "de", "fr", "ru", "sp", "ar"}) {
        row += "|" + std::string(lang) + " " + word;
    }
    return row;
}

// The text is written to the table file byte for byte, and the warning is looked at only when
// fails is true.
struct GateCase {
    const char* name;
    const char* text;
    std::vector<std::int32_t> stages;  // the `stage` column of the rows kept
    bool fails;
    const char* warning;  // fragment of the detail line when it fails
};

// A table can stop in two ways: quietly at an empty line or at the end of the text, or with an
// error at a row that cannot be read. Either way the rows before that point stay and nothing after
// it is read.
TEST_F(TableTest, GateTableEndsWhereItShould) {
    const GateCase cases[] = {
        {"third line empty", "0|10|5|1\n1|20|10|2\n\n2|30|15|3\n", {10, 20}, false, ""},
        {"no final line end", "0|10|5|1\n1|20|10|2", {10, 20}, false, ""},
        {"empty file", "", {}, false, ""},
        {"blanks around numbers", " 0 |\t10\t| 5 |+1\n", {10}, false, ""},
        {"bad number mid-table", "0|10|5|1\n1|2O|10|2\n2|30|15|3\n", {10}, true, "Table/1_gateway line 1: column 2 \"2O\""},
        {"missing column", "0|10|5|1\n1|20|10\n", {10}, true, "line 1: column 4 is missing"},
        {"number past 32 bits", "0|2147483648|5|1\n", {}, true, "line 0: column 2"},
        {"blank line ends, blanks only fail", "0|10|5|1\n \n", {10}, true, "line 1"},
        {"CR LF", "0|10|5|1\r\n1|20|10|2\r\n\r\n2|30|15|3\r\n", {10, 20}, false, ""},
        {"byte-order mark", "\xEF\xBB\xBF" "0|10|5|1\n1|20|10|2\n", {10, 20}, false, ""},
        {"extra columns ignored", "0|10|5|1|surplus\n", {10}, false, ""},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTable("1_gateway", c.text);
        // One capture per case, made before the load, so that an error from an earlier case cannot
        // answer for this one.
        engine::Log::Capture log;
        Tables().Load_GateWay();
        std::vector<std::int32_t> stages;
        for (const auto& row : Tables().m_GateWay) stages.push_back(row.stage);
        EXPECT_EQ(stages, c.stages);
        // Compared in both directions: a case that should end quietly also fails the test if the
        // loader logs an error.
        EXPECT_EQ(log.Contains("Load_GateWay", LogLevel::Error), c.fails);
        if (c.fails) {
            EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning));
        }
    }
}

TEST_F(TableTest, ByteOrderMarkAndCrLfGiveTheSameRowsAsPlainText) {
    // The empty line before "nine" ends the table, so both forms must give two rows.
    const std::string plain = TextRow(7, "seven") + "\n" + TextRow(8, "eight") + "\n\n" + TextRow(9, "nine") + "\n";
    std::string windows = "\xEF\xBB\xBF";
    // The empty line becomes a bare CR LF here, which must still count as empty; otherwise the
    // second load would fail on it or read on.
    for (char ch : plain) windows += ch == '\n' ? std::string("\r\n") : std::string(1, ch);

    WriteTable("Text", plain);
    Tables().Load_LocalizingTable();
    // This has to be a copy: the next load refills the same list, and a reference would compare
    // the new rows with themselves.
    const auto expected = Tables().m_LocalizingData;
    WriteTable("Text", windows);
    Tables().Load_LocalizingTable();
    const auto& rows = Tables().m_LocalizingData;

    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(expected.size(), 2u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].index, expected[i].index);
        EXPECT_EQ(rows[i].kor, expected[i].kor);
        EXPECT_EQ(rows[i].ar, expected[i].ar);  // the last field carries no CR
    }
    EXPECT_EQ(rows[1].ar, "ar eight");
}

TEST_F(TableTest, ShortTextRowFailsWithItsLineAndKeepsEarlierRows) {
    std::string ten = TextRow(2, "two");
    // Cutting at the last bar leaves the id and nine languages. The id is column 1, so the missing
    // Arabic text is column 11.
    ten.erase(ten.rfind('|'));  // drop the Arabic column: ten fields
    WriteTable("Text", TextRow(0, "zero") + "\n" + TextRow(1, "one") + "\n" + ten + "\n" + TextRow(3, "three") + "\n");

    engine::Log::Capture log;
    Tables().Load_LocalizingTable();

    // Row 3 is well formed but stands after the bad row, so only rows 0 and 1 remain.
    ASSERT_EQ(Tables().m_LocalizingData.size(), 2u);
    EXPECT_EQ(Tables().m_LocalizingData[1].eng, "en one");
    EXPECT_TRUE(log.Contains("Error :2  Load_LocalizingTable", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Table/Text line 2: column 11 is missing", LogLevel::Warning));
}

TEST_F(TableTest, MissingResourceFailsAtLineZero) {
    engine::Log::Capture log;
    Tables().Load_LocalizingTable();
    Tables().Load_StartReward();
    EXPECT_TRUE(Tables().m_LocalizingData.empty());
    EXPECT_TRUE(log.Contains("Error :0  Load_LocalizingTable", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Load_starReward error", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Table/15_starreward line 0: the resource is missing", LogLevel::Warning));
}

// Loading the same file twice would give four rows if a load appended. The shorter table then
// shows that no row of a longer one is left behind.
TEST_F(TableTest, SecondLoadReplacesTheRows) {
    WriteTable("15_starreward", "0|10\n1|20\n");
    Tables().Load_StartReward();
    Tables().Load_StartReward();
    ASSERT_EQ(Tables().m_StarRewardlist.size(), 2u);

    WriteTable("15_starreward", "0|5\n");
    Tables().Load_StartReward();
    ASSERT_EQ(Tables().m_StarRewardlist.size(), 1u);
    EXPECT_EQ(Tables().m_StarRewardlist[0].value, 5);
}

TEST_F(TableTest, EveryRecordReadsItsColumnsInOrder) {
    WriteTable("5_store", "3|1|$4.99 |5500|6600\n");
    WriteTable("7_mission", "2|3|800|1|0|2\n");
    WriteTable("8_buyprice", "13|gate unlock|0|1500\n");
    WriteTable("9_gpgs", "4|25|2|30\n");
    // The second row has six fields where the first has seven; the last one is the booster number.
    WriteTable("13_freeBox", "1|1|item_02|1|30|10|2\n2|1|booster|1|5|5\n");
    WriteTable("10_cp", "welcome|1000\n");
    Tables().Load_Shop();
    Tables().Load_MissionGold();
    Tables().Load_BuyGold();
    Tables().Load_Achivement();
    Tables().Load_FreeBoxReward();
    Tables().Load_Cp();

    // at() throws when a table gave no rows, so a failed load ends the test instead of reading
    // past the end of a list.
    const ShopList& shop = Tables().m_ShopList.at(0);
    EXPECT_EQ(shop.price, "$4.99 ");  // a text field is kept as it stands
    EXPECT_EQ(shop.salegold, 6600);
    const MissionGold& mission = Tables().m_missiongold.at(0);
    EXPECT_EQ(mission.rewardgold, 800);
    EXPECT_EQ(mission.item, (std::array<std::int32_t, 3>{1, 0, 2}));
    EXPECT_EQ(Tables().m_buyprice.at(0).type, "gate unlock");
    EXPECT_EQ(Tables().m_achivement.at(0).type, AchievementType::Combo);
    const FreeBox& box = Tables().m_FreeBoxlist.at(0);
    EXPECT_EQ(box.kind, "item_02");
    EXPECT_EQ(box.rate1, 30);
    EXPECT_EQ(box.rate2, 10);
    // Loading leaves this sum at 0 even though rate1 is 30.
    EXPECT_EQ(box.accumulateRate1, 0);
    EXPECT_EQ(box.item, 2);
    // A booster row without its booster number ends the table.
    EXPECT_EQ(Tables().m_FreeBoxlist.size(), 1u);
    EXPECT_EQ(Tables().m_cp.at(0).num, "welcome");
}

TEST_F(TableTest, GiftWeightsGiveRunningSumsAndTheWeightedDraw) {
    WriteTable("14_adbonus", "0|2|line|5\n1|5|bomb|0\n2|6|rainbow|3\n");
    Tables().Load_ADPresent();

    // Each sum includes the row's own weight: 5, then 5 + 0 = 5, then 5 + 3 = 8.
    std::vector<std::int32_t> sums;
    for (const auto& row : Tables().m_ADPresents) sums.push_back(row.prob_index);
    EXPECT_EQ(sums, (std::vector<std::int32_t>{5, 5, 8}));
    EXPECT_EQ(ADPresentData::total_prob, 8);
    EXPECT_EQ(Tables().m_ADPresents[0].item_type, ItemType::Line_X);

    // A draw takes the first row whose sum is greater than the number: 0 to 4 give row 0 and 5 to
    // 7 give row 2. Row 1 has weight 0 and the same sum as row 0, so it is never drawn. The total
    // itself, 8, is already out of range and gives an empty result.
    EXPECT_EQ(Tables().GetADPresent(0)->index, 0);
    EXPECT_EQ(Tables().GetADPresent(4)->index, 0);
    EXPECT_EQ(Tables().GetADPresent(5)->index, 2);
    EXPECT_EQ(Tables().GetADPresent(7)->index, 2);
    engine::Log::Capture log;
    EXPECT_FALSE(Tables().GetADPresent(8).has_value());
    EXPECT_TRUE(log.Contains("Index Not Hit", LogLevel::Error));
}

TEST_F(TableTest, FailedGiftLoadKeepsTheTotalOfTheLastGoodLoad) {
    WriteTable("14_adbonus", "0|2|line|5\n1|5|bomb|3\n");
    Tables().Load_ADPresent();
    ASSERT_EQ(ADPresentData::total_prob, 8);

    // Row 0 loads with weight 4 before row 1 fails, so afterwards the list holds the new row while
    // the total is still 5 + 3 = 8 from the first load.
    WriteTable("14_adbonus", "0|2|line|4\n1|5|bomb|many\n");
    engine::Log::Capture log;
    Tables().Load_ADPresent();
    EXPECT_TRUE(log.Contains("Load_Character error : column 4 \"many\" is not a whole number", LogLevel::Error));
    EXPECT_EQ(Tables().m_ADPresents.size(), 1u);
    EXPECT_EQ(ADPresentData::total_prob, 8);

    // The first weight is the largest signed 32-bit number, so adding 1 does not fit; the row that
    // would overflow is refused and the one before it stays.
    WriteTable("14_adbonus", "0|2|line|2147483647\n1|5|bomb|1\n");
    Tables().Load_ADPresent();
    EXPECT_TRUE(log.Contains("add up past the 32-bit range", LogLevel::Error));
    EXPECT_EQ(Tables().m_ADPresents.size(), 1u);
}

}  // namespace
