// The headless player: plays one stage file from data/ to its end without a window, with a
// simple bot or a list of moves, on the headless backend. It is the first tool that runs real
// stage files end to end: the play program prints its moves and outcome, and the bot check
// plays every shipped stage on many seeds.
//
// One play: a fresh engine and the game's scene "Threematch" (built by its registered builder,
// as the game program builds it), an empty in-memory player save (so earlier plays leave no
// fail count behind), the seeded random source, StartGame(stage), the goal popup closed
// (phase Playing), and then move after move: wait until the board is idle (step Wait in phase Playing), choose a swap,
// hand it to the controller and wait again. A play ends when the stage is cleared (after its
// bonus time, whose pieces count in the score) or failed, when the move list runs out, or with
// an error: a stage that does not start, or a board that does not come back to rest within
// the settle limit (hang).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "storage/Enums.h"
#include "storage/Stage.h"

namespace player {

// A swap of the pieces of two orthogonally neighbouring cells (columns x, rows y, 0-8).
struct Move {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool operator==(const Move&) const = default;
};

enum class BotKind { Greedy, Random };

struct Options {
    int stage = 1;
    std::uint64_t seed = 1;
    BotKind bot = BotKind::Greedy;
    // Moves to replay instead of the bot's choices.
    std::optional<std::vector<Move>> moves;
    // Simulated seconds a board may take to come back to rest after a move.
    float settleSeconds = 60.0f;
    // Moves after which a play stops as a hang (a stage never ends).
    int maxMoves = 1000;
};

enum class Outcome { Cleared, Failed, Stopped, LoadError, Hang };

// One move played.
struct MoveReport {
    int number = 0;
    Move move;
    // The swap stayed (false: it slid back and cost nothing).
    bool kept = false;
    int score = 0;
    int movesLeft = 0;
    // The goals' counts after the move.
    std::vector<MissionInfo> goals;
};

struct Result {
    Outcome outcome = Outcome::LoadError;
    FailType failType = FailType::None;
    int score = 0;
    int stars = 0;
    // Moves left at the end (for a clear: when bonus time began).
    int movesLeft = 0;
    int movesPlayed = 0;
    std::int64_t frames = 0;
    std::string error;
};

// Plays the stage; onMove hears of every move played.
Result PlayStage(const Options& options, const std::function<void(const MoveReport&)>& onMove = {});

// A move list: one move "x1 y1 x2 y2" a line; blank lines and lines from '#' are skipped.
// None (and the line's fault in error) for a malformed line or cells that are no neighbours.
std::optional<std::vector<Move>> ReadMoves(const std::string& text, std::string* error);

std::string FormatMove(const MoveReport& report);
std::string FormatResult(const Result& result);
const char* OutcomeName(Outcome outcome);

}  // namespace player
