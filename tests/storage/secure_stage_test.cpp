// Secured stages: securing and loading back gives the original cell order, the key number
// stays in range, and a stage that cannot be put back in order is refused, not played
// scrambled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "storage/DataManager.h"
#include "storage/JFileMgr.h"
#include "storage/ObfuscationBoardData.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/SecurityStageData.h"
#include "storage/Stage.h"

using engine::LogLevel;

namespace {

// A stage whose 81 cells can all be told apart (each panel list carries its cell index).
Stage DistinctStage() {
    const ItemType kinds[] = {ItemType::Normal,  ItemType::Butterfly, ItemType::Line_X,  ItemType::Line_Y,
                              ItemType::Bomb,    ItemType::Rainbow,   ItemType::Donut,   ItemType::Spiral,
                              ItemType::TimeBomb, ItemType::Key,      ItemType::None};
    Stage stage;
    for (int i = 0; i < Stage::CellCount; ++i) {
        auto cell = static_cast<std::size_t>(i);
        // Items repeat after 11 cells and colours after 8, so a swap of two equal ones would go
        // unseen. The value i in the panel list is what gives each cell its own mark.
        stage.items[cell] = kinds[cell % std::size(kinds)];
        stage.colors[cell] = static_cast<ColorType>(i % 8);
        PanelData ground;
        ground.defence = -1;
        ground.value = i;
        // The second panel varies in type and defence: cell 3 gets Ice_Cage with 3, cell 4 gets
        // Bread_Block with 4. The bread blocks also give the bread goal below something to count.
        PanelData cover;
        cover.paneltype = (i % 3 == 0) ? PanelType::Ice_Cage : PanelType::Bread_Block;
        cover.defence = i % 5;
        stage.panels[cell].listinfo = {ground, cover};
    }
    // Playable, so the stage reader takes it.
    stage.appearColor.fill(true);
    // Rising star scores, a positive move limit and the family flag of the goal satisfy the stage
    // check. Without them LoadStage in the last test would refuse the stage for a reason unrelated
    // to securing.
    stage.scoreStar1 = 1000;
    stage.scoreStar2 = 2000;
    stage.scoreStar3 = 3000;
    stage.limit_Move = 25;
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Bread, 0}};  // counted from the layout
    return stage;
}

// Install and Uninstall bracket each test. TearDown resets the settings before the
// SecurityPlayerPrefs statics, so the next test starts from the shipped values, even after one
// that changed a version, an identifier or a phrase.
class SecureStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SecurityPlayerPrefs::ResetStatics();
        SecurityStageData::Install();
    }
    void TearDown() override {
        SecurityStageData::Uninstall();
        engine::Settings::Reset();
        SecurityPlayerPrefs::ResetStatics();
    }
};

// Compares just the three cell arrays that securing reorders. The key number, token and order
// texts are left out, because a restored record need not match the original in them.
bool SameCells(const Stage& a, const Stage& b) {
    return a.items == b.items && a.colors == b.colors && a.panels == b.panels;
}

}  // namespace

TEST_F(SecureStageTest, SecureThenRestoreGivesTheOriginalCellsForManySeeds) {
    const Stage original = DistinctStage();
    for (std::uint64_t seed : {1u, 2u, 3u, 42u, 977u, 65537u}) {
        SCOPED_TRACE(seed);
        // The generator is shared state; seeding it makes each run repeatable, and the trace above
        // names the seed that failed.
        engine::Random::InitState(seed);
        Stage record = original;
        ASSERT_TRUE(SecurityStageData::SecureStage(12, record));
        EXPECT_GE(record._SRKey, 4);
        EXPECT_LE(record._SRKey, 15);
        EXPECT_FALSE(record._SecurityKey.empty());
        // Panels are compared because no two cells have equal lists, so any order other than the
        // original one shows up as a difference.
        EXPECT_NE(record.panels, original.panels);  // stored scrambled
        EXPECT_EQ(record.limit_Move, original.limit_Move);

        EXPECT_TRUE(SecurityStageData::RestoreStage(12, record));
        EXPECT_TRUE(SameCells(record, original));
    }
}

