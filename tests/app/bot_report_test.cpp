// The content tool's report library: the play program's result and sweep lines, the move
// limit for a target share of seeds, star scores from the clears' scores, the curve's
// targets, the report table read back as written, and the stage sources' moves and stars
// rewritten in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/tools/report/BotReport.h"
#include "app/tools/report/PlayRunner.h"
#include "app/tools/report/StageSources.h"

namespace fs = std::filesystem;

namespace {

// Builds a record with only the stage number and the clear counts set. With the default of 100
// plays, `cleared` reads directly as a percentage.
report::StageStats Stats(int stage, int cleared, int plays = 100) {
    report::StageStats s;
    s.facts.stage = stage;
    s.plays = plays;
    s.cleared = cleared;
    return s;
}

}  // namespace

TEST(BotReport, ReadsTheResultLinesOfThePlayProgram) {
    const auto cleared = report::ParseResultLine("result: cleared score 24200 stars 2 moves left 3");
    ASSERT_TRUE(cleared.has_value());
    EXPECT_EQ(cleared->end, report::PlayEnd::Cleared);
    EXPECT_EQ(cleared->score, 24200);
    EXPECT_EQ(cleared->stars, 2);
    EXPECT_EQ(cleared->movesLeft, 3);
    // The word in parentheses gives the reason of a failed game and arrives in failType without
    // them.
    const auto bomb = report::ParseResultLine("result: failed (TimeBombOver) score 900 stars 0 moves left 4");
    ASSERT_TRUE(bomb.has_value());
    EXPECT_EQ(bomb->end, report::PlayEnd::Failed);
    EXPECT_EQ(bomb->failType, "TimeBombOver");
    // A line that starts as a result but reports a hang, or holds a score that is no number, still
    // yields a value, marked Error. Only a line of another kind, such as a move, yields none.
    EXPECT_EQ(report::ParseResultLine("result: hang the board did not come to rest")->end, report::PlayEnd::Error);
    EXPECT_EQ(report::ParseResultLine("result: cleared score x stars 1 moves left 0")->end, report::PlayEnd::Error);
    EXPECT_FALSE(report::ParseResultLine("move 3: (1,2)-(1,3) kept").has_value());

    // A game line of the sweep names its game.
    const auto swept =
        report::ParseSweepLine("stage 3 seed 7 played 17 digest 5c0e3f2a9b7d1e44 result: cleared score 24200 stars 1 moves left 0");
    ASSERT_TRUE(swept.has_value());
    EXPECT_EQ(swept->job.stage, 3);
    EXPECT_EQ(swept->job.seed, 7u);
    EXPECT_EQ(swept->score, 24200);
    // The closing totals are not a game, and a game line whose seed cannot be read names no game,
    // so both give no value.
    EXPECT_FALSE(report::ParseSweepLine("sweep: games 300 cleared 240 failed 60 stopped 0 errors 0").has_value());
    EXPECT_FALSE(report::ParseSweepLine("stage 3 seed x result: cleared score 1 stars 1 moves left 0").has_value());
}

TEST(BotReport, MoveLimitForATargetShare) {
    // Ten seeds: eight cleared, needing 5 to 12 moves, two never.
    const std::vector<std::optional<int>> needed = {7, 5, std::nullopt, 12, 6, 9, std::nullopt, 8, 10, 11};
    struct Case {
        int percent;
        std::optional<int> moves;
    };
    // The share is taken of all ten seeds, including the two never cleared. In order the needs are
    // 5, 6, 7, 8, 9, 10, 11, 12: 10 % is one seed (5 moves), 50 % the fifth (9), 80 % the eighth
    // (12). 90 % would take nine clears and there are only eight, so no limit reaches it.
    for (const Case& c : {Case{10, 5}, Case{50, 9}, Case{80, 12}, Case{90, std::nullopt}}) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(report::MovesForTarget(needed, c.percent), c.moves);
    }
    EXPECT_FALSE(report::MovesForTarget({}, 50).has_value());
}

TEST(BotReport, StarsRiseAndTheSecondLiesAboveAScoreGoal) {
    report::StageStats s = Stats(5, 10, 10);
    // Ten clears scoring 1000 to 10000, so the 40th percentile is the fourth score.
    for (int i = 1; i <= 10; ++i) s.clearScores.push_back(1000 * i);
    auto stars = report::StarsFromScores(s);
    ASSERT_TRUE(stars.has_value());
    EXPECT_LT((*stars)[0], (*stars)[1]);
    EXPECT_LT((*stars)[1], (*stars)[2]);
    EXPECT_EQ((*stars)[1], 4000);  // the 40th percentile
    // The goal now lies above the 4000 found before, so the second star has to move past it, and
    // the third has to stay above the second.
    s.facts.scoreGoal = 9000;
    stars = report::StarsFromScores(s);
    ASSERT_TRUE(stars.has_value());
    EXPECT_GT((*stars)[1], 9000);
    EXPECT_GT((*stars)[2], (*stars)[1]);
    EXPECT_FALSE(report::StarsFromScores(Stats(6, 0)).has_value()) << "no clears, no stars";
}

