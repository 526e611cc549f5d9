/*
 * Starts the player as child processes, reads their standard output through pipes and turns the
 * text into PlayOutcome values. ProcessRunner::Run keeps a table of running children, waits on
 * their pipes with poll and refills the table as they finish, so outcomes come in order of
 * completion. SweepRunner::Run starts one child, gathers its lines by stage and seed and answers
 * in the order of the jobs. Both read a pipe to its end before they reap the child.
 */
#include "app/tools/report/PlayRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

extern char** environ;

namespace report {

namespace {

// The number after `word` in the line's words; none when it is missing.
std::optional<int> NumberAfter(const std::vector<std::string>& words, const std::string& word) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i] != word) continue;
        try {
            std::size_t used = 0;
            const int value = std::stoi(words[i + 1], &used);
            // stoi stops at the first character that does not fit, so "12x" would pass as 12
            // without this check. Text that is no number, or overflows an int, throws and also
            // gives none.
            if (used == words[i + 1].size()) return value;
        } catch (...) {
        }
        return std::nullopt;
    }
    return std::nullopt;
}

struct Running {
    pid_t pid = -1;
    int fd = -1;
    std::size_t job = 0;
    std::string output;
};

// The environment of every play: ours, with the data folder when one is given.
class Environment {
public:
    explicit Environment(const std::string& dataFolder) {
        for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
            // Our own GAME_DATA_DIR is left out when a folder is given, so the child sees one
            // value, not two.
            if (!dataFolder.empty() && std::strncmp(*e, "GAME_DATA_DIR=", 14) == 0) continue;
            m_Text.emplace_back(*e);
        }
        if (!dataFolder.empty()) m_Text.push_back("GAME_DATA_DIR=" + dataFolder);
        // The pointers are taken once m_Text is complete: a growing vector moves its strings and
        // would leave earlier pointers dangling.
        for (std::string& e : m_Text) m_Pointers.push_back(e.data());
        m_Pointers.push_back(nullptr);
    }
    char** Get() { return m_Pointers.data(); }

private:
    std::vector<std::string> m_Text;
    std::vector<char*> m_Pointers;
};

// Starts the program with the arguments, its output on a pipe (fd) and its errors dropped;
// the child's id, or -1 with the reason in error.
pid_t Spawn(const std::string& program, std::vector<std::string> arguments, char** env, int& fd, std::string& error) {
    int pipeFds[2];
    // Close-on-exec keeps this pipe out of other children. One that inherited the write end would
    // hold the pipe open and delay its end. The dup2 action gives the child a standard output
    // without the flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string name = program;
    std::vector<char*> argv{name.data()};
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end, or read would never report the end of the
    // output.
    close(pipeFds[1]);
    // posix_spawn returns the error number itself, so the message is made from spawned and not
    // from errno.
    if (spawned != 0) {
        close(pipeFds[0]);
        error = program + ": " + std::strerror(spawned);
        return -1;
    }
    fd = pipeFds[0];
    return pid;
}

}  // namespace

std::optional<PlayOutcome> ParseResultLine(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() < 2 || words[0] != "result:") return std::nullopt;
    PlayOutcome out;
    out.text = line;
    const std::string& end = words[1];
    if (end == "cleared") {
        out.end = PlayEnd::Cleared;
    } else if (end == "failed") {
        out.end = PlayEnd::Failed;
        // The brackets are stripped: "(Limit_Move)" gives "Limit_Move". An empty pair is passed
        // over and leaves failType empty.
        if (words.size() > 2 && words[2].size() > 2 && words[2].front() == '(' && words[2].back() == ')') {
            out.failType = words[2].substr(1, words[2].size() - 2);
        }
    } else if (end == "stopped") {
        out.end = PlayEnd::Stopped;
    } else {
        out.end = PlayEnd::Error;  // "hang", "load error"
        return out;
    }
    const auto score = NumberAfter(words, "score");
    const auto stars = NumberAfter(words, "stars");
    const auto left = NumberAfter(words, "left");
    // A line that lacks one of the three numbers becomes an error, with the line itself still in
    // text.
    if (!score || !stars || !left) {
        out.end = PlayEnd::Error;
        return out;
    }
    out.score = *score;
    out.stars = *stars;
    out.movesLeft = *left;
    return out;
}

// At least one worker is needed: with none, Run would start nothing and its loop would never end.
ProcessRunner::ProcessRunner(std::string playProgram, int workers, std::string dataFolder)
    : m_Program(std::move(playProgram)), m_Workers(workers < 1 ? 1 : workers), m_DataFolder(std::move(dataFolder)) {}

