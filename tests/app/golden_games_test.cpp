// The sweep against a golden table of seeded greedy-bot games (tests/app/golden_games.txt):
// the same stage and seed play the same moves to the same score and outcome, game after game
// in one process and over the worker pool. The table names each stage file's digest; a row
// whose stage file has changed since is skipped (its stage is other content now). After a
// deliberate change to the game's rules or content, rewrite the table with
//   GAME_GOLDEN_REWRITE=1 build/test/tests/app/test_app --gtest_filter='GoldenGamesPool.*'
// and review the diff. Also: stage lists and the play program's sweep statuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Sweep.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace {

struct Row {
    std::string file;  // the stage file's digest when the row was written
    int stage = 0;
    int seed = 0;
    std::string line;
};

std::string StageFileDigest(int stage) {
    const auto bytes = engine::Resources::LoadBytes("Data/Stage/" + std::to_string(stage));
    std::uint64_t h = player::kEmptyDigest;
    for (std::uint8_t b : bytes.value_or(std::vector<std::uint8_t>{})) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    std::ostringstream out;
    out << std::hex << std::setw(16) << std::setfill('0') << h;
    return out.str();
}

std::vector<Row> ReadTable() {
    std::ifstream in(GOLDEN_GAMES);
    std::vector<Row> rows;
    for (std::string text; std::getline(in, text);) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream words(text);
        Row row;
        std::string fileWord, stageWord, seedWord;
        words >> fileWord >> row.file >> stageWord >> row.stage >> seedWord >> row.seed;
        row.line = text.substr(text.find("stage "));
        rows.push_back(row);
    }
    return rows;
}

// The table's games whose stage files are as they were; those differing are counted.
std::vector<Row> CurrentRows(int* changed) {
    std::map<int, std::string> digests;
    std::vector<Row> rows;
    for (const Row& row : ReadTable()) {
        auto it = digests.find(row.stage);
        if (it == digests.end()) it = digests.emplace(row.stage, StageFileDigest(row.stage)).first;
        if (it->second == row.file) {
            rows.push_back(row);
        } else {
            ++*changed;
        }
    }
    return rows;
}

// Sweeps the rows' games (one stage list, seeds 1..N as in the table) and returns the lines.
std::vector<std::string> SweepLines(const std::vector<Row>& rows, int seeds, int jobs) {
    player::SweepOptions options;
    for (const Row& row : rows) {
        if (options.stages.empty() || options.stages.back() != row.stage) options.stages.push_back(row.stage);
    }
    options.seeds = seeds;
    options.jobs = jobs;
    std::vector<std::string> lines;
    engine::Log::Capture quiet;
    player::Sweep(options, [&lines](const std::string& line) { lines.push_back(line); });
    return lines;
}

