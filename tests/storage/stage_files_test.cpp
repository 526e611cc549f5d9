// Stage, world, mystery and tree files on disk and records in the preferences: what is
// read and written where, the secured-stage seams, and bad files that must not crash.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/store/PlayerPrefs.h"
#include "stage_test_util.h"
#include "storage/DataManager.h"
#include "storage/SecurityPlayerPrefs.h"

using engine::Log;
using engine::LogLevel;
using engine::json::ToJson;
using stagetest::StageFilesTest;

namespace {
// Saved files are expected to start with this three-byte UTF-8 mark. Its length is why one test
// drops it with substr(3) before parsing.
const std::string kBom = "\xEF\xBB\xBF";

// Stage text as it stands on disk, minus the mark: pretty JSON first, then Contraction. Tests put
// kBom in front when they compare whole files, and feed it in without the mark to show that both
// forms are taken.
std::string ContractedGolden() { return DataManager::Contraction(ToJson(stagetest::GoldenStage())); }

// Every total of the table is 0 and every row a stage may name exists.
template <class Table>
void ExpectZeroTable(const Table& table) {
    // A failed ASSERT returns from this helper only, not from the test that called it. Both sizes
    // are checked before the loops because an empty table would otherwise pass them without one
    // comparison.
    ASSERT_EQ(table.List_Prob.size(), static_cast<std::size_t>(Table::RowCount));
    ASSERT_EQ(table.total.size(), static_cast<std::size_t>(Table::RowCount));
    for (const auto& row : table.List_Prob) EXPECT_EQ(row.size(), static_cast<std::size_t>(Table::ColumnCount));
    for (auto total : table.total) EXPECT_EQ(total, 0);
}
}  // namespace

TEST_F(StageFilesTest, MissingOrUnreadableStageGivesNoRecordAndNamesTheStage) {
    // Three kinds of unreadable content: contracted text cut short, a file with no bytes, and
    // binary junk behind a valid mark. An empty file is expected to count as unreadable, not as
    // missing, so its message differs from that of stage 4242, which gets no file at all.
    PutResource("Data/Stage/7.txt", "{*\"ps\": *2[");
    PutResource("Data/Stage/8.txt", "");
    PutResource("Data/Stage/9.txt", kBom + std::string("\x01\xFF\xFE garbage", 11));
    // The explicit length covers the three raw bytes and the eight of " garbage", 3 + 8 = 11.
    struct Case {
        int stage;
        const char* logged;
    };
    for (const Case& c : {Case{4242, "stage 4242 has no stage file"}, Case{7, "stage 7 cannot be read"},
                          Case{8, "stage 8 cannot be read"}, Case{9, "stage 9 cannot be read"}}) {
        SCOPED_TRACE(c.stage);
        Log::Capture cap;
        EXPECT_FALSE(DataManager::LoadStage(c.stage, 0).has_value());
        EXPECT_TRUE(cap.Contains(c.logged, LogLevel::Error));
    }
}