TEST(BotReport, CurveTargetsCatchWhatBreaksThem) {
    std::vector<report::StageStats> good;
    // Easier early on, a hard stage every fifth after the first 20, each followed by a breather.
    for (int n = 1; n <= 100; ++n) good.push_back(Stats(n, n > 20 && n % 5 == 0 ? 30 : 90 - n / 4));
    EXPECT_TRUE(report::CheckCurve(good).Ok());

    // Each case starts from the good curve again and checks just the flag it aims at. Index i
    // holds stage i + 1.
    auto broken = good;
    broken[40] = Stats(41, 5);  // under 10 %
    EXPECT_FALSE(report::CheckCurve(broken).everyStageTenPercent);
    broken = good;
    broken[10] = Stats(11, 50);  // one of the first 20 at only half
    EXPECT_FALSE(report::CheckCurve(broken).firstTwentyMostly);
    broken = good;
    // The shares 20, 25 and 30 do rise, but too little to count as a breather. Stage 64, at 74,
    // comes too late.
    broken[60] = Stats(61, 20);  // hard, and the next two no easier
    broken[61] = Stats(62, 25);
    broken[62] = Stats(63, 30);
    EXPECT_FALSE(report::CheckCurve(broken).breathers);
    broken = good;
    // Stages 51 to 100 at 99 % lie above every stage of the first half, where the highest share is
    // 90 %.
    for (int i = 50; i < 100; ++i) broken[static_cast<std::size_t>(i)] = Stats(i + 1, 99);  // the second band easier
    EXPECT_FALSE(report::CheckCurve(broken).rising);
}

TEST(BotReport, TheTableReadsBackAsWritten) {
    // Two clears in four plays, which the table must give back as 50 %.
    report::StageStats s = Stats(12, 2, 4);
    s.facts.moves = 17;
    s.facts.stars[1] = 2400;
    s.facts.stars[2] = 3100;
    s.facts.hash = "00112233aabbccdd";
    s.clearSeeds = {3, 4};
    s.target = 60;
    // A second row with a far larger stage number, since rows are looked up by stage and not by
    // position.
    const report::StageStats special = Stats(10001, 1, 4);
    const auto rows = report::ReadMarkdown(report::WriteMarkdown({s, special}, report::RunInfo{4, 1, 2, 1.5}));
    ASSERT_EQ(rows.size(), 2u);
    const report::ReportRow& row = rows.at(12);
    EXPECT_EQ(row.moves, 17);
    EXPECT_EQ(row.clearPercent, 50);
    EXPECT_EQ(row.stars[1], 2400);
    EXPECT_EQ(row.stars[2], 3100);
    EXPECT_EQ(row.hash, "00112233aabbccdd");
    EXPECT_EQ(row.clearSeeds, (std::vector<std::uint64_t>{3, 4}));
    EXPECT_EQ(rows.at(10001).clearPercent, 25);
}

TEST(BotReport, SourcesKeepEverythingButTheNumbersTheyAreGiven) {
    std::random_device rd;
    // The random suffix keeps runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("bot_report_test_" + std::to_string(rd()));
    fs::create_directories(folder);
    // Uneven spacing, trailing comments and a stage 4 without target or stars lines give the
    // rewrite something to preserve.
    const std::string text =
        "stage 3        // a comment\n"
        "target 80\n"
        "moves  20      // keep this\n"
        "stars 1 2 3\n"
        "board\n"
        "end\n"
        "stage 4\n"
        "moves 9\n"
        "end\n";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(folder / "a.txt") << text;
    report::StageSources sources;
    std::string error;
    ASSERT_TRUE(sources.Load(folder, &error)) << error;
    EXPECT_EQ(sources.Target(3), 80);
    EXPECT_FALSE(sources.Target(4).has_value());
    EXPECT_TRUE(sources.SetMoves(3, 14));
    EXPECT_TRUE(sources.SetStars(3, {900, 1800, 2500}));
    // A setter replaces a line that is there and never adds one: it returns false when the stage
    // or its line is missing.
    EXPECT_FALSE(sources.SetStars(4, {1, 2, 3})) << "stage 4 has no stars line";
    EXPECT_FALSE(sources.SetMoves(7, 10)) << "no stage 7";
    ASSERT_TRUE(sources.Save(&error)) << error;
    std::ifstream in(folder / "a.txt");
    std::stringstream written;
    written << in.rdbuf();
    const std::string s = written.str();
    // The source has two spaces after "moves" and this search has one, so the gap before the
    // number is not kept, while the comment behind it is.
    EXPECT_NE(s.find("moves 14"), std::string::npos) << s;
    EXPECT_NE(s.find("// keep this"), std::string::npos) << s;
    EXPECT_NE(s.find("stars 900 1800 2500"), std::string::npos) << s;
    // Line breaks are part of the searched text, so these untouched lines must come back exactly,
    // and stage 4 must show no trace of the refused stars.
    EXPECT_NE(s.find("stage 3        // a comment\ntarget 80\n"), std::string::npos) << s;
    EXPECT_NE(s.find("stage 4\nmoves 9\nend\n"), std::string::npos) << s;
    fs::remove_all(folder);
}
