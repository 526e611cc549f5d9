// Per-stage records: reading, the three totals, special-mission stages, a restore that
// replaces the save whole, and counts that must not wrap.
#include <limits>

#include "gamedata_fixture.h"
#include "platform/core/Log.h"

namespace {

// Works on the record of a single stage, kept in the store under SSD_ and the stage number.
// SSD_Load returns nothing when there is no record, SSD_GetData turns that into a zeroed one, and
// the counter methods read, add one and store again. A restore merges the save's star string into
// the records already on the device.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST_F(GameDataTest, StageWithoutRecordReadsZeroedAndStoresNothing) {
    GameData& d = Save();
    EXPECT_EQ(d.SSD_GetData(5), SSD{});
    EXPECT_FALSE(d.SSD_Load(5).has_value());
    // Checked after both reads, since it is reading that must not create a record.
    EXPECT_FALSE(SecurityPlayerPrefs::HasKey("SSD_5"));
}

TEST_F(GameDataTest, RecordReadsBackWhole) {
    GameData& d = Save();
    // Six different numbers, so that two members swapped on the way would be noticed.
    const SSD sd{1234, 3, 2, 9, 5, 4};
    d.SSD_Save(12, sd);
    EXPECT_TRUE(SecurityPlayerPrefs::HasKey("SSD_12"));
    EXPECT_EQ(d.SSD_GetData(12), sd);
}

TEST_F(GameDataTest, TotalsCountTheFirstPlayOfAStageWithoutRecord) {
    GameData& d = Save();
    EXPECT_EQ(d.SSD_TotalPlayCnt_Plus(3), 1);
    // The returned count must also be in the store, even for a stage that had no record before.
    EXPECT_EQ(d.SSD_Load(3)->TotalPlayCnt, 1);
    EXPECT_EQ(d.SSD_TotalPlayCnt_Plus(3), 2);
    EXPECT_EQ(d.SSD_TotalClearCnt_Plus(3), 1);
    EXPECT_EQ(d.SSD_TotalFailCnt_Plus(3), 1);
    const SSD sd = d.SSD_GetData(3);
    EXPECT_EQ(sd.TotalPlayCnt, 2);
    EXPECT_EQ(sd.TotalClearCnt, 1);
    EXPECT_EQ(sd.TotalFailCnt, 1);
    EXPECT_EQ(sd.BestScore, 0);
}

TEST_F(GameDataTest, TotalsStopAtTheLargestCountInsteadOfWrapping) {
    GameData& d = Save();
    SSD sd;
    // One more would not fit into 32 bits, so the count has to stay where it is.
    sd.TotalPlayCnt = kMax;
    d.SSD_Save(1, sd);
    engine::Log::Capture log;
    EXPECT_EQ(d.SSD_TotalPlayCnt_Plus(1), kMax);
    EXPECT_EQ(d.SSD_GetData(1).TotalPlayCnt, kMax);
    EXPECT_TRUE(log.Contains("TotalPlayCnt", engine::LogLevel::Warning));
}

TEST(GameDataAddClamped, KeepsGoldAndCountsWithinRange) {
    struct Case {
        std::int32_t value;
        std::int64_t delta;
        std::int32_t result;
        bool warns;
    };
    // The warning marks a cut, not a zero: 10 - 10 gives 0 silently, 10 - 11 gives 0 with a
    // warning. With the largest 64-bit delta even a 64-bit sum would overflow, so the limit must
    // be tested without forming that sum.
    const Case cases[] = {
        {10, 5, 15, false},
        {10, -10, 0, false},
        {10, -11, 0, true},
        {kMax - 1, 1, kMax, false},
        {kMax, 1, kMax, true},
        {kMax, std::numeric_limits<std::int64_t>::max(), kMax, true},
        {0, std::numeric_limits<std::int64_t>::min(), 0, true},
    };
    for (const Case& c : cases) {
        engine::Log::Capture log;
        EXPECT_EQ(GameData::AddClamped(c.value, c.delta, "MyGold"), c.result) << c.value << " + " << c.delta;
        EXPECT_EQ(log.Contains("MyGold", engine::LogLevel::Warning), c.warns) << c.value << " + " << c.delta;
    }
}

TEST_F(GameDataTest, MissionStagesLogThatTheyKeepNoRecord) {
    GameData& d = Save();
    engine::Log::Capture log;
    d.SSD_GetData(10001);
    EXPECT_TRUE(log.Contains("GetData : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!", engine::LogLevel::Error));
    // One call leaves both messages, because SSD_GetData goes through SSD_Load.
    EXPECT_TRUE(log.Contains("Load : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!", engine::LogLevel::Error));
    d.SSD_Save(10001, SSD{});
    EXPECT_TRUE(log.Contains("Save : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!", engine::LogLevel::Error));
    log.Clear();
    // 10000 is still an ordinary stage; the mission stages begin above it.
    d.SSD_GetData(10000);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(GameDataTest, DamagedRecordReadsAsZeroed) {
    // JSON that breaks off after the colon.
    SecurityPlayerPrefs::SetString("SSD_4", "{\"BestScore\": ");
    engine::Log::Capture log;
    EXPECT_EQ(Save().SSD_GetData(4), SSD{});
}

TEST_F(GameDataTest, RestoreOnAFreshDeviceLeavesRecordsWithOnlyTheBestStars) {
    GameData restored;
    // One digit per stage, starting with stage 1: three stars there and one in stage 2.
    restored.BestStartData = "31";
    restored.SaveData_PlayerPrefs(false);
    EXPECT_EQ(restored.SSD_GetData(1).BestStartCnt, 3);
    EXPECT_EQ(restored.SSD_GetData(1).BestScore, 0);
    EXPECT_EQ(restored.SSD_GetData(2).BestStartCnt, 1);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("BestStartData", ""), "31");
}

TEST_F(GameDataTest, RestoreKeepsTheDeviceRecordsAndOnlyRaisesTheirStars) {
    GameData& device = Save();
    const SSD stage1{5000, 2, 1, 7, 3, 4};
    const SSD stage2{8000, 3, 0, 2, 2, 0};
    device.SSD_Save(1, stage1);
    device.SSD_Save(2, stage2);

    GameData restored;
    // Stage 1 takes the higher 3 from the save. Stage 2 keeps its own 3 against the 1, and the 0
    // creates no record for stage 3.
    restored.BestStartData = "310";
    restored.SaveData_PlayerPrefs(false);

    SSD raised = stage1;
    raised.BestStartCnt = 3;
    EXPECT_EQ(restored.SSD_GetData(1), raised);
    EXPECT_EQ(restored.SSD_GetData(2), stage2);
    EXPECT_FALSE(SecurityPlayerPrefs::HasKey("SSD_3"));
    // The string and the cache agree with the records.
    EXPECT_EQ(restored.BestStartData, "330");
    EXPECT_EQ(SecurityPlayerPrefs::GetString("BestStartData", ""), "330");
    EXPECT_EQ(restored.GetBestStarCount(2), 3);
}

}  // namespace
