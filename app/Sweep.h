// The sweep: many headless plays (stages × seeds) in one run, for the content checks that
// prove stages winnable and set their star scores. Each worker process plays game after game
// in turn, so the start-up (settings, tables, crypto keys) is paid once per worker and not
// once per game; the plays are spread over a pool of worker processes, one per core unless
// told otherwise (the engine's state is per process, so workers are processes, not threads).
//
// Each game gives one line, printed in the order of the games (stage by stage, seeds
// 1..N within a stage) whatever order the workers finish them in:
//
//   stage 3 seed 7 played 17 digest 5c0e3f2a9b7d1e44 result: cleared score 24200 stars 1 moves left 0
//
// "played" counts the moves that stayed; "digest" is a 64-bit FNV-1a hash of the game's move
// lines (as `play` prints them), so two runs played the same game move for move when their
// digests agree; from "result:" on the line is the play program's own result line. A game
// whose worker died gives "result: error: ..." in its place. The run ends with a summary:
//
//   sweep: games 300 cleared 240 failed 60 stopped 0 errors 0 seconds 2.41 jobs 8 realtime 3120
//
// "realtime" is simulated seconds of play per second of one worker's wall time.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessPlayer.h"

namespace player {

struct SweepGame {
    int stage = 1;
    std::uint64_t seed = 1;
};

struct SweepOptions {
    std::vector<int> stages;
    int seeds = 1;  // seeds 1..seeds for every stage
    int jobs = 1;   // worker processes; 1 plays in this process
    BotKind bot = BotKind::Greedy;
};

struct SweepSummary {
    int games = 0;
    int cleared = 0;
    int failed = 0;
    int stopped = 0;
    int errors = 0;  // stages that did not load, hangs, workers that died
    double seconds = 0.0;           // wall time of the whole run
    double simulatedSeconds = 0.0;  // play time of every game together
    int jobs = 1;
};

// The games of a sweep, in their printing order.
std::vector<SweepGame> SweepGames(const SweepOptions& options);

// Plays every game; onLine hears each game's line in game order.
SweepSummary Sweep(const SweepOptions& options, const std::function<void(const std::string&)>& onLine);

// One game's line, from its result and its move digest.
std::string FormatSweepLine(const SweepGame& game, const Result& result, std::uint64_t digest);
std::string FormatSweepSummary(const SweepSummary& summary);

// Adds one move to a game's digest (FNV-1a 64 over the move's line and a newline).
std::uint64_t DigestMove(std::uint64_t digest, const MoveReport& report);
constexpr std::uint64_t kEmptyDigest = 0xcbf29ce484222325ull;

// A stage list: numbers and ranges separated by commas ("1-50", "1-10,12,20-22"). None (and
// the fault in error) for anything else, a range that runs backwards, or more than maxStages.
std::optional<std::vector<int>> ParseStageList(const std::string& text, std::string* error, int maxStages = 100000);

}  // namespace player