TEST_F(StageFilesTest, StageWithWrongShapeIsRejected) {
    // The golden record is turned into an editable JSON tree, so each case can break one member
    // and leave the rest valid. The fault that is logged must then come from that one change.
    const auto base = nlohmann::json::parse(ToJson(stagetest::GoldenStage()));
    struct Case {
        const char* fault;
        std::function<void(nlohmann::json&)> change;
    };
    // The board has 81 cells numbered 0 to 80, so 81 is the first focus value off it. Lists are
    // made one too short, one too long or empty, because each must match its size exactly.
    // DropDirs has rules of its own: each cell needs at least one direction, and with isUseGravity
    // set the list may not be empty.
    const Case cases[] = {
        {"items: has 80 entries, expected 81", [](auto& j) { j["items"].erase(0); }},
        {"panels: has 82 entries, expected 81", [](auto& j) { j["panels"].push_back(j["panels"][0]); }},
        {"colors: has 0 entries, expected 81", [](auto& j) { j["colors"] = nlohmann::json::array(); }},
        {"defaultSpawnLine: has 8 entries, expected 9", [](auto& j) { j["defaultSpawnLine"].erase(8); }},
        {"MysterySpawnLineY: has 10 entries, expected 9", [](auto& j) { j["MysterySpawnLineY"].push_back(true); }},
        {"appearColor: has 7 entries, expected 6", [](auto& j) { j["appearColor"].push_back(false); }},
        {"DropDirs: has 80 entries, expected 81", [](auto& j) { j["DropDirs"].erase(80); }},
        {"DropDirs: cell 3 has no drop direction", [](auto& j) { j["DropDirs"][3] = nlohmann::json::array(); }},
        {"isUseGravity is set but DropDirs is empty", [](auto& j) { j["DropDirs"] = nlohmann::json::array(); }},
        {"focus: entry 1 names cell 81, which is not on the board", [](auto& j) { j["focus"][1] = 81; }},
        {"panels[50].listinfo[1].paneltype: unknown PanelType value", [](auto& j) {
             // The expected path counts from 0, so this edits the second entry of the fifty-first
             // cell.
             j["panels"][50]["listinfo"][1]["paneltype"] = "Belt";
         }},
    };
    // The number is raised before use, so the eleven cases take stages 101 to 111 and 100 stays
    // free for the valid record at the end.
    int stage = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // A fresh copy for each case. Changing base itself would carry one fault into the next
        // case and spoil the valid record read last.
        auto j = base;
        c.change(j);
        PutResource("Data/Stage/" + std::to_string(++stage) + ".txt", DataManager::Contraction(j.dump(1, '\t')));
        // A new capture for each pass, so that a message logged for an earlier case cannot satisfy
        // this one.
        Log::Capture cap;
        EXPECT_FALSE(DataManager::LoadStage(stage, 0).has_value());
        EXPECT_TRUE(cap.Contains("stage " + std::to_string(stage) + " cannot be read", LogLevel::Error));
        // Two facts must reach the log: which stage failed, checked above, and which member was at
        // fault, checked here.
        EXPECT_TRUE(cap.Contains(c.fault, LogLevel::Error));
    }
    // The unchanged record, in another layout, reads.
    PutResource("Data/Stage/100.txt", DataManager::Contraction(base.dump(1, '\t')));
    // nlohmann sorts members by name and ends lines with a bare line feed, so this also shows that
    // neither member order nor line ends matter to the reader. Comparing the optional with a Stage
    // is false when it is empty, so a failed load fails the test without a dereference.
    EXPECT_EQ(DataManager::LoadStage(100, 0), stagetest::GoldenStage());
}

TEST_F(StageFilesTest, FixtureStagesIncludingSpecialMissionsAndStagesWithoutGravity) {
    engine::Resources::SetRoot(stagetest::FixtureRoot());
    auto special = DataManager::LoadStage(10001, 0);
    ASSERT_TRUE(special.has_value());
    EXPECT_EQ(special->limit_Move, 15);
    EXPECT_EQ(special->missionType, MissionType::Score);

    // Written by the editor without gravity: no row arrays in the file, so all rows read on.
    const std::string file = stagetest::ReadBytes(stagetest::FixtureRoot() / "Data" / "Stage" / "2.txt");
    // Looks for any name that ends in Y, such as defaultSpawnLineY. With none in the file, the
    // rows found on below can only be defaults.
    EXPECT_EQ(file.find("Y\""), std::string::npos);
    auto plain = DataManager::LoadStage(2, 0);
    ASSERT_TRUE(plain.has_value());
    EXPECT_FALSE(plain->isUseGravity);
    ASSERT_TRUE(plain->defaultSpawnLineY.has_value());
    for (bool on : *plain->defaultSpawnLineY) EXPECT_TRUE(on);
    // Turning gravity off does not shorten the list: this file still has one entry for each of the
    // 81 cells.
    EXPECT_EQ(plain->DropDirs.size(), 81u);

    Log::Capture cap;
    EXPECT_FALSE(DataManager::LoadStage(3, 0).has_value());  // a truncated file
    EXPECT_TRUE(cap.Contains("stage 3 cannot be read", LogLevel::Error));
}

