// Start-up timing: the shared stopwatch's log line and the start-up marker's life.
#include <gtest/gtest.h>

#include <regex>

#include "platform/core/Log.h"
#include "storage/StopWatch.h"
#include "storage/Timechk.h"

using engine::LogLevel;

namespace {

TEST(StopWatchTest, LogsTheElapsedMillisecondsOnceItRuns) {
    engine::Log::Capture log;
    // Stopping a watch that is not running must log nothing.
    StopWatch::Stop("not started");
    EXPECT_TRUE(log.Lines().empty());

    StopWatch::Start();
    EXPECT_TRUE(StopWatch::IsRunning());
    StopWatch::Stop("world map");
    // ASSERT, not EXPECT, because the next check indexes the first line.
    ASSERT_EQ(log.Lines().size(), 1u);
    // regex_match covers the whole line; the number itself varies from run to run.
    EXPECT_TRUE(std::regex_match(log.Lines()[0].text, std::regex("world map : [0-9]+msec")));
    EXPECT_FALSE(StopWatch::IsRunning());

    StopWatch::Stop("again");
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(TimechkTest, LivesUntilDestroyedAndNotesAPause) {
    Timechk* chk = Timechk::Create();
    ASSERT_EQ(Timechk::instance, chk);
    chk->Start(1.25);
    EXPECT_DOUBLE_EQ(chk->LogoTime, 1.25);
    EXPECT_TRUE(chk->isLoadingChek);

    engine::Log::Capture log;
    // Only a call with true counts as a pause, so the resume call must leave the loading flag set.
    chk->OnApplicationPause(false);
    EXPECT_TRUE(chk->isLoadingChek);
    chk->OnApplicationPause(true);
    EXPECT_FALSE(chk->isLoadingChek);
    EXPECT_TRUE(log.Contains("TimeChk_Pause", LogLevel::Info));

    // Destroy clears the shared pointer, and chk is not used after it.
    chk->Destroy();
    EXPECT_EQ(Timechk::instance, nullptr);
}

}  // namespace
