// Day gates, cool-downs and the one-second tick against a clock the tests set, in a time
// zone with summer time so that local and universal time differ.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/store/PlayerPrefs.h"
#include "storage/CurrentSave.h"
#include "storage/GameData.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "storage/TimeManager.h"

using engine::LogLevel;
using Clock = std::chrono::system_clock;

namespace {

// One second in the tick unit of the stored cool-down ends. A tick is 100 ns: 2024/01/01 lies
// 738885 days after 0001/01/01, and 738885 * 86400 * 10,000,000 is the 638396640000000000 expected
// below.
constexpr std::int64_t kSecond = TimeManager::kTicksPerSecond;

// A screen showing the countdowns (the world map's HUD, the shop popup), as the timer service
// sees it.
struct Labels : TimerLabels {
    void missiontimedisplay(const std::string& time) override { missiontime = time; }
    void freecointimedisplay(const std::string& time) override { freecointime = time; }
    void freecoindisplay() override { ++freecoindisplayCount; }
    void SetMissionIconActive(bool active) override { missionicon = active; }

    std::string missiontime;
    std::string freecointime;
    // Starts as true, so a false seen later proves that the timer service hid the icon.
    bool missionicon = true;
    // A count, not a flag, so that a second call for the same ending would show.
    int freecoindisplayCount = 0;
};

// Puts each test's own clock, labels, advertisement state and save behind the static hooks of
// TimeManager and CurrentSave. Tests move m_Now and then call Init, Update or a check; results are
// read back from the labels, the save and the preference stores.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        m_HadTz = tz != nullptr;
        // Copied at once, because the setenv below may invalidate the pointer getenv returned.
        if (m_HadTz) m_OldTz = tz;
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // central Europe, no tz database needed
        ::tzset();
        engine::Settings::Reset();
        SecurityPlayerPrefs::ResetStatics();
        TimeManager::ResetStatics();
        TableDataManager::ResetStatics();
        SecurityPlayerPrefs::DeleteAll();
        // The clock reads m_Now on each call, so SetLocal and Advance take effect without
        // installing it again. It is set after ResetStatics, so that the reset cannot undo it.
        TimeManager::SetClock([this] { return m_Now; });
        TimeManager::WorldMapLabels = [this] { return &m_Map; };
        TimeManager::ShopPopLabels = [this] { return &m_Shop; };
        TimeManager::IsAdReady = [this] { return m_AdReady; };
        CurrentSave::InstallSave([this] { return &m_Save; }, {});
    }
    void TearDown() override {
        // The hooks point into this fixture, which GoogleTest destroys after each test, so they
        // are taken out here first.
        CurrentSave::InstallSave({}, {});
        TimeManager::WorldMapLabels = nullptr;
        TimeManager::ShopPopLabels = nullptr;
        TimeManager::IsAdReady = nullptr;
        TimeManager::ResetStatics();
        TableDataManager::ResetStatics();
        SecurityPlayerPrefs::DeleteAll();
        if (m_HadTz) {
            ::setenv("TZ", m_OldTz.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    // Sets the clock to a local date and time.
    void SetLocal(int y, int mo, int d, int h, int mi, int s) {
        std::tm tm{};
        // std::tm counts years from 1900 and months from 0: 2024/07 becomes 124 and 6.
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_sec = s;
        // -1 lets mktime find out from the zone's rules whether summer time applies; a fixed 0
        // would put summer dates an hour off.
        tm.tm_isdst = -1;
        m_Now = Clock::from_time_t(std::mktime(&tm));
    }
    void Advance(std::chrono::milliseconds by) { m_Now += by; }

    static TimeManager& Time() { return *TimeManager::Instance(); }
    // Gates are kept as readable text in the plain preference store. A missing gate reads as an
    // empty string here.
    static std::string Gate(const char* key) { return engine::PlayerPrefs::Store().GetString(key, ""); }

    void UseFreeCoinRows(int rows) {
        // The number of rows decides where FreeRewardnowindex wraps, so tests choose it; the cells
        // of a row are the same but for the index.
        auto& list = TableDataManager::Instance()->m_FreeRewardlist;
        list.clear();
        for (int i = 0; i < rows; ++i) list.push_back({i, 300, 0, 1, 100});
    }

    Clock::time_point m_Now{};
    bool m_AdReady = false;
    Labels m_Map;
    Labels m_Shop;
    GameData m_Save;
    bool m_HadTz = false;
    std::string m_OldTz;
};

TEST_F(TimeTest, CountdownTexts) {
    // 3599 and 3600 are the two sides of the point where the hour field appears. Hours are not
    // folded into days: 90061 = 25 * 3600 + 60 + 1 gives 25:01:01. Negative time shows as zero.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"},      {59, "00:59"},       {309, "05:09"},       {3599, "59:59"},
                 {3600, "01:00:00"}, {90061, "25:01:01"}, {-5, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(TimeManager::MakeTimeFromSecond(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeTest, TickCountOfALocalDate) {
    EXPECT_EQ(TimeManager::Ticks({2024, 1, 1, 0, 0, 0, 0}), 638396640000000000LL);
    EXPECT_EQ(TimeManager::Ticks({1, 1, 1, 0, 0, 0, 0}), 0);
    // The last field is in microseconds: 250000 of them are a quarter of a second, or 2500000
    // ticks.
    EXPECT_EQ(TimeManager::Ticks({2024, 2, 29, 12, 30, 15, 250000}),
              TimeManager::Ticks({2024, 2, 29, 0, 0, 0, 0}) + (12 * 3600 + 30 * 60 + 15) * kSecond + 2500000);

    SetLocal(2024, 7, 1, 0, 0, 0);  // summer time: two hours ahead of universal time
    // A count taken from universal time would give 2024/06/30 22:00:00 here.
    EXPECT_EQ(TimeManager::NowTicks(), TimeManager::Ticks({2024, 7, 1, 0, 0, 0, 0}));
    EXPECT_EQ(TimeManager::FormatDate(TimeManager::LocalNow()), "2024/07/01 00:00:00");
}

TEST_F(TimeTest, GateSetAt2300OpensAt2300TheNextDay) {
    SetLocal(2024, 3, 9, 23, 0, 0);
    Time().AddFreeSetting();
    EXPECT_EQ(Gate("AddFreeDate"), "2024/03/10 23:00:00");

    SetLocal(2024, 3, 10, 0, 0, 1);
    EXPECT_FALSE(Time().AddFreeCheck());  // not at midnight
    SetLocal(2024, 3, 10, 22, 59, 59);
    EXPECT_FALSE(Time().AddFreeCheck());
    SetLocal(2024, 3, 10, 23, 0, 0);
    // Steps just past the stored time, so the test does not settle what happens at the exact
    // instant.
    Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(Time().AddFreeCheck());
}

// A gate made by adding 86400 seconds would land on 2024/04/01 00:00:00 and still be shut at
// 23:00:01 on the 31st. Adding a calendar day keeps the time of day.
TEST_F(TimeTest, GateDaysFollowTheLocalCalendarAcrossSummerTime) {
    SetLocal(2024, 3, 30, 23, 0, 0);  // summer time starts in the night: that day has 23 hours
    Time().DailySetting();
    EXPECT_EQ(Gate("dailyRewardDate"), "2024/03/31 23:00:00");
    SetLocal(2024, 3, 31, 22, 30, 0);  // 22.5 hours later
    EXPECT_FALSE(Time().DailyCheck());
    SetLocal(2024, 3, 31, 23, 0, 1);
    EXPECT_TRUE(Time().DailyCheck());
}

// The gates are 1, 5, 3 and 1 days long, in the order of the calls. Starting on December 30 also
// carries the longer ones over the end of the year.
TEST_F(TimeTest, EachGateStoresItsOwnNumberOfDays) {
    SetLocal(2024, 12, 30, 8, 15, 30);
    Time().AddFreeSetting();
    Time().SuperSaleDaySetting();
    Time().MissionDaySetting();
    Time().DailySetting();
    EXPECT_EQ(Gate("AddFreeDate"), "2024/12/31 08:15:30");
    EXPECT_EQ(Gate("SuperSaleDay"), "2025/01/04 08:15:30");
    EXPECT_EQ(Gate("MissionDay"), "2025/01/02 08:15:30");
    EXPECT_EQ(Gate("dailyRewardDate"), "2024/12/31 08:15:30");
    EXPECT_FALSE(Time().SuperSaleDayChk());
    EXPECT_FALSE(Time().MissionDayChk());
}

TEST_F(TimeTest, MissingOrGarbledGateCountsAsOpen) {
    SetLocal(2024, 5, 5, 12, 0, 0);
    EXPECT_TRUE(Time().MissionDayChk());  // missing
    // Only the full zero-padded form is accepted. The 2030 entries would shut the gate if they
    // were read leniently, so an open gate shows that the text was refused.
    for (const char* text : {"", "soon", "2024/13/01 00:00:00", "2024/02/30 10:00:00", "2023/02/29 10:00:00",
                             "2030-01-01 00:00:00", "2030/01/01 24:00:00", "2030/1/1 0:0:0", " 2030/01/01 00:00:00"}) {
        engine::PlayerPrefs::Store().SetString("MissionDay", text);
        EXPECT_TRUE(Time().MissionDayChk()) << text;
    }
    engine::PlayerPrefs::Store().SetInt("MissionDay", 20300101);
    EXPECT_TRUE(Time().MissionDayChk());
    engine::PlayerPrefs::Store().SetString("MissionDay", "2024/02/29 10:00:00");
    EXPECT_TRUE(Time().MissionDayChk());  // a valid date in the past
    // The counter-check: a well-formed date in the future does shut the gate.
    engine::PlayerPrefs::Store().SetString("MissionDay", "2030/01/01 00:00:00");
    EXPECT_FALSE(Time().MissionDayChk());
}

TEST_F(TimeTest, SaleTimerStoresTheMissionEndOnlyForTypeOne) {
    SetLocal(2024, 6, 1, 10, 0, 0);
    Time().SetSaleTimer(2);
    EXPECT_FALSE(SecurityPlayerPrefs::HasKey("MissionTime"));
    Time().SetSaleTimer(1);
    // Type 1 stores an absolute end one day ahead, not a duration.
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("MissionTime", 0), TimeManager::NowTicks() + 86400 * kSecond);
    EXPECT_EQ(Time().m_missionremaintime, 0);
}

TEST_F(TimeTest, FreeCoinCoolDownCountsDownEndsOnceAndAdvancesTheRow) {
    SetLocal(2024, 6, 1, 10, 0, 0);
    UseFreeCoinRows(3);
    m_Save.FreeRewardnowindex = 0;
    m_AdReady = true;
    // The end must be stored before Init, which loads it and arms the countdown.
    SecurityPlayerPrefs::SetLong("FreeCoinTime", TimeManager::NowTicks() + 65 * kSecond);

    Time().Init();  // the first pass runs at once
    EXPECT_TRUE(Time().timemanagerInitchk);
    EXPECT_TRUE(Time().freecoinchk);
    EXPECT_EQ(m_Map.freecointime, "01:05");
    EXPECT_EQ(m_Shop.freecointime, "01:05");

    Advance(std::chrono::milliseconds(1000));
    // The clock gives the time left, while the seconds passed to Update decide when a pass runs.
    // The clock is already a second on, yet the text waits until the two halves add up to 1.
    Time().Update(0.5f);
    EXPECT_EQ(m_Map.freecointime, "01:05");  // less than a second: no pass
    Time().Update(0.5f);
    EXPECT_EQ(m_Map.freecointime, "01:04");

    // 1 + 64 seconds reach the end exactly, and nothing left counts as over.
    Advance(std::chrono::seconds(64));
    engine::Log::Capture log;
    Time().Update(1.0f);
    EXPECT_EQ(m_Map.freecointime, "");
    EXPECT_EQ(m_Shop.freecointime, "");
    EXPECT_EQ(m_Map.freecoindisplayCount, 1);
    EXPECT_EQ(m_Shop.freecoindisplayCount, 1);
    EXPECT_FALSE(Time().freecoinchk);
    EXPECT_EQ(Time().m_freecointime, 0);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("FreeCoinTime", -1), 0);
    EXPECT_EQ(m_Save.FreeRewardnowindex, 1);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("FreeRewardnowindex", -1), 1);
    EXPECT_TRUE(log.Contains("freecoinchk 22222222222", LogLevel::Info));

    for (int i = 0; i < 3; ++i) {
        Advance(std::chrono::seconds(1));
        Time().Update(1.0f);
    }
    EXPECT_EQ(m_Save.FreeRewardnowindex, 1);  // advanced exactly once
    EXPECT_EQ(m_Map.freecoindisplayCount, 1);
}

TEST_F(TimeTest, FreeCoinRowWrapsAfterTheLastRow) {
    SetLocal(2024, 6, 1, 10, 0, 0);
    UseFreeCoinRows(3);
    m_Save.FreeRewardnowindex = 2;
    Time().freecoinchk = true;
    // Armed by hand, without Init, with an end one tick in the past. Row 2 is the last of three,
    // so the next index is 0.
    Time().m_freecointime = TimeManager::NowTicks() - 1;
    EXPECT_EQ(Time().RefreshTimer(Time().m_freecointime, 3), "");
    EXPECT_EQ(m_Save.FreeRewardnowindex, 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("FreeRewardnowindex", -1), 0);
}

TEST_F(TimeTest, FreeCoinEndWithoutAdvertisementStillResetsAndAdvances) {
    SetLocal(2024, 6, 1, 10, 0, 0);
    UseFreeCoinRows(4);
    m_Save.FreeRewardnowindex = 1;
    int handlerCalls = 0;
    TimeManager::FreeCoinDisplay = [&handlerCalls] { ++handlerCalls; };
    m_AdReady = false;
    Time().freecoinchk = true;
    Time().m_freecointime = TimeManager::NowTicks();  // ends now

    EXPECT_EQ(Time().RefreshTimer(Time().m_freecointime, 3), "");
    // Without an advertisement nobody is told, but the flag is cleared and the row still moves on.
    EXPECT_EQ(handlerCalls, 0);
    EXPECT_EQ(m_Map.freecoindisplayCount, 0);
    EXPECT_EQ(m_Shop.freecoindisplayCount, 0);
    EXPECT_FALSE(Time().freecoinchk);
    EXPECT_EQ(m_Save.FreeRewardnowindex, 2);

    // With an advertisement ready, a set handler takes the place of the two buttons.
    m_AdReady = true;
    // The first ending cleared the flag and the end, so both are set again for the second.
    Time().freecoinchk = true;
    Time().m_freecointime = TimeManager::NowTicks();
    Time().RefreshTimer(Time().m_freecointime, 3);
    EXPECT_EQ(handlerCalls, 1);
    EXPECT_EQ(m_Map.freecoindisplayCount, 0);
    EXPECT_EQ(m_Save.FreeRewardnowindex, 3);
}

TEST_F(TimeTest, CoolDownWithoutAdvertisementIsNotArmed) {
    SetLocal(2024, 6, 1, 10, 0, 0);
    SecurityPlayerPrefs::SetLong("FreeCoinTime", TimeManager::NowTicks() + 600 * kSecond);
    Time().Init();
    EXPECT_FALSE(Time().freecoinchk);
    // The end is loaded even though the countdown is not armed, and the label stays untouched.
    EXPECT_EQ(Time().m_freecointime, TimeManager::NowTicks() + 600 * kSecond);
    EXPECT_EQ(m_Map.freecointime, "");
}

TEST_F(TimeTest, MissionCoolDownEndsAndHidesTheIcon) {
    SetLocal(2024, 6, 1, 10, 0, 0);
    SecurityPlayerPrefs::SetLong("MissionTime", TimeManager::NowTicks() + 3601 * kSecond);
    SecurityPlayerPrefs::SetInt("nowmissionlevel", 3);
    m_Save.NowMissionLevel = 3;

    Time().Init();
    EXPECT_TRUE(Time().missiontimechk);
    EXPECT_EQ(m_Map.missiontime, "01:00:01");

    // Half a second past the end. A single pass is enough, however far the clock has jumped.
    Advance(std::chrono::milliseconds(3601500));
    Time().Update(1.0f);
    EXPECT_EQ(m_Map.missiontime, "");
    EXPECT_FALSE(Time().missiontimechk);
    EXPECT_FALSE(m_Map.missionicon);
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("MissionTime", -1), 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("nowmissionlevel", -1), 0);
    EXPECT_EQ(m_Save.NowMissionLevel, 3);  // in memory until the next load
}

TEST_F(TimeTest, LessThanASecondLeftIsNotOver) {
    SetLocal(2024, 6, 1, 10, 0, 0);
    const std::int64_t end = TimeManager::NowTicks() + kSecond / 2;
    EXPECT_FALSE(Time().CheckCoolTime(end));
    // Half a second is cut to 0 whole seconds, so the text is 00:00; the empty text is kept for a
    // cool-down that is over.
    EXPECT_EQ(Time().RefreshTimer(end, 1), "00:00");
    EXPECT_TRUE(Time().CheckCoolTime(0));  // a missing cool-down reads as over
    // The seconds left are capped at the largest 32-bit int: 596523 * 3600 + 14 * 60 + 7 =
    // 2147483647.
    EXPECT_EQ(Time().RefreshTimer(INT64_MAX, 1), "596523:14:07");  // absurd ends do not overflow
}

}  // namespace
