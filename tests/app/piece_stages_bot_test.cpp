// The headless player on the stage-piece stages 11-30: each is cleared by the greedy bot on
// at least one of 20 seeds and failed on at least one (out of moves, or by a time bomb),
// and a play with every kind of piece replays move for move.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessPlayer.h"
#include "platform/core/Log.h"

namespace {

// Plays a stage through player::PlayStage and judges it from the returned Result. The
// parameterized test tallies clears and failures over seeds 1 to kSeeds and checks the tallies
// after the loop. The replay test records the moves its callback receives, feeds them back through
// options.moves, and compares both runs.
constexpr int kSeeds = 20;

class PieceStageBotCheck : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(PieceStageBotCheck, GreedyBotClearsAndFailsTheStage) {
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
        // Any other outcome, such as LoadError, leaves the test here, so the tallies below are not
        // checked.
        ASSERT_TRUE(r.outcome == player::Outcome::Cleared || r.outcome == player::Outcome::Failed)
            << player::FormatResult(r);
        if (r.outcome == player::Outcome::Cleared) {
            ++cleared;
            EXPECT_GE(r.stars, 1);
        } else {
            ++failed;
            EXPECT_TRUE(r.failType == FailType::Limit_Move || r.failType == FailType::TimeBombOver)
                << player::FormatResult(r);
            // A time bomb can end a play with moves still left, so zero is required only when the
            // move limit caused the failure.
            if (r.failType == FailType::Limit_Move) {
                EXPECT_EQ(r.movesLeft, 0);
            }
        }
        // A clear on the last move adds 0, so failures add -1 to stay distinct.
        detail += " " + std::to_string(r.outcome == player::Outcome::Cleared ? r.movesLeft : -1);
    }
    std::cout << "stage " << stage << ": cleared " << cleared << " of " << kSeeds << ", failed " << failed
              << " (moves left per seed, -1 failed:" << detail << ")\n";
    EXPECT_GE(cleared, 1) << "stage " << stage << " is never cleared by the greedy bot";
    EXPECT_GE(failed, 1) << "stage " << stage << " is always cleared by the greedy bot";
}

// Range leaves out its end, so the last stage is 30.
INSTANTIATE_TEST_SUITE_P(PieceStages, PieceStageBotCheck, ::testing::Range(11, 31));

TEST(HeadlessPlayer, AStageWithChameleonsAndMysteryBoxesReplaysMoveForMove) {
    player::Options options;
    options.stage = 27;
    options.seed = 5;
    std::vector<player::Move> played;
    std::vector<player::MoveReport> reports;
    engine::Log::Capture quiet;
    const player::Result first = player::PlayStage(options, [&](const player::MoveReport& m) {
        played.push_back(m.move);
        reports.push_back(m);
    });
    ASSERT_FALSE(played.empty());
    // Stage and seed stay as they were; only the source of the moves changes.
    options.moves = played;
    std::vector<player::MoveReport> replayed;
    const player::Result second =
        player::PlayStage(options, [&](const player::MoveReport& m) { replayed.push_back(m); });
    EXPECT_EQ(second.outcome, first.outcome);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.frames, first.frames);
    // The loop indexes replayed by the size of reports, so unequal sizes must stop the test first.
    ASSERT_EQ(replayed.size(), reports.size());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(player::FormatMove(replayed[i]), player::FormatMove(reports[i]));
    }
}
