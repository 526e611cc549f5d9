// Network time and the daily hot-time windows: the window check on whole UTC dates, and the
// time query against chronyd and a silent port, which never holds up a frame.
#include <gtest/gtest.h>

#include <chrono>

#include "net/ChronyServer.h"
#include "net/NetFrames.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/GameManager.h"
#include "shell/HotTime.h"
#include "shell/NetworkTime.h"
#include "storage/SecurityPlayerPrefs.h"

using namespace std::chrono;

namespace {

// Builds a UTC time point from a calendar date and adds the time of day. At(2024, 3, 5, 3, 30) is
// three and a half hours after midnight UTC on 5 March 2024.
NetworkTime::DateTime At(int y, unsigned m, unsigned d, int hour, int minute) {
    return NetworkTime::DateTime(sys_days(year{y} / month{m} / day{d})) + hours(hour) + minutes(minute);
}

// Network time and the settings are static, so they are reset around each test; a host, port or
// timeout set by one test must not reach the next. The preference store and the backend are
// members and therefore exist before SetUp creates the manager, whose game data the hot-time check
// reads and writes.
class NetworkTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkTime::ResetStatics();
        // The game root on an object of its own (it becomes GameManager::Instance).
        m_Manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    void TearDown() override {
        NetworkTime::ResetStatics();
        engine::Settings::Reset();
    }
    GameData& Save() { return m_Manager->m_GameData; }

    engine::ScopedPrefStore m_Store;
    engine::HeadlessBackend m_Backend;
    GameManager* m_Manager = nullptr;
};

}  // namespace

TEST(HotTimeWindows, HoursOfEachWindowBothEndsIncluded) {
    // Pairs of hour and window, 0 meaning none. Both edges of each window and the hours just
    // outside them are covered: 2 and 4 belong to window 1, while 1 and 5 do not.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 0}, {9, 0},  {10, 2}, {12, 2},
                                         {13, 0}, {18, 0}, {19, 3}, {21, 3}, {22, 0}, {23, 0}};
    for (auto [hour, window] : cases) EXPECT_EQ(HotTime::WindowOf(hour), window) << hour;
}

TEST_F(NetworkTimeTest, EachWindowGrantsOnceADay) {
    struct Start {
        NetworkTime::DateTime at;
        bool due;
    };
    // The rows share one save and run in order, so each result depends on the rows before it;
    // moving or removing a row changes what the later ones should give.
    const Start starts[] = {
        {At(2024, 3, 5, 3, 30), true},    // window 1
        {At(2024, 3, 5, 4, 59), false},   // window 1 already taken today
        {At(2024, 3, 5, 5, 0), false},    // no window
        {At(2024, 3, 5, 12, 0), true},    // window 2
        {At(2024, 3, 5, 21, 59), true},   // window 3
        {At(2024, 3, 5, 22, 0), false},
        {At(2024, 3, 6, 1, 59), false},   // a new day, no window yet
        {At(2024, 3, 6, 3, 0), true},     // window 1 again on the new day
        {At(2024, 4, 6, 3, 0), true},     // the same day of the next month is another day
    };
    for (const Start& start : starts) {
        EXPECT_EQ(HotTime::Check(Save(), start.at), start.due) << NetworkTime::ToText(start.at);
    }
    // The day is stored as year * 10000 + month * 100 + day: 2024, 4 and 6 give 20240406. With the
    // month and year included, 6 March and 6 April differ.
    EXPECT_EQ(Save().HotTimeDay, 20240406);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("HotTimeDay", 0), 20240406);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("HotTimeHour1", false));
    // The default is true, so a false answer proves that the reset was written to the store and
    // not just made in memory.
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("HotTimeHour2", true)) << "reset by the new day";
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("HotTimeHour3", true));
}

TEST_F(NetworkTimeTest, BareDayOfTheMonthFromAnOlderSaveCountsAsAnotherDay) {
    // Here 5 is only a day of the month. It is compared with 20240305 and differs, although the
    // check falls on the 5th, so the taken mark of window 1 is cleared and the window grants once
    // more.
    Save().HotTimeDay = 5;
    Save().HotTimeHour1 = true;
    EXPECT_TRUE(HotTime::Check(Save(), At(2024, 3, 5, 3, 0)));
    EXPECT_FALSE(HotTime::Check(Save(), At(2024, 3, 5, 4, 0)));
}

