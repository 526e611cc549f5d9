// Runs bot plays for the content tool: one play is a stage and a seed, its outcome the line
// the headless player prints at the end ("result: cleared score 24200 stars 1 moves left 0").
//
// PlayRunner is the seam the content tool plays through: every job answered, in any order,
// each outcome naming its job. SweepRunner hands seeds 1..N of a list of stages to one
// `play --sweep` (many games per worker process); ProcessRunner runs one `play` process per
// play, many at a time, for any other set of jobs (the sweep has no first seed).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace report {

struct PlayJob {
    int stage = 0;
    std::uint64_t seed = 0;
};

enum class PlayEnd { Cleared, Failed, Stopped, Error };

struct PlayOutcome {
    PlayJob job;
    PlayEnd end = PlayEnd::Error;
    std::string failType;  // for Failed: "Limit_Move", "TimeBombOver", "ShufflingOver"
    int score = 0;
    int stars = 0;
    // Moves left at the end (for a clear: when bonus time began).
    int movesLeft = 0;
    // The result line, or what went wrong (for Error).
    std::string text;
};

// The outcome in a result line of the headless player; none when the line is no result line.
std::optional<PlayOutcome> ParseResultLine(const std::string& line);
// The outcome, with its job, in a game line of `play --sweep`; none for any other line.
std::optional<PlayOutcome> ParseSweepLine(const std::string& line);

class PlayRunner {
public:
    virtual ~PlayRunner() = default;
    // Plays every job; progress (when set) hears of each outcome as it comes in.
    virtual std::vector<PlayOutcome> Run(const std::vector<PlayJob>& jobs,
                                         const std::function<void(const PlayOutcome&)>& progress) = 0;
};

// One `play --stage N --seed S --quiet` process per job, at most `workers` at a time. With a
// data folder the processes read their stages from it (GAME_DATA_DIR).
class ProcessRunner : public PlayRunner {
public:
    ProcessRunner(std::string playProgram, int workers, std::string dataFolder = {});
    std::vector<PlayOutcome> Run(const std::vector<PlayJob>& jobs,
                                 const std::function<void(const PlayOutcome&)>& progress) override;

protected:
    std::string m_Program;
    int m_Workers;
    std::string m_DataFolder;
};

// `play --sweep STAGES --seeds N --jobs J` when the jobs are seeds 1..N of each stage, else
// one process a play.
class SweepRunner : public ProcessRunner {
public:
    using ProcessRunner::ProcessRunner;
    std::vector<PlayOutcome> Run(const std::vector<PlayJob>& jobs,
                                 const std::function<void(const PlayOutcome&)>& progress) override;
};

}  // namespace report
