// The bot report of the shipped stages: per stage, how the greedy bot fares over many
// seeds (clear rate, moves left, stars, scores), the star thresholds those scores suggest,
// and the figures the stage curve is held to. The content tool writes it as a Markdown file
// (data/Stage-src/bot-report.md); the stage check in CI reads its table back to compare it
// with the stages that ship.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/tools/report/PlayRunner.h"
#include "storage/Stage.h"

namespace report {

// What the report keeps of a stage's record.
struct StageFacts {
    int stage = 0;
    MissionType family = MissionType::OrderN;
    int moves = 0;
    std::int64_t stars[3] = {0, 0, 0};
    std::int64_t scoreGoal = 0;  // the score goal's points, 0 without one
    // Fingerprint of everything that decides a play (the stars left out).
    std::string hash;
};

StageFacts FactsOf(int stage, const Stage& record);
// 16 hexadecimal digits of FNV-1a over the record's JSON, stars and secured fields cleared.
std::string PlayHash(const Stage& record);

struct StageStats {
    StageFacts facts;
    std::optional<int> target;  // percent the stage was tuned for
    int plays = 0;
    int cleared = 0;
    int bombFails = 0;  // failed by a time bomb
    int errors = 0;
    int medianMovesLeft = 0;  // over the clears
    int starCount[3] = {0, 0, 0};  // clears with 1, 2, 3 stars
    std::int64_t medianScore = 0;  // over the clears
    std::vector<std::int64_t> clearScores;  // sorted
    std::vector<std::uint64_t> clearSeeds;  // the first few seeds that clear, rising
    std::vector<std::string> errorTexts;

    int ClearPercent() const { return plays == 0 ? 0 : (100 * cleared + plays / 2) / plays; }
};

// The statistics of one stage's plays.
StageStats Summarise(const StageFacts& facts, const std::vector<PlayOutcome>& plays);

// Star thresholds from the scores of the clears: the second star at the 40th percentile, the
// third at the 80th (so about 60 % and 20 % of the bot's clears earn them), the first at
// half the second; rounded to 100 and rising; the second above a score goal.
std::optional<std::array<std::int64_t, 3>> StarsFromScores(const StageStats& stats);

// The move limit that lets the bot clear `percent` of the seeds, from the moves each seed
// needed (none: not cleared within the calibration limit); none when even the limit falls
// short.
std::optional<int> MovesForTarget(std::vector<std::optional<int>> needed, int percent);

// The figures the curve is held to.
struct CurveCheck {
    bool everyStageTenPercent = true;  // every stage cleared on at least 10 % of seeds
    bool firstTwentyMostly = true;     // stages 1-20 each cleared on more than half
    bool rising = true;                // failure, averaged per 50 stages, does not fall
    bool breathers = true;             // after each hard stage one of the next two is easier
    std::vector<std::string> notes;    // what breaks them
    bool Ok() const { return everyStageTenPercent && firstTwentyMostly && rising && breathers; }
};
// A stage is hard when the bot fails it on more than HardFailPercent of the seeds.
constexpr int HardFailPercent = 60;
CurveCheck CheckCurve(const std::vector<StageStats>& stages);

struct RunInfo {
    int seeds = 0;
    std::uint64_t firstSeed = 1;
    int workers = 0;
    double seconds = 0;
};

std::string WriteMarkdown(const std::vector<StageStats>& stages, const RunInfo& run);

// One row of the report's stage table, as read back.
struct ReportRow {
    int stage = 0;
    std::string hash;
    int moves = 0;
    std::int64_t stars[3] = {0, 0, 0};
    int clearPercent = 0;
    std::vector<std::uint64_t> clearSeeds;
};
// The rows of a report's stage table, by stage.
std::map<int, ReportRow> ReadMarkdown(const std::string& text);

}  // namespace report
