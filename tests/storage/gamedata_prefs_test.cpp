// The player save against the secure preference store: defaults, keys, text forms, the
// character inventory bits.
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata_fixture.h"

namespace {

// Moves the save to and from the preference store, which the fixture empties before and after each
// test. LoadData_PlayerPrefs replaces what is in memory, taking the default where a key is
// missing, and SaveData_PlayerPrefs writes the fields as text under their keys. Two fields are
// special: an empty display name is not written, and the coupon flag is read but not written. The
// character methods work without a whole save or load: setting writes the inventory straight to
// the store, and asking reads it from there.
TEST_F(GameDataTest, FreshStoreGivesTheDefaultOfEveryField) {
    GameData& d = Save();
    d.MyGold = 99;  // the load must overwrite, not keep, what is in memory
    d.GamePlayFirst = false;
    d.LoadData_PlayerPrefs(false);

    // The 64-bit columns let flags, counts and the inventory share one table, with true compared
    // as 1. The name is there for the failure message.
    struct Row {
        const char* field;
        std::int64_t value;
        std::int64_t expected;
    };
    // The values are copied while the table is built, so the load has to come before it.
    const Row rows[] = {
        {"MyGold", d.MyGold, 0}, {"MyStar", d.MyStar, 0}, {"MyRewardStar", d.MyRewardStar, 0},
        {"CurrentPart", d.CurrentPart, 0}, {"CurrentStage", d.CurrentStage, 0}, {"NowMissionLevel", d.NowMissionLevel, 0},
        {"GamePlayFirst", d.GamePlayFirst, 1}, {"LoginChk", d.LoginChk, 0}, {"AdsFreeChk", d.AdsFreeChk, 0},
        {"AdsFreeDisplayCnt", d.AdsFreeDisplayCnt, 0}, {"FreeRewardnowindex", d.FreeRewardnowindex, 0},
        {"RateRecodeChk", d.RateRecodeChk, 0}, {"RateRecodeIndex", d.RateRecodeIndex, 49}, {"sharechk", d.sharechk, 0},
        {"BeforeSuperSale", d.BeforeSuperSale, 0}, {"AcvStageIndex", d.AcvStageIndex, 0}, {"AcvStarIndex", d.AcvStarIndex, 0},
        {"AcvComboIndex", d.AcvComboIndex, 0}, {"AcvScoreIndex", d.AcvScoreIndex, 0}, {"MyBestScore", d.MyBestScore, 0},
        {"MyBestConsecutiveVictories", d.MyBestConsecutiveVictories, 0},
        {"isPVPTutorialCompleted", d.isPVPTutorialCompleted, 0}, {"isPVPCharacterUpdated", d.isPVPCharacterUpdated, 0},
        {"EquipCharacterIndex", d.EquipCharacterIndex, 0}, {"CharacterInventory", d.CharacterInventory, 0},
        {"WinCount", d.WinCount, 0}, {"PVPPlayCount", d.PVPPlayCount, 0}, {"PVPStemina", d.PVPStemina, 5},
        {"Bg_Snd", d.Bg_Snd, 1}, {"Effect_Snd", d.Effect_Snd, 1}, {"Notification", d.Notification, 1},
        {"Packageitem1buychk", d.Packageitem1buychk, 0}, {"Packageitem8buychk", d.Packageitem8buychk, 0},
        {"HotTimeDay", d.HotTimeDay, 0}, {"HotTimeHour1", d.HotTimeHour1, 0}, {"ItemTutorial3", d.ItemTutorial3, 0},
        {"isUsedFacebookCoupon", d.isUsedFacebookCoupon, 0},
    };
    for (const Row& row : rows) EXPECT_EQ(row.value, row.expected) << row.field;
    EXPECT_EQ(d.BestStartData, "");
    EXPECT_EQ(d.DisplayName, "");
    EXPECT_EQ(d.MyItemCnt, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_TRUE(d.BestStars.empty());
    // A new save in memory already holds the same defaults.
    EXPECT_EQ(d, GameData());
}

// A save with every field away from its default.
GameData Distinct() {
    // The numbers differ from one another, so two fields stored under each other's key would be
    // noticed. The best-star string and the coupon flag stay at their defaults. The flag has to:
    // saving does not write it, so a true here would load back as false and break the round trip.
    GameData d;
    d.MyGold = 1001; d.MyStar = 1002; d.MyRewardStar = 1003; d.MyItemCnt = {4, 5, 6};
    d.CurrentPart = 7; d.CurrentStage = 8; d.NowMissionLevel = 9; d.GamePlayFirst = false; d.LoginChk = true;
    d.DisplayName = "Ana"; d.AdsFreeChk = true; d.AdsFreeDisplayCnt = 10; d.FreeRewardnowindex = 11;
    d.RateRecodeChk = true; d.RateRecodeIndex = -1; d.sharechk = true; d.BeforeSuperSale = true;
    d.AcvStageIndex = 12; d.AcvStarIndex = 13; d.AcvComboIndex = 14; d.AcvScoreIndex = 15; d.MyBestScore = 16;
    d.MyBestConsecutiveVictories = 17; d.isPVPTutorialCompleted = true; d.isPVPCharacterUpdated = true;
    // Beyond 32 bits, so the store must keep the inventory as a 64-bit number.
    d.EquipCharacterIndex = 18; d.CharacterInventory = 5000000000LL; d.WinCount = 19; d.PVPPlayCount = 20;
    d.PVPStemina = 21; d.Bg_Snd = false; d.Effect_Snd = false; d.Notification = 0;
    d.Packageitem1buychk = d.Packageitem2buychk = d.Packageitem3buychk = d.Packageitem4buychk = true;
    d.Packageitem5buychk = d.Packageitem6buychk = d.Packageitem7buychk = d.Packageitem8buychk = true;
    d.HotTimeDay = 22; d.HotTimeHour1 = d.HotTimeHour2 = d.HotTimeHour3 = true;
    d.ItemTutorial1 = d.ItemTutorial2 = d.ItemTutorial3 = true;
    return d;
}

TEST_F(GameDataTest, EveryFieldIsStoredUnderItsKeyAndReadsBack) {
    const GameData original = Distinct();
    // Saved from a temporary copy, because saving may change the object, as it does when it merges
    // the best stars. The original stays as it was for the comparison at the end.
    GameData(original).SaveData_PlayerPrefs(false);

    struct Row {
        const char* key;
        const char* text;
    };
    // The keys are the stored spelling and often differ from the member names, as with CurrenPart,
    // Login or isBGM. A changed key would leave values that are already stored unread. Flags are
    // stored as the words True and False.
    const Row rows[] = {
        {"MyGold", "1001"}, {"MyStar", "1002"}, {"MyRewardStar", "1003"}, {"MyItem0", "4"}, {"MyItem1", "5"},
        {"MyItem2", "6"}, {"CurrenPart", "7"}, {"CurrentStage", "8"}, {"nowmissionlevel", "9"},
        {"GamePalyFirst", "False"}, {"Login", "True"}, {"DisplayName", "Ana"}, {"addfreechk", "True"},
        {"Addfreepopupcnt", "10"}, {"FreeRewardnowindex", "11"}, {"raterecodechk", "True"}, {"raterecodeIndex", "-1"},
        {"sharechk", "True"}, {"beforesupersale", "True"}, {"AcvStageIndex", "12"}, {"AcvStarIndex", "13"},
        {"AcvComboIndex", "14"}, {"AcvScoreIndex", "15"}, {"GPGSmybestscore", "16"},
        {"GPGSmybestconsecutivevictories", "17"}, {"isPVPTutorialCompleted", "True"},
        {"isPVPCharacterUpdated", "True"}, {"EquipCharacterIndex", "18"}, {"CharacterInventory", "5000000000"},
        {"WinCount", "19"}, {"PVPPlayCount", "20"}, {"PVPStemina", "21"}, {"isBGM", "False"}, {"isEffect", "False"},
        {"notification", "0"}, {"Packageitem1buychk", "True"}, {"Packageitem5buychk", "True"},
        {"Packageitem8buychk", "True"}, {"HotTimeDay", "22"}, {"HotTimeHour2", "True"}, {"ItemTutorial1", "True"},
        {"ItemTutorial3", "True"},
    };
    for (const Row& row : rows) EXPECT_EQ(SecurityPlayerPrefs::GetSecurityValue(row.key), row.text) << row.key;

    // Loaded into a new object, so a key that is written but not read back leaves a default and
    // breaks the equality.
    GameData loaded;
    loaded.LoadData_PlayerPrefs(false);
    EXPECT_EQ(loaded, original);
}

TEST_F(GameDataTest, SaveLeavesAnEmptyNameAndTheCouponFlagAlone) {
    // Stored beforehand, so that writing the empty name would be seen to wipe it.
    SecurityPlayerPrefs::SetString("DisplayName", "Kept");
    GameData d;
    d.isUsedFacebookCoupon = true;  // the options popup stores this one itself
    d.SaveData_PlayerPrefs(true);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("DisplayName", ""), "Kept");
    EXPECT_FALSE(SecurityPlayerPrefs::HasKey("isUsedFacebookCoupon"));

    // Store and memory now disagree, and after the load the stored true must win. Together with
    // the check above, this shows that the flag is read here but written elsewhere.
    SecurityPlayerPrefs::SetBool("isUsedFacebookCoupon", true);
    d.isUsedFacebookCoupon = false;
    d.LoadData_PlayerPrefs(false);
    EXPECT_TRUE(d.isUsedFacebookCoupon);
    EXPECT_EQ(d.DisplayName, "Kept");
}

TEST_F(GameDataTest, SetHasCharacterKeepsToTheEightCharacterBits) {
    struct Case {
        std::int64_t before;
        int idx;
        bool value;
        std::int64_t after;
    };
    // Setting adds one bit and leaves the others: 513 with index 0 stays 513, bit 9 included.
    // Clearing keeps just the low eight bits without the one named: 517 with index 2 becomes 1, as
    // bit 9 goes too. An index outside 0 to 7 changes nothing in either direction.
    const Case cases[] = {
        {0, 2, true, 0b100},
        {0b1, 7, true, 0b1000'0001},
        {0, 9, true, 0},                      // no character 9: nothing changes
        {0, -1, true, 0},
        {(1 << 9) | 0b101, 2, false, 0b1},    // clearing also drops every bit above 7
        {(1 << 9) | 0b1, 0, true, (1 << 9) | 0b1},
        {0xFF, 7, false, 0x7F},
        {0b100, 12, false, 0b100},
    };
    for (const Case& c : cases) {
        GameData& d = Save();
        // Only memory is set here, while the store still holds the result of the case before. The
        // method must therefore start from the member, not from the stored value.
        d.CharacterInventory = c.before;
        d.SetHasCharacter(c.idx, c.value);
        EXPECT_EQ(d.CharacterInventory, c.after) << c.before << " idx " << c.idx << " " << c.value;
        // The store is written even when the index is refused. The second case leaves 129 there,
        // and the third, with index 9, must still bring it to 0.
        EXPECT_EQ(SecurityPlayerPrefs::GetLong("CharacterInventory", -1), c.after);
    }
}

TEST_F(GameDataTest, GetHasCharacterReadsTheStoredInventory) {
    GameData& d = Save();
    // Written to the store alone, while the member in memory is still 0. Bit 40 needs the 64-bit
    // constant, as shifting a plain int that far is undefined.
    SecurityPlayerPrefs::SetLong("CharacterInventory", (std::int64_t{1} << 40) | 0b1000);
    EXPECT_TRUE(d.GetHasCharacter(3));
    // The question also refreshes the member from the store.
    EXPECT_EQ(d.CharacterInventory, (std::int64_t{1} << 40) | 0b1000);
    EXPECT_FALSE(d.GetHasCharacter(2));
    // Reading is not held to the eight characters as setting is: any bit of the 64 can be asked
    // for.
    EXPECT_TRUE(d.GetHasCharacter(40));
    // Shifting a 64-bit value by 64 or by a negative count is undefined in C++, so these indexes
    // have to be turned away before the shift.
    EXPECT_FALSE(d.GetHasCharacter(64));
    EXPECT_FALSE(d.GetHasCharacter(-1));
}

}  // namespace