TEST_F(SecureStageTest, KeyNumberAndPermutationText) {
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int key = SecurityStageData::CreateSRKey();
        ASSERT_GE(key, 4);
        ASSERT_LE(key, 15);
        seen.insert(key);
    }
    // 4 to 15 inclusive makes 12 values. With 2000 draws a missing one points to a wrong range and
    // not to chance, and the fixed seed keeps the result the same on each run.
    EXPECT_EQ(seen.size(), 12u);

    std::vector<int> perm = ObfuscationBoardData::Obfuscate(81, 3);
    EXPECT_TRUE(ObfuscationBoardData::IsPermutation(perm, 81));
    const std::string& text = ObfuscationBoardData::_str_array;
    // A space follows each number, the last one included, which gives 81 spaces and not 80.
    EXPECT_EQ(std::count(text.begin(), text.end(), ' '), 81);
    EXPECT_EQ(text.back(), ' ');
    EXPECT_EQ(text.find("  "), std::string::npos);
    EXPECT_EQ(ObfuscationBoardData::Revert(text), perm);
    // Revert skips extra spaces and drops the x without reporting it, and it does not check the
    // range, so -4 is kept. Whether the numbers form a valid order is left to IsPermutation.
    EXPECT_EQ(ObfuscationBoardData::Revert("3 x 1  2 -4 "), (std::vector<int>{3, 1, 2, -4}));
    EXPECT_TRUE(ObfuscationBoardData::Revert("").empty());
}

TEST_F(SecureStageTest, TokenChecksStageKeyVersionAndIdentifier) {
    SecurityStageData data("12", "7");
    const std::string token = data.Encrypt();
    // The key number comes first in the token text although the constructor takes the stage first.
    EXPECT_EQ(data.Decrypt(token), "7,12," + engine::Settings::Get("app.version") + "," +
                                       engine::Settings::Get("app.identifier"));
    EXPECT_TRUE(SecurityStageData::CheckKey("12", "7", token));
    EXPECT_FALSE(SecurityStageData::CheckKey("13", "7", token));
    EXPECT_FALSE(SecurityStageData::CheckKey("12", "8", token));
    EXPECT_FALSE(SecurityStageData::CheckKey("12", "7", ""));
    EXPECT_FALSE(SecurityStageData::CheckKey("12", "7", "not base64"));
    // 24 Base64 characters still decode, to 18 bytes, so unlike the text above this one has to be
    // refused after decoding.
    EXPECT_FALSE(SecurityStageData::CheckKey("12", "7", data.Encrypt().substr(0, 24)));
    // The version is read when the token is checked, so a token made under the earlier version
    // stops matching at once.
    engine::Settings::Set("app.version", "9.9.9");
    EXPECT_FALSE(SecurityStageData::CheckKey("12", "7", token));
}