// Set 0 is written straight into the stage folder the game reads, so a saved stage plays
// at once; another set goes under its letter.
TEST_F(StageFilesTest, SaveStageWritesTheContractedFileIntoTheStageFolder) {
    const Stage golden = stagetest::GoldenStage();
    // The third argument picks the set and the last one asks for securing. Set 0 has no letter in
    // its path, set 1 goes under B and set 2 under C.
    ASSERT_TRUE(DataManager::SaveStage(7, golden, 0, false));
    ASSERT_TRUE(DataManager::SaveStage(7, golden, 1, false));
    const std::string written = stagetest::ReadBytes(m_Dir / "Data/Stage/7.txt");
    // Compared byte for byte with the fixture of the same record, so any change to the writer's
    // layout, to Contraction or to the mark shows up here.
    EXPECT_EQ(written, stagetest::ReadBytes(stagetest::FixtureRoot() / "Data" / "Stage" / "1.txt"));
    EXPECT_EQ(written, kBom + ContractedGolden());
    EXPECT_EQ(DataManager::LoadStage(7, 0), golden);
    // The path mixes in backslashes on purpose: LoadFromFile has to accept them as separators too.
    EXPECT_EQ(DataManager::LoadFromFile<Stage>((m_Dir / "Data\\Stage\\B\\7.txt").string()), golden);
    // Only the path is worked out here; no file 10002 is written. generic_string gives forward
    // slashes, which is the form StageFilePath returns.
    EXPECT_EQ(DataManager::StageFilePath(10002, 2), (m_Dir / "Data/Stage/C/10002.txt").generic_string());
}

// Both folders are settings: pointed elsewhere, the writer and the reader follow.
TEST_F(StageFilesTest, StageFoldersAreSettings) {
    const Stage golden = stagetest::GoldenStage();
    const std::filesystem::path elsewhere = m_Dir / "drafts";
    engine::Settings::Set("storage.stage_write_folder", elsewhere.string());
    engine::Settings::Set("storage.stage_read_folder", elsewhere.string());
    ASSERT_TRUE(DataManager::SaveStage(9, golden, 0, false));
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "9.txt"));
    // The default folder must stay untouched, which shows that the setting replaces the target and
    // does not add a second one.
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "Data/Stage/9.txt"));
    EXPECT_EQ(DataManager::LoadStage(9, 0), golden);
    // Only the reader is pointed back. The file still lies in the drafts folder, yet the stage now
    // counts as missing, so the reader does not fall back to the write folder.
    engine::Settings::Set("storage.stage_read_folder", (m_Dir / "Data/Stage").string());
    {
        Log::Capture cap;
        EXPECT_FALSE(DataManager::LoadStage(9, 0).has_value());
        EXPECT_TRUE(cap.Contains("stage 9 has no stage file", LogLevel::Error));
    }
}

