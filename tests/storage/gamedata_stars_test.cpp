// The best-star string and its cache.
#include "gamedata_fixture.h"
#include "platform/core/Log.h"

namespace {

// Feeds star counts to GameData from a stored string, from stage records and from
// SetBestStarCount, then compares GetBestStarCount with the string GameData builds. The digit at
// index n-1 belongs to stage n, and a cached count is used before the stage's record. Stored
// strings and records must therefore be in place before the load or the first read of a stage.
SSD WithStars(int stars) {
    SSD sd;
    sd.BestStartCnt = stars;
    return sd;
}

TEST_F(GameDataTest, StoredStringGivesOneDigitPerStage) {
    SecurityPlayerPrefs::SetString("BestStartData", "3021");
    GameData& d = Save();
    d.LoadData_PlayerPrefs(false);
    EXPECT_EQ(d.BestStartData, "3021");
    EXPECT_EQ(d.GetBestStarCount(1), 3);
    EXPECT_EQ(d.GetBestStarCount(2), 0);
    EXPECT_EQ(d.GetBestStarCount(3), 2);
    EXPECT_EQ(d.GetBestStarCount(4), 1);
}

TEST_F(GameDataTest, BestStarsOnlyRiseAndTheStringCoversTheMapUpToItsCurrentStage) {
    SetMapStage(3);  // stages 1-4 are open
    GameData& d = Save();
    d.SSD_Save(2, WithStars(2));  // not cached yet: the rebuild reads the record

    d.SetBestStarCount(1, 3, false);
    // Stage 1 takes 3 from the call, stage 2 takes 2 from its record, and stages 3 and 4 have
    // neither and give 0.
    EXPECT_EQ(d.BestStartData, "3200");
    d.SetBestStarCount(1, 2, false);
    EXPECT_EQ(d.GetBestStarCount(1), 3);
    d.SetBestStarCount(4, 1, false);
    EXPECT_EQ(d.BestStartData, "3201");
    EXPECT_EQ(SecurityPlayerPrefs::GetString("BestStartData", ""), "3201");

    // A cloud load only fills the cache.
    d.SetBestStarCount(5, 2, true);
    EXPECT_EQ(d.GetBestStarCount(5), 2);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("BestStartData", ""), "3201");
}

TEST_F(GameDataTest, UncachedStageReadsItsRecordOnce) {
    GameData& d = Save();
    d.SSD_Save(7, WithStars(2));
    EXPECT_EQ(d.GetBestStarCount(7), 2);
    d.SSD_Save(7, WithStars(3));
    EXPECT_EQ(d.GetBestStarCount(7), 2);  // cached
    EXPECT_EQ(d.GetBestStarCount(8), 0);  // no record
}

TEST_F(GameDataTest, CloudSavePreparationTakesTheStarsOfEveryStageFromTheRecords) {
    SetStageCount(5);
    GameData& d = Save();
    d.SSD_Save(1, WithStars(3));
    d.SSD_Save(3, WithStars(1));
    d.SSD_Save(5, WithStars(7));  // a damaged record cannot break the one-digit-per-stage string
    d.LoadData_PlayerPrefs(true);
    // Stages 2 and 4 have no record and give 0; the 7 of stage 5 is cut to 3, so it still fills
    // one digit.
    EXPECT_EQ(d.BestStartData, "30103");
    EXPECT_FALSE(SecurityPlayerPrefs::HasKey("BestStartData"));
}

TEST_F(GameDataTest, DamagedStoredStringIsRepairedWithAWarning) {
    SecurityPlayerPrefs::SetString("BestStartData", "3x9-1");
    engine::Log::Capture log;
    GameData& d = Save();
    d.LoadData_PlayerPrefs(false);
    // Digit by digit: 3 stays, x becomes 0, 9 is cut to 3, - becomes 0 and 1 stays. Bad characters
    // are replaced, not dropped, so later digits keep their stages.
    EXPECT_EQ(d.BestStartData, "30301");
    EXPECT_EQ(d.GetBestStarCount(2), 0);
    EXPECT_EQ(d.GetBestStarCount(3), 3);
    EXPECT_TRUE(log.Contains("best-star string", engine::LogLevel::Warning));
}

}  // namespace