TEST_F(SecureStageTest, UnsecuredRecordsAreUsedAsRead) {
    Stage record = DistinctStage();
    engine::Log::Capture capture;
    EXPECT_TRUE(SecurityStageData::RestoreStage(3, record));
    // A key number of -1 marks a record as unsecured, as the untouched one of a new record does.
    // Such a stage is accepted without an error and its cells stay where they are.
    record._SRKey = -1;
    EXPECT_TRUE(SecurityStageData::RestoreStage(3, record));
    EXPECT_TRUE(SameCells(record, DistinctStage()));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(SecureStageTest, StagesThatCannotBeRestoredAreRefused) {
    engine::Random::InitState(5);
    Stage secured = DistinctStage();
    ASSERT_TRUE(SecurityStageData::SecureStage(20, secured));

    std::string duplicate;
    // Gives 0 to 79 and then 79 again: 81 numbers, all in range, so just the repeat (and the
    // missing 80) can give it away.
    for (int i = 0; i < 81; ++i) duplicate += std::to_string(i == 80 ? 79 : i) + " ";
    std::string short80;
    for (int i = 0; i < 80; ++i) short80 += std::to_string(i) + " ";
    // Has 81 distinct numbers, but 81 is one past the last cell index, 80.
    std::string outOfRange = short80 + "81 ";
    // Has 81 words, yet Revert drops the x, so 80 numbers remain and the order is too short.
    std::string withJunk = short80 + "x ";

    // The stage number is passed by reference along with the record, so a case can damage either
    // one, or change a global setting instead.
    struct Case {
        const char* name;
        std::function<void(Stage&, int&)> damage;
    };
    // The bad orders are enciphered properly, so they decipher and must be caught by the check of
    // the order itself. The last two order cases fail earlier, with text that was not enciphered
    // or is empty.
    const Case cases[] = {
        {"another version", [](Stage&, int&) { engine::Settings::Set("app.version", "2.0.0"); }},
        {"another identifier", [](Stage&, int&) { engine::Settings::Set("app.identifier", "com.other.game"); }},
        {"another stage", [](Stage&, int& stage) { stage = 21; }},
        {"another key number", [](Stage& s, int&) { s._SRKey = s._SRKey == 4 ? 5 : 4; }},
        {"other pass phrase", [](Stage&, int&) { engine::Settings::Set("crypto.stage_pass_2", "zzzzz"); }},
        {"token damaged", [](Stage& s, int&) { s._SecurityKey[3] = s._SecurityKey[3] == 'A' ? 'B' : 'A'; }},
        {"token removed", [](Stage& s, int&) { s._SecurityKey.clear(); }},
        {"order with a repeat", [&](Stage& s, int&) { s._ORIKey = SecurityPlayerPrefs::Encrypt(duplicate); }},
        {"order of 80 cells", [&](Stage& s, int&) { s._ORCKey = SecurityPlayerPrefs::Encrypt(short80); }},
        {"order beyond the board", [&](Stage& s, int&) { s._ORPKey = SecurityPlayerPrefs::Encrypt(outOfRange); }},
        {"order with junk", [&](Stage& s, int&) { s._ORPKey = SecurityPlayerPrefs::Encrypt(withJunk); }},
        {"order not enciphered", [](Stage& s, int&) { s._ORCKey = "0 1 2 3 "; }},
        {"order missing", [](Stage& s, int&) { s._ORIKey.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage record = secured;
        int stage = 20;
        c.damage(record, stage);
        // Copied after the damage, since some cases edit the record themselves; the comparison
        // below is about what RestoreStage changed.
        const Stage before = record;
        engine::Log::Capture capture;
        EXPECT_FALSE(SecurityStageData::RestoreStage(stage, record));
        EXPECT_TRUE(capture.Contains("cannot be played", LogLevel::Error));
        // In the cases with a bad _ORPKey the item and colour orders are still good, so the orders
        // have to be checked before a cell is moved.
        EXPECT_TRUE(SameCells(record, before));
        // Undoes the cases that change a setting; otherwise the next case would be refused for
        // that reason and prove nothing about its own damage.
        engine::Settings::Reset();
    }
}

TEST_F(SecureStageTest, MissingPassPhraseSecuresNothing) {
    for (int i = 0; i < 4; ++i) engine::Settings::Set("crypto.stage_pass_" + std::to_string(i), "");
    SecurityStageData::_keys.clear();  // no key from an earlier construction
    SecurityStageData::_iv.clear();
    Stage record = DistinctStage();
    engine::Log::Capture capture;
    EXPECT_FALSE(SecurityStageData::SecureStage(4, record));
    EXPECT_TRUE(capture.Contains("SecurityStageData Initialized Fail!", LogLevel::Error));
    // Compares the whole record, so a failed call may leave behind neither moved cells nor a key
    // number.
    EXPECT_TRUE(record == DistinctStage());
}

// Through the stage writer and reader: a secured stage file loads in cell order; one made
// for another version gives no record.
TEST_F(SecureStageTest, LoadStageRestoresOrRefusesSecuredFiles) {
    engine::Settings::Get("app.version");  // settings read from the real data folder first
    std::string pattern = (std::filesystem::temp_directory_path() / "secure_stage_XXXXXX").string();
    const std::filesystem::path root = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(root / "Data" / "Stage");
    const char* dataDir = std::getenv("GAME_DATA_DIR");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // variable is unset.
    const std::string keptDataDir = dataDir ? dataDir : "";
    ::unsetenv("GAME_DATA_DIR");
    engine::Resources::SetRoot(root);
    JFileMgr::SetRoot(root);

    engine::Random::InitState(99);
    const Stage original = DistinctStage();
    ASSERT_TRUE(DataManager::SaveStage(31, original, 0, true));
    // The secured file is written to its own path, while the load below finds the stage at
    // Data/Stage/31.txt, so it is copied there.
    std::filesystem::copy_file(root / DataManager::SecuredStageFilePath(31), root / "Data" / "Stage" / "31.txt");

    auto loaded = DataManager::LoadStage(31, 0);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(SameCells(*loaded, original));

    // The file itself is unchanged; its token names the version it was saved under, and that no
    // longer matches.
    engine::Settings::Set("app.version", "0.0.1");
    engine::Log::Capture capture;
    EXPECT_FALSE(DataManager::LoadStage(31, 0).has_value());
    EXPECT_TRUE(capture.Contains("refused by the secured-stage check", LogLevel::Error));

    // The roots are shared by the whole program, so they are cleared before the folder they point
    // to is deleted.
    engine::Resources::SetRoot({});
    JFileMgr::SetRoot({});
    if (!keptDataDir.empty()) ::setenv("GAME_DATA_DIR", keptDataDir.c_str(), 1);
    std::filesystem::remove_all(root);
}