std::vector<PlayOutcome> ProcessRunner::Run(const std::vector<PlayJob>& jobs,
                                            const std::function<void(const PlayOutcome&)>& progress) {
    std::vector<PlayOutcome> outcomes;
    outcomes.reserve(jobs.size());

    Environment env(m_DataFolder);

    auto finish = [&](Running& r, PlayOutcome outcome) {
        outcome.job = jobs[r.job];
        if (progress) progress(outcome);
        outcomes.push_back(std::move(outcome));
    };
    auto fail = [&](std::size_t job, const std::string& why) {
        PlayOutcome outcome;
        outcome.job = jobs[job];
        outcome.text = why;
        if (progress) progress(outcome);
        outcomes.push_back(std::move(outcome));
    };

    std::vector<Running> running;
    std::size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        // Free places are filled before waiting. A job that fails to start is answered at once and
        // takes no place.
        while (next < jobs.size() && static_cast<int>(running.size()) < m_Workers) {
            const std::size_t job = next++;
            int fd = -1;
            std::string error;
            const pid_t pid = Spawn(m_Program,
                                    {"--stage", std::to_string(jobs[job].stage), "--seed", std::to_string(jobs[job].seed), "--quiet"},
                                    env.Get(), fd, error);
            if (pid < 0) {
                fail(job, error);
                continue;
            }
            running.push_back({pid, fd, job, {}});
        }
        // Nothing runs here only when the last jobs all failed to start. A poll without pipes or
        // timeout would then block.
        if (running.empty()) continue;

        std::vector<pollfd> fds;
        for (const Running& r : running) fds.push_back({r.fd, POLLIN, 0});
        // An interrupted poll leaves revents at the zeros set above, so the loop below skips each
        // pipe and the wait starts again.
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        // fds[i] and running[i] belong together. Going from the back keeps that true, as erase
        // shifts only entries that were already handled.
        for (std::size_t i = fds.size(); i-- > 0;) {
            // POLLHUP counts too: a child that exits with no more output can raise it alone, and
            // read then returns 0.
            if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            Running& r = running[i];
            char buffer[4096];
            const ssize_t got = read(r.fd, buffer, sizeof buffer);
            if (got > 0) {
                r.output.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            // The play has closed its output: collect it.
            close(r.fd);
            int status = 0;
            // Waits for the exit itself, which may come after the output closes.
            waitpid(r.pid, &status, 0);
            std::optional<PlayOutcome> outcome;
            std::istringstream lines(r.output);
            // When several lines parse as results, the last one counts.
            for (std::string line; std::getline(lines, line);) {
                if (auto parsed = ParseResultLine(line)) outcome = parsed;
            }
            if (!outcome) {
                PlayOutcome broken;
                broken.text = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                                  : "no result line (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
                outcome = broken;
            }
            // This must come before the erase, since r refers to the element that goes.
            finish(r, *outcome);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return outcomes;
}

std::optional<PlayOutcome> ParseSweepLine(const std::string& line) {
    // "stage 3 seed 7 played 17 digest 5c0e3f2a9b7d1e44 result: cleared score ..."
    std::istringstream in(line);
    std::string stageWord, seedWord;
    long long stage = 0;
    long long seed = 0;
    // The seed is read as signed so that a negative one can be refused; an unsigned read would
    // wrap it.
    if (!(in >> stageWord >> stage >> seedWord >> seed) || stageWord != "stage" || seedWord != "seed" || seed < 0) {
        return std::nullopt;
    }
    const std::size_t result = line.find("result:");
    if (result == std::string::npos) return std::nullopt;
    // Parsing starts at "result:", so the words before it are skipped and text holds only that
    // part. The example above gives job {3, 7}.
    std::optional<PlayOutcome> outcome = ParseResultLine(line.substr(result));
    if (!outcome) return std::nullopt;
    outcome->job = {static_cast<int>(stage), static_cast<std::uint64_t>(seed)};
    return outcome;
}

std::vector<PlayOutcome> SweepRunner::Run(const std::vector<PlayJob>& jobs,
                                          const std::function<void(const PlayOutcome&)>& progress) {
    // The sweep plays seeds 1..N of every stage of its list: other sets of jobs go one
    // process a play.
    std::map<int, std::set<std::uint64_t>> seeds;
    for (const PlayJob& j : jobs) seeds[j.stage].insert(j.seed);
    const std::size_t n = seeds.empty() ? 0 : seeds.begin()->second.size();
    bool fits = n > 0;
    for (const auto& [stage, set] : seeds) {
        // A set of n distinct seeds with lowest 1 and highest n can only be 1..n. Seeds 1, 2, 4
        // number three but end at 4, so they do not fit.
        fits = fits && set.size() == n && *set.begin() == 1 && *set.rbegin() == n;
    }
    if (!fits) return ProcessRunner::Run(jobs, progress);

    std::string list;
    for (const auto& [stage, set] : seeds) list += (list.empty() ? "" : ",") + std::to_string(stage);
    Environment env(m_DataFolder);
    int fd = -1;
    std::string error;
    const pid_t pid = Spawn(m_Program, {"--sweep", list, "--seeds", std::to_string(n), "--jobs", std::to_string(m_Workers)},
                            env.Get(), fd, error);
    std::map<std::pair<int, std::uint64_t>, PlayOutcome> played;
    if (pid >= 0) {
        std::string pending;
        char buffer[4096];
        for (;;) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(got));
            // A read can end in the middle of a line; the unfinished rest stays in pending until
            // more text arrives.
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (auto outcome = ParseSweepLine(line)) {
                    if (progress) progress(*outcome);
                    played[{outcome->job.stage, outcome->job.seed}] = std::move(*outcome);
                }
            }
        }
        close(fd);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    std::vector<PlayOutcome> outcomes;
    // Each job is looked up in turn, so a job listed twice gets two outcomes though the sweep
    // played it once.
    for (const PlayJob& j : jobs) {
        auto found = played.find({j.stage, j.seed});
        if (found != played.end()) {
            outcomes.push_back(found->second);
            continue;
        }
        PlayOutcome missing;
        missing.job = j;
        missing.text = pid < 0 ? error : "the sweep gave no line for this game";
        if (progress) progress(missing);
        outcomes.push_back(missing);
    }
    return outcomes;
}

}  // namespace report