// Both seams are members of DataManager, so a function assigned to one stays in force until it is
// replaced. The blocks therefore depend on their order: the first needs an empty SecureStage, and
// the stage 6 refusal needs the restorer installed for stage 5.
TEST_F(StageFilesTest, SecuringWorksOnACopyThroughTheSeams) {
    const Stage original = stagetest::GoldenStage();
    Stage record = original;

    {  // No secured-stage layer installed: nothing is written, and that is reported.
        Log::Capture cap;
        EXPECT_FALSE(DataManager::SaveStage(5, record, 0, true));
        EXPECT_TRUE(cap.Contains("stage 5 cannot be secured", LogLevel::Error));
        EXPECT_FALSE(std::filesystem::exists(m_Dir / "Assets/Data/StageSecurity/5.txt"));
    }

    int securedStage = 0;
    DataManager::SecureStage = [&](int stage, Stage& s) {
        securedStage = stage;
        std::reverse(s.items.begin(), s.items.end());
        s._SRKey = 9;
        s._SecurityKey = "token";
        return true;
    };
    ASSERT_TRUE(DataManager::SaveStage(5, record, 0, true));
    EXPECT_EQ(securedStage, 5);
    // The securer changed the Stage it was given, so an untouched record proves that SaveStage
    // passed it a copy.
    EXPECT_EQ(record, original);
    const std::string file = stagetest::ReadBytes(m_Dir / "Assets/Data/StageSecurity/5.txt");
    // A secured file has the same outer form as a plain one. The mark is cut off first, then the
    // text is un-contracted, and only then is it JSON that Parse can read.
    auto secured = engine::json::Parse<Stage>(DataManager::UnContraction(file.substr(3)));
    ASSERT_TRUE(secured.has_value());
    EXPECT_EQ(secured->_SRKey, 9);
    // Reversing 81 items moves index i to 80 - i, so place 44 now holds what stood at 80 - 44 =
    // 36.
    EXPECT_EQ(secured->items[44], original.items[36]);

    // The reader hands every record to the restore seam.
    PutResource("Data/Stage/5.txt", file);
    int restoredStage = 0;
    DataManager::SecuredStageLoad = [&](int stage, Stage& s) {
        restoredStage = stage;
        // Returning false tells the loader to drop the record. The key check runs before the items
        // are touched, and reversing them a second time restores their order.
        if (s._SecurityKey != "token") return false;
        std::reverse(s.items.begin(), s.items.end());
        return true;
    };
    auto loaded = DataManager::LoadStage(5, 0);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(restoredStage, 5);
    // Only the items are compared, because this restorer leaves the number and the key that the
    // securer set.
    EXPECT_EQ(loaded->items, original.items);
    {  // A record the check refuses is no record.
        // The golden stage does not carry the key "token", so it parses well but the restorer
        // turns it down. The log must then say "refused" and not "cannot be read".
        PutResource("Data/Stage/6.txt", ContractedGolden());
        Log::Capture cap;
        EXPECT_FALSE(DataManager::LoadStage(6, 0).has_value());
        EXPECT_TRUE(cap.Contains("stage 6 is refused", LogLevel::Error));
    }
    {  // A securer that fails writes nothing.
        DataManager::SecureStage = [](int, Stage&) { return false; };
        Log::Capture cap;
        EXPECT_FALSE(DataManager::SaveStage(8, record, 0, true));
        EXPECT_TRUE(cap.Contains("stage 8 could not be secured", LogLevel::Error));
        EXPECT_FALSE(std::filesystem::exists(m_Dir / "Assets/Data/StageSecurity/8.txt"));
    }

    // The unsecured writer clears the secured fields of its copy only.
    record._SRKey = 9;
    record._ORIKey = "abc";
    ASSERT_TRUE(DataManager::SaveStageNotSec(6, record, 0));
    EXPECT_EQ(record._ORIKey, "abc");
    // LoadFromFile reads the record without the restore seam. LoadStage would hand it to the
    // restorer that is still installed, which refuses a record without its key.
    auto plain = DataManager::LoadFromFile<Stage>(DataManager::StageFilePath(6, 0));
    ASSERT_TRUE(plain.has_value());
    // The cleared value is -1, not the 0 that a newly built Stage starts with.
    EXPECT_EQ(plain->_SRKey, -1);
    EXPECT_TRUE(plain->_ORIKey.empty());
}

TEST_F(StageFilesTest, ShippedWorldMysteryAndTreeFiles) {
    engine::Resources::SetRoot({});
    Log::Capture cap;
    const WorldData world = DataManager::LoadWorld(0);
    ASSERT_GE(world.m_DicMissionType.size(), 10u);
    // A map of N entries that contains each of "1" to "N" can contain no other key, so this proves
    // that the stage numbers have no gaps and no strays.
    for (int stage = 1; stage <= static_cast<int>(world.m_DicMissionType.size()); ++stage) {
        EXPECT_TRUE(world.m_DicMissionType.count(std::to_string(stage))) << stage;
    }
    const MysteryData mystery = DataManager::LoadMysteryData(0);
    ASSERT_EQ(mystery.List_Prob.size(), 10u);
    for (int row = 0; row < MysteryData::RowCount; ++row) {
        EXPECT_EQ(mystery.List_Prob[row].size(), 21u);
        // A failed load hands back a table of zeros, so totals above 0 also show that the real
        // file was read.
        EXPECT_GT(mystery.total[row], 0) << row;
        EXPECT_GT(mystery.totalonlyItem[row], 0) << row;
    }
    const S_TreeData tree = DataManager::LoadSTreeData(0);
    ASSERT_EQ(tree.List_Prob.size(), 5u);
    for (int row = 0; row < S_TreeData::RowCount; ++row) {
        EXPECT_EQ(tree.List_Prob[row].size(), 15u);
        EXPECT_GT(tree.total[row], 0) << row;
    }
    // The capture was opened before the first load, so this covers all three files.
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
}