TEST_F(NetworkTimeTest, ConversionAndText) {
    // The number is the milliseconds from the start of 1900 to the start of 1970, the offset
    // between NTP time and the Unix epoch, so the result is the epoch itself.
    EXPECT_EQ(NetworkTime::From1900Milliseconds(2208988800000ull), NetworkTime::DateTime{});
    // The half second is cut off, not rounded up: 7.5 seconds print as 07.
    EXPECT_EQ(NetworkTime::ToText(At(2024, 3, 5, 3, 30) + seconds(7) + milliseconds(500)), "2024-03-05 03:30:07");
    EXPECT_EQ(NetworkTime::SwapEndianness(0x11223344u), 0x44332211u);
}

TEST_F(NetworkTimeTest, ChronydGivesTheServersTime) {
    nettest::ChronyServer chrony;
    std::string why;
    ASSERT_TRUE(chrony.Start(&why)) << why;
    // The server address has to be in the settings before the request is made.
    engine::Settings::Set("net.time_host", "127.0.0.1");
    engine::Settings::Set("net.time_port", std::to_string(chrony.port()));

    engine::Log::Capture log;
    bool done = false, fromServer = false;
    NetworkTime::DateTime answer{};
    NetworkTime::Request([&](NetworkTime::DateTime now, bool server) {
        done = true;
        fromServer = server;
        answer = now;
    });
    // The answer arrives through the callback while frames are being stepped, so the test polls a
    // flag instead of reading a return value.
    ASSERT_TRUE(nettest::StepUntilReal(m_Backend, [&] { return done; }));
    EXPECT_TRUE(fromServer);
    // chronyd serves this machine's clock.
    EXPECT_LT(abs(answer - NetworkTime::DeviceNow()), seconds(5));
    EXPECT_LT(abs(NetworkTime::GetNetworkTime() - NetworkTime::DeviceNow()), seconds(5));
    EXPECT_FALSE(log.Contains(NetworkTime::kFailureLog));

    // The loading check runs on that time.
    bool checked = false;
    HotTime::GetCurrentTime([&](bool) { checked = true; });
    ASSERT_TRUE(nettest::StepUntilReal(m_Backend, [&] { return checked; }));
    // The hot-time check logs the time it ran on behind this label, Korean for "current time".
    EXPECT_TRUE(log.Contains("현재 시간 : "));
    EXPECT_EQ(Save().HotTimeDay, HotTime::DateOf(NetworkTime::DeviceNow()));
}

TEST_F(NetworkTimeTest, SilentServerFallsBackToTheDeviceClockWithoutHoldingFrames) {
    nettest::SilentUdpPort silent;
    engine::Settings::Set("net.time_host", "127.0.0.1");
    engine::Settings::Set("net.time_port", std::to_string(silent.port()));
    // A short timeout keeps the wait for an answer that never comes from slowing the test.
    engine::Settings::Set("net.time_timeout_ms", "300");

    engine::Log::Capture log;
    NetworkTime::DateTime before = NetworkTime::GetNetworkTime();  // the device clock, at once
    EXPECT_TRUE(NetworkTime::waiting()) << "the call returned before the exchange ended";
    EXPECT_LT(abs(before - NetworkTime::DeviceNow()), seconds(1));

    bool checked = false;
    // Asked while the first exchange is still waiting; the callback must come all the same, once
    // the device clock has been taken instead.
    HotTime::GetCurrentTime([&](bool) { checked = true; });
    int frames = 0;
    ASSERT_TRUE(nettest::StepUntilReal(m_Backend, [&] { return checked; }, 10.0, &frames));
    EXPECT_GT(frames, 10) << "frames went on during the wait";
    // The failed exchange is reported as a warning, since the game carries on with the device
    // clock.
    EXPECT_TRUE(log.Contains(NetworkTime::kFailureLog, engine::LogLevel::Warning));
    EXPECT_EQ(Save().HotTimeDay, HotTime::DateOf(NetworkTime::DeviceNow()));
}
