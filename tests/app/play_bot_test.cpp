// The headless player on the shipped stages, checked against the bot report
// (data/Stage-src/bot-report.md, written offline by stage_report from 100 seeds a stage):
// every shipped stage has its row, the row describes the stage as it ships (its fingerprint),
// the report meets the curve's targets, and one of the seeds the report found to clear a
// stage clears it here too (so each stage loads, starts and can be won). Plays are
// reproducible, also with the stage pieces; the play program's exit statuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessPlayer.h"
#include "app/tools/report/BotReport.h"
#include "platform/core/Log.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "platform/store/UserData.h"
#include "storage/DataManager.h"
#include "storage/StorageLibrary.h"
#include "support/TempFolder.h"

namespace {

constexpr int kMapStages = 292;

int ExitStatus(const std::string& arguments) {
    const std::string command = std::string(PLAY_PROGRAM) + " " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::map<int, report::ReportRow>& Report() {
    static const std::map<int, report::ReportRow> rows = [] {
        std::ifstream in(std::string(GAME_TEST_SOURCE_DIR) + "/../data/Stage-src/bot-report.md");
        std::stringstream text;
        text << in.rdbuf();
        return report::ReadMarkdown(text.str());
    }();
    return rows;
}


class BotCheck : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(BotCheck, ReportDescribesTheStageAndOneOfItsClearingSeedsClears) {
    const int stage = GetParam();
    const auto row = Report().find(stage);
    ASSERT_NE(row, Report().end()) << "stage " << stage << " has no row in the bot report: run stage_report";
    // The shipped stage files are secured: read them the way the game does.
    StorageLibrary::Register();
    std::optional<Stage> record;
    {
        engine::Log::Capture quiet;
        record = DataManager::LoadStage(stage, 0);
    }
    ASSERT_TRUE(record.has_value()) << "stage " << stage << " does not load";
    EXPECT_EQ(row->second.hash, report::PlayHash(*record)) << "stage " << stage << " changed since the bot report: run stage_report";
    EXPECT_EQ(row->second.moves, record->limit_Move);
    EXPECT_EQ(row->second.stars[1], record->scoreStar2);
    EXPECT_EQ(row->second.stars[2], record->scoreStar3);
    ASSERT_FALSE(row->second.clearSeeds.empty()) << "the bot never cleared stage " << stage;

    std::string tried;
    for (std::uint64_t seed : row->second.clearSeeds) {
        player::Options options;
        options.stage = stage;
        options.seed = seed;
        engine::Log::Capture quiet;
        const player::Result r = player::PlayStage(options);
        ASSERT_TRUE(r.outcome == player::Outcome::Cleared || r.outcome == player::Outcome::Failed) << player::FormatResult(r);
        if (r.outcome == player::Outcome::Cleared) {
            EXPECT_GE(r.stars, 1);
            return;
        }
        EXPECT_TRUE(r.failType == FailType::Limit_Move || r.failType == FailType::TimeBombOver) << player::FormatResult(r);
        tried += " " + std::to_string(seed);
    }
    ADD_FAILURE() << "stage " << stage << " is not cleared on the report's clearing seeds" << tried;
}

INSTANTIATE_TEST_SUITE_P(Map, BotCheck, ::testing::Range(1, kMapStages + 1));
INSTANTIATE_TEST_SUITE_P(SpecialMissions, BotCheck, ::testing::Range(10001, 10006));

// The report's figures meet the curve's targets: every stage cleared on at least 10 % of the
// seeds, the first 20 on most, failure rising band by band with a breather after each hard
// stage.
TEST(ShippedBotReport, MeetsTheCurvesTargets) {
    std::vector<report::StageStats> stages;
    for (const auto& [number, row] : Report()) {
        report::StageStats s;
        s.facts.stage = number;
        s.plays = 100;
        s.cleared = row.clearPercent;
        stages.push_back(s);
    }
    ASSERT_GE(stages.size(), static_cast<std::size_t>(kMapStages));
    const report::CurveCheck curve = report::CheckCurve(stages);
    std::string notes;
    for (const auto& n : curve.notes) notes += "\n  " + n;
    EXPECT_TRUE(curve.everyStageTenPercent) << notes;
    EXPECT_TRUE(curve.firstTwentyMostly) << notes;
    EXPECT_TRUE(curve.rising) << notes;
    EXPECT_TRUE(curve.breathers) << notes;
}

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

// Stage 1, stage 33 with its mystery boxes and stage 81 with its chameleons.
INSTANTIATE_TEST_SUITE_P(HeadlessPlayer, Replay, ::testing::Values(1, 33, 81));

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

TEST(HeadlessPlayer, ABotsGamesLeaveThePlayersAnalyticsFileAlone) {
    testsupport::TempFolder folder("bot_user");
    engine::UserData::SetFolder(folder.Path());
    player::Options options;
    options.stage = 1;
    options.seed = 3;
    {
        engine::Log::Capture quiet;
        EXPECT_NE(player::PlayStage(options).outcome, player::Outcome::LoadError);
    }
    EXPECT_FALSE(std::filesystem::exists(engine::AnalyticsFile::File()));
    // The player's own games write there again.
    engine::AnalyticsSdk::Get()->LogEvent("STAGE", "stage_00001", std::string("begin"));
    EXPECT_TRUE(std::filesystem::exists(engine::AnalyticsFile::File()));
    engine::UserData::SetFolder(std::nullopt);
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