TEST_F(StageFilesTest, WorldMysteryAndTreeFilesAreReadWithoutContraction) {
    // Un-contracting would turn the key "t" into true and "ps" into "panels".
    PutResource("Data/Stage/World/WorldData.json",
                kBom + "{\r\n\t\"m_DicMissionType\": \r\n\t\t{\r\n\t\t\t\"1\": \"Jam\",\r\n\t\t\t\"ps\": \"Score\","
                       "\r\n\t\t\t\"t\": \"Bear\"\r\n\t\t}\r\n}");
    // The world file is found here with a .json ending and, in the writers' test, with .txt.
    const WorldData world = DataManager::LoadWorld(0);
    EXPECT_EQ(world.m_DicMissionType,
              (WorldData::MissionTypes{{"1", MissionType::Jam}, {"ps", MissionType::Score}, {"t", MissionType::Bear}}));

    MysteryData mystery;
    mystery.List_Prob[9][0] = 4;
    PutResource("Data/Stage/Item/MysteryData.txt", ToJson(mystery, engine::json::Layout::Compact));
    // The file holds weights only. The total of 4 is worked out on loading, from a row whose other
    // weights are 0.
    EXPECT_EQ(DataManager::LoadMysteryData(0).total[9], 4);
    EXPECT_EQ(DataManager::LoadMysteryData(0).total[9], 4);  // read again, not added up twice

    // A table edited between two games is what the second one reads.
    mystery.List_Prob[9][0] = 7;
    PutResource("Data/Stage/Item/MysteryData.txt", ToJson(mystery, engine::json::Layout::Compact));
    EXPECT_EQ(DataManager::LoadMysteryData(0).total[9], 7);
    S_TreeData tree;
    tree.List_Prob[2][1] = 3;
    PutResource("Data/Stage/Item/S_TreeData.txt", ToJson(tree, engine::json::Layout::Compact));
    EXPECT_EQ(DataManager::LoadSTreeData(0).List_Prob[2][1], 3);
    tree.List_Prob[2][1] = 5;
    PutResource("Data/Stage/Item/S_TreeData.txt", ToJson(tree, engine::json::Layout::Compact));
    EXPECT_EQ(DataManager::LoadSTreeData(0).List_Prob[2][1], 5);
}