int ExitStatus(const std::string& arguments) {
    const std::string command = std::string(PLAY_PROGRAM) + " " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

class GoldenGames : public ::testing::TestWithParam<int> {};

TEST_P(GoldenGames, SameSeedsPlayTheSameGamesInOneProcess) {
    int changed = 0;
    std::vector<Row> rows = CurrentRows(&changed);
    std::erase_if(rows, [](const Row& row) { return row.stage != GetParam(); });
    if (rows.empty()) GTEST_SKIP() << "stage " << GetParam() << " has changed since the golden table was written";
    // The stage's games one after the other in this process.
    const std::vector<std::string> lines = SweepLines(rows, static_cast<int>(rows.size()), 1);
    ASSERT_EQ(lines.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(lines[i], rows[i].line);
}

INSTANTIATE_TEST_SUITE_P(Stages, GoldenGames, ::testing::Range(1, 51));

TEST(GoldenGamesPool, WorkerPoolPlaysTheSameGamesInOrder) {
    if (std::getenv("GAME_GOLDEN_REWRITE") != nullptr) {
        player::SweepOptions options;
        for (int s = 1; s <= 50; ++s) options.stages.push_back(s);
        options.seeds = 3;
        options.jobs = 4;
        std::ofstream out(GOLDEN_GAMES);
        out << "# Seeded greedy-bot games: file <FNV-1a 64 of data/Data/Stage/N.txt> <the line play --sweep prints>.\n"
            << "# Rewritten by running test_app with GAME_GOLDEN_REWRITE=1 (see tests/app/golden_games_test.cpp).\n";
        engine::Log::Capture quiet;
        const auto games = player::SweepGames(options);
        std::size_t i = 0;
        player::Sweep(options, [&](const std::string& line) {
            out << "file " << StageFileDigest(games[i++].stage) << " " << line << "\n";
        });
        std::cout << "rewrote " << GOLDEN_GAMES << "\n";
        return;
    }
    int changed = 0;
    const std::vector<Row> rows = CurrentRows(&changed);
    if (changed > 0) std::cout << changed << " golden games skipped: their stage files have changed\n";
    // The first four stages of the table, three workers for their twelve games.
    std::vector<Row> some;
    for (const Row& row : rows) {
        if (some.size() < 12 && row.seed <= 3) some.push_back(row);
    }
    if (some.size() < 12) GTEST_SKIP() << "the golden table's stages have changed; rewrite it";
    const std::vector<std::string> lines = SweepLines(some, 3, 3);
    ASSERT_EQ(lines.size(), some.size());
    for (std::size_t i = 0; i < some.size(); ++i) EXPECT_EQ(lines[i], some[i].line);
}

TEST(Sweep, StageLists) {
    struct Case {
        const char* text;
        std::vector<int> stages;  // empty: refused
    };
    const Case cases[] = {
        {"3", {3}},
        {"1-4", {1, 2, 3, 4}},
        {"1-2,7,9-10", {1, 2, 7, 9, 10}},
        {"5-5", {5}},
        {"", {}},
        {"4-2", {}},
        {"1,,2", {}},
        {"0-3", {}},
        {"1-", {}},
        {"-3", {}},
        {"1-99999999999", {}},
        {"a-b", {}},
        {"1-200000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto stages = player::ParseStageList(c.text, &error);
        if (c.stages.empty()) {
            EXPECT_FALSE(stages.has_value());
            EXPECT_FALSE(error.empty());
        } else {
            ASSERT_TRUE(stages.has_value()) << error;
            EXPECT_EQ(*stages, c.stages);
        }
    }
    std::string error;
    EXPECT_FALSE(player::ParseStageList("1-300", &error, 292).has_value());
}

TEST(Sweep, SummaryAndProgramStatuses) {
    player::SweepOptions options;
    options.stages = {1, 9876};
    options.seeds = 2;
    options.jobs = 2;
    std::vector<std::string> lines;
    engine::Log::Capture quiet;
    const player::SweepSummary s = player::Sweep(options, [&lines](const std::string& line) { lines.push_back(line); });
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3].rfind("stage 9876 seed 2 played 0 ", 0), 0u) << lines[3];
    EXPECT_NE(lines[3].find("result: load error"), std::string::npos) << lines[3];
    EXPECT_EQ(s.games, 4);
    EXPECT_EQ(s.errors, 2);
    EXPECT_EQ(s.cleared + s.failed, 2);
    const std::string summary = player::FormatSweepSummary(s);
    EXPECT_EQ(summary.rfind("sweep: games 4 ", 0), 0u) << summary;
    EXPECT_NE(summary.find(" errors 2 "), std::string::npos) << summary;

    EXPECT_EQ(ExitStatus("--sweep 1 --seeds 1 --jobs 1"), 0);
    EXPECT_EQ(ExitStatus("--sweep 9876 --jobs 1"), 2);
    EXPECT_EQ(ExitStatus("--sweep 3-1"), 1);
    EXPECT_EQ(ExitStatus("--sweep 1 --seeds 0"), 1);
    EXPECT_EQ(ExitStatus("--sweep 1 --jobs 0"), 1);
    EXPECT_EQ(ExitStatus("--sweep 1 --stage 2"), 1);
}
