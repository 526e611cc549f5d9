// The headless player on the shipped stages: every stage 1-50 is cleared by the greedy bot on
// at least one of 20 seeds and failed on at least one (playable, not trivially easy; a stage
// with time bombs may also be lost by a bomb); plays are reproducible, also with the stage
// pieces; the play program's exit statuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessPlayer.h"
#include "platform/core/Log.h"

namespace {

constexpr int kSeeds = 20;

class BotCheck : public ::testing::TestWithParam<int> {};

int ExitStatus(const std::string& arguments) {
    const std::string command = std::string(PLAY_PROGRAM) + " " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_P(BotCheck, GreedyBotClearsAndFailsTheStage) {
    const int stage = GetParam();
    int cleared = 0;
    int failed = 0;
    std::string detail;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        player::Options options;
        options.stage = stage;
        options.seed = static_cast<std::uint64_t>(seed);
        engine::Log::Capture quiet;
        const player::Result r = player::PlayStage(options);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_TRUE(r.outcome == player::Outcome::Cleared || r.outcome == player::Outcome::Failed)
            << player::FormatResult(r);
        if (r.outcome == player::Outcome::Cleared) {
            ++cleared;
            EXPECT_GE(r.stars, 1);
        } else {
            ++failed;
            EXPECT_TRUE(r.failType == FailType::Limit_Move || r.failType == FailType::TimeBombOver)
                << player::FormatResult(r);
            if (r.failType == FailType::Limit_Move) {
                EXPECT_EQ(r.movesLeft, 0);
            }
        }
        detail += " " + std::to_string(r.outcome == player::Outcome::Cleared ? r.movesLeft : -1);
    }
    std::cout << "stage " << stage << ": cleared " << cleared << " of " << kSeeds << ", failed " << failed
              << " (moves left per seed, -1 failed:" << detail << ")\n";
    EXPECT_GE(cleared, 1) << "stage " << stage << " is never cleared by the greedy bot";
    EXPECT_GE(failed, 1) << "stage " << stage << " is always cleared by the greedy bot";
}

INSTANTIATE_TEST_SUITE_P(Stages, BotCheck, ::testing::Range(1, 51));

class Replay : public ::testing::TestWithParam<int> {};

TEST_P(Replay, SameSeedAndMovesPlayTheSameGame) {
    player::Options options;
    options.stage = GetParam();
    options.seed = 7;
    std::vector<player::Move> played;
    std::vector<player::MoveReport> reports;
    engine::Log::Capture quiet;
    const player::Result first = player::PlayStage(options, [&](const player::MoveReport& m) {
        played.push_back(m.move);
        reports.push_back(m);
    });
    ASSERT_FALSE(played.empty());
    // Replaying the bot's moves from a move list gives the same game, move by move.
    options.moves = played;
    std::vector<player::MoveReport> replayed;
    const player::Result second =
        player::PlayStage(options, [&](const player::MoveReport& m) { replayed.push_back(m); });
    EXPECT_EQ(second.outcome, first.outcome);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.frames, first.frames);
    ASSERT_EQ(replayed.size(), reports.size());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(player::FormatMove(replayed[i]), player::FormatMove(reports[i]));
    }
}

// Stage 1, and stage 27 with its chameleons and mystery boxes.
INSTANTIATE_TEST_SUITE_P(HeadlessPlayer, Replay, ::testing::Values(1, 27));

TEST(HeadlessPlayer, MoveListsAndTheirFaults) {
    std::string error;
    const auto moves = player::ReadMoves("# opening\n3 4 4 4\n\n 0 0 0 1  # down\n", &error);
    ASSERT_TRUE(moves.has_value());
    EXPECT_EQ(*moves, (std::vector<player::Move>{{3, 4, 4, 4}, {0, 0, 0, 1}}));
    for (const char* bad : {"3 4 5 4\n", "3 4 4\n", "0 0 0 1 9\n", "8 8 9 8\n", "a b c d\n",
                            "-99999999999 0 0 0\n", "0 0 99999999999999999999 0\n", "0 0 +1 0\n", "0 0 1.0 0\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(player::ReadMoves(bad, &error).has_value());
        EXPECT_NE(error.find("line 1"), std::string::npos);
    }
    // A swap that makes nothing slides back and costs no move; the list running out stops.
    player::Options options;
    options.stage = 1;
    options.moves = std::vector<player::Move>{{0, 0, 1, 0}};
    engine::Log::Capture quiet;
    std::vector<player::MoveReport> reports;
    const player::Result r = player::PlayStage(options, [&](const player::MoveReport& m) { reports.push_back(m); });
    EXPECT_EQ(r.outcome, player::Outcome::Stopped);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].kept);
    EXPECT_EQ(r.movesPlayed, 0);
}

TEST(HeadlessPlayer, StageThatDoesNotLoadIsAnError) {
    player::Options options;
    options.stage = 9876;
    engine::Log::Capture cap;
    const player::Result r = player::PlayStage(options);
    EXPECT_EQ(r.outcome, player::Outcome::LoadError);
    EXPECT_TRUE(cap.Contains("stage 9876 could not be loaded", engine::LogLevel::Error));
}

TEST(PlayProgram, ExitStatuses) {
    EXPECT_EQ(ExitStatus("--stage 1 --seed 3 --quiet"), 0);
    EXPECT_EQ(ExitStatus("--stage 1 --bot random --quiet"), 0);
    EXPECT_EQ(ExitStatus("--stage 9876"), 2);
    EXPECT_EQ(ExitStatus("--seed 3"), 1);
    EXPECT_EQ(ExitStatus("--stage 1 --bot clever"), 1);
    EXPECT_EQ(ExitStatus("--stage 1 --moves /nonexistent/moves.txt"), 1);
}