TEST_F(StageFilesTest, BadProbabilityTablesGiveZeroTables) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        const char* logged;
    };
    const std::string row21 = "[" + std::string("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1") + "]";
    const std::string row20 = "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]";
    // Builds a table of n rows in which the last one is replaced. rows(row21, 10, row20) gives
    // nine rows of 21 weights and a short one at index 9, the index the messages name.
    auto rows = [](const std::string& row, int n, const std::string& last) {
        std::string s = "{\"List_Prob\": [";
        for (int i = 0; i < n; ++i) s += (i ? "," : "") + (i == n - 1 ? last : row);
        return s + "]}";
    };
    // These strings must outlive the cases array, which keeps only their c_str() pointers.
    // Building them inside the array would leave the pointers dangling.
    const std::string shortRow = rows(row21, 10, row20);
    const std::string nineRows = rows(row21, 9, row21);
    // The row still adds up to 20 - 5 = 15, so the check has to look at each weight and not just
    // at the sum.
    const std::string negative = rows(row21, 10, "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,-5]");
    // Each weight fits a 32-bit integer, but 2000000000 + 2000000000 = 4000000000 is beyond its
    // limit of 2147483647.
    const std::string huge = rows(row21, 10, "[2000000000,2000000000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
    const Case cases[] = {
        {"missing", nullptr, "no file Data/Stage/Item/MysteryData"},
        {"not JSON", "{\"List_Prob\": [[1,2", "parse error"},
        {"short row", shortRow.c_str(), "List_Prob[9] has 20 weights, expected 21"},
        {"nine rows", nineRows.c_str(), "List_Prob has 9 rows, expected 10"},
        {"negative weight", negative.c_str(), "List_Prob[9] has a negative weight"},
        {"overflowing row", huge.c_str(), "List_Prob[9] weights add up beyond the integer range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left behind; a case without a file would otherwise read
        // the old one.
        std::filesystem::remove_all(m_Dir / "Data");
        if (c.text) PutResource("Data/Stage/Item/MysteryData.txt", c.text);
        Log::Capture cap;
        const MysteryData table = DataManager::LoadMysteryData(0);
        // One bad row discards the whole table: the nine good rows, each adding up to 21 in the
        // file, must also come back as zeros.
        ExpectZeroTable(table);
        for (auto total : table.totalonlyItem) EXPECT_EQ(total, 0);
        EXPECT_TRUE(cap.Contains("LoadMysteryData", LogLevel::Error));
        EXPECT_TRUE(cap.Contains(c.logged, LogLevel::Error));
    }

    // The cast gives both entries the type const char*; a bare nullptr would have its own type and
    // the list could not be deduced. The second text has the right five rows but one weight in
    // each, where 15 are expected.
    for (const char* text : {static_cast<const char*>(nullptr), "{\"List_Prob\": [[1],[1],[1],[1],[1]]}"}) {
        std::filesystem::remove_all(m_Dir / "Data");
        if (text) PutResource("Data/Stage/Item/S_TreeData.txt", text);
        Log::Capture cap;
        ExpectZeroTable(DataManager::LoadSTreeData(0));
        // The tree loader logs this same line, that the file does not exist, for a malformed file
        // as well as for a missing one.
        EXPECT_TRUE(cap.Contains("S_TreeData.txt 파일이 존재하지 않습니다.", LogLevel::Error));
    }

    Log::Capture cap;
    // The loop above leaves no World folder behind, so this load finds nothing and gives an empty
    // map.
    EXPECT_TRUE(DataManager::LoadWorld(0).m_DicMissionType.empty());
    EXPECT_TRUE(cap.Contains("LoadWorld: no world data", LogLevel::Error));
}

TEST_F(StageFilesTest, WorldMysteryAndTreeWritersWritePlainPrettyJson) {
    WorldData world;
    // Given out of order on purpose. The file must list 1, 2, 10, which is number order; plain
    // text order would put "10" before "2".
    world.m_DicMissionType = {{"10", MissionType::Jam}, {"2", MissionType::Bear}, {"1", MissionType::OrderN}};
    ASSERT_TRUE(DataManager::SaveGame(world, 0));
    EXPECT_EQ(stagetest::ReadBytes(m_Dir / "Data/Stage/World/WorldData.txt"),
              kBom + "{\r\n\t\"m_DicMissionType\": \r\n\t\t{\r\n\t\t\t\"1\": \"OrderN\",\r\n\t\t\t\"2\": \"Bear\","
                     "\r\n\t\t\t\"10\": \"Jam\"\r\n\t\t}\r\n}");

    MysteryData mystery;
    mystery.List_Prob[0][0] = 7;
    ASSERT_TRUE(DataManager::SaveMysteryData(mystery, 1));
    // These writers add the mark and leave the JSON as it is, with no contraction, which matches
    // how the loaders read it.
    EXPECT_EQ(stagetest::ReadBytes(m_Dir / "Data/Stage/B/Item/MysteryData.txt"), kBom + ToJson(mystery));
    ASSERT_TRUE(DataManager::SaveSTreeData(S_TreeData{}, 0));
    EXPECT_EQ(stagetest::ReadBytes(m_Dir / "Data/Stage/Item/S_TreeData.txt"), kBom + ToJson(S_TreeData{}));

    // The goal family of one stage: the packaged world file read, the entry set, set 0 written.
    PutResource("Data/Stage/World/WorldData.txt", ToJson(world));
    ASSERT_TRUE(DataManager::SaveGame_Mission(3, MissionType::Stele));
    // The file name is appended directly, so SetFolder has to return a path that ends in a
    // separator.
    auto written = DataManager::LoadFromFile<WorldData>(DataManager::SetFolder(0) + "World/WorldData.txt");
    ASSERT_TRUE(written.has_value());
    // Three entries were read and stage 3 was not among them, so setting it makes four and keeps
    // the others.
    EXPECT_EQ(written->m_DicMissionType.size(), 4u);
    EXPECT_EQ(written->m_DicMissionType.at("3"), MissionType::Stele);
}

TEST_F(StageFilesTest, RecordsInThePreferences) {
    // The secure store is keyed by the packaged settings; it works over an in-memory store.
    engine::Resources::SetRoot({});
    engine::Settings::Reset();
    // Must follow the settings reset: it drops what SecurityPlayerPrefs holds statically, so that
    // its first use below starts from the packaged settings.
    SecurityPlayerPrefs::ResetStatics();
    engine::ScopedPrefStore store;
    const MissionInfo goal{MissionType::Food, MissionKind::Parfait, 4};
    DataManager::SaveToPlayerPrefs("goal", goal);
    // A record other than a stage is stored as readable JSON with bare line feeds and no
    // contraction.
    EXPECT_EQ(SecurityPlayerPrefs::GetString("goal", ""),
              "{\n\t\"type\": \"Food\",\n\t\"kind\": \"Parfait\",\n\t\"count\": 4\n}");
    EXPECT_EQ(DataManager::LoadFromPlayerPrefs<MissionInfo>("goal"), goal);

    {  // A missing entry is no record, silently; a damaged one is logged.
        Log::Capture cap;
        EXPECT_FALSE(DataManager::LoadFromPlayerPrefs<MissionInfo>("absent").has_value());
        EXPECT_EQ(cap.Lines().size(), 0u);
        SecurityPlayerPrefs::SetString("bad", "{\"count\": true}");
        EXPECT_FALSE(DataManager::LoadFromPlayerPrefs<MissionInfo>("bad").has_value());
        // The message joins a fixed text, the entry's key "bad" and the reader's fault "count:
        // expected an integer" with nothing between them.
        EXPECT_TRUE(cap.Contains("error Load Data!!!!!!!!!!!!!!badcount: expected an integer", LogLevel::Error));
    }

    // A stage is contracted (with the device's line end), logged, and marked saved.
    const Stage golden = stagetest::GoldenStage();
    Log::Capture cap;
    DataManager::SaveToPlayerPrefs("stage", golden);
    // The saved mark is a separate entry whose key is the record's key with "IsSave" appended.
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("stageIsSave", false));
    const std::string stored = SecurityPlayerPrefs::GetString("stage", "");
    EXPECT_NE(stored.find("<>6{<>7\"p\": \"38P\""), std::string::npos);
    // No raw line feed survives contraction, so the stage is stored as a single line.
    EXPECT_EQ(stored.find('\n'), std::string::npos);
    // The log gets the text with its full member names, not the contracted form that is stored.
    EXPECT_TRUE(cap.Contains("\"listinfo\": ", LogLevel::Info));
    EXPECT_EQ(DataManager::LoadFromPlayerPrefs<Stage>("stage"), golden);

    // Compact JSON both ways.
    EXPECT_EQ(DataManager::Serialize(goal), "{\"type\":\"Food\",\"kind\":\"Parfait\",\"count\":4}");
    // The members come in another order than Serialize writes them; they are matched by name.
    EXPECT_EQ(DataManager::Deserialize<MissionInfo>("{\"count\":4,\"kind\":\"Parfait\",\"type\":\"Food\"}"), goal);
    // The static state outlives this test, while the in-memory store goes away at its end, so it
    // is dropped here for whoever uses the class next.
    SecurityPlayerPrefs::ResetStatics();
}
