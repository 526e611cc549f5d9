/*
 * Plays a list of stage and seed pairs and passes on one text line per game in list order, in this
 * process for a single job and through forked workers otherwise. The parent sends a worker one
 * index into the list over a pipe, gets a text answer back over a second pipe, and only then sends
 * the next index. Answers are counted as they come in, but their lines are held until every
 * earlier game has its own. The closing of a pipe is the stop signal in both directions, so which
 * process holds which pipe end matters throughout. The rest builds the game list, folds moves into
 * a digest, formats the output and reads stage lists.
 */
#include "app/Sweep.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/ParseNumber.h"

namespace player {
namespace {

struct Played {
    Outcome outcome = Outcome::LoadError;
    std::int64_t frames = 0;
    std::string line;
};

// The digest grows through the callback, one move at a time, while PlayStage runs. A game that
// reports no move keeps kEmptyDigest.
Played PlayOne(const SweepGame& game, BotKind bot) {
    Options options;
    options.stage = game.stage;
    options.seed = game.seed;
    options.bot = bot;
    std::uint64_t digest = kEmptyDigest;
    const Result result = PlayStage(options, [&digest](const MoveReport& report) { digest = DigestMove(digest, report); });
    return {result.outcome, result.frames, FormatSweepLine(game, result, digest)};
}

void Count(SweepSummary& summary, Outcome outcome, std::int64_t frames) {
    ++summary.games;
    switch (outcome) {
        case Outcome::Cleared: ++summary.cleared; break;
        case Outcome::Failed: ++summary.failed; break;
        case Outcome::Stopped: ++summary.stopped; break;
        // The pool reports a game lost with its worker as Hang with 0 frames, so it lands here too
        // and adds no simulated time.
        case Outcome::LoadError:
        case Outcome::Hang: ++summary.errors; break;
    }
    // Frames become seconds through the default headless step: at 1/60 s a frame, 3600 frames add
    // 60 seconds.
    const engine::HeadlessOptions step;
    summary.simulatedSeconds += static_cast<double>(frames) * static_cast<double>(step.stepNumerator) /
                                static_cast<double>(step.stepDenominator);
}

// A pipe may take fewer bytes than offered, so the loop goes on from where the last write stopped.
// A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, void* data, std::size_t size) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 means the writing end is closed. For a worker this is the normal way to
        // learn that no games are left.
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A worker process: reads game numbers from `jobs` and answers each with
// "<game> <outcome> <frames> <line>\n" on `results` until `jobs` closes.
[[noreturn]] void WorkerLoop(const std::vector<SweepGame>& games, BotKind bot, int jobs, int results) {
    // The index travels as the raw bytes of a uint32_t, so this type must match the one Hand
    // writes.
    std::uint32_t index = 0;
    while (ReadAll(jobs, &index, sizeof index)) {
        if (index >= games.size()) break;
        const Played played = PlayOne(games[index], bot);
        // The newline marks the end of an answer for the parent, so the played line itself must
        // not contain one.
        const std::string answer = std::to_string(index) + " " + std::to_string(static_cast<int>(played.outcome)) + " " +
                                   std::to_string(played.frames) + " " + played.line + "\n";
        if (!WriteAll(results, answer.data(), answer.size())) break;
    }
    // _exit skips the exit handlers and stream buffers the child inherited from the parent, which
    // are the parent's to run and flush.
    _exit(0);
}

// Holds raw descriptors and has no destructor: Retire is what closes them and reaps the process.
struct Worker {
    pid_t pid = -1;
    int jobs = -1;     // game numbers to the worker
    int results = -1;  // answers from it
    std::string pending;
    std::optional<std::size_t> game;  // the game it is playing
};

// Keeps references to the games, the summary and onLine, so all three must outlive it. A worker
// has at most one game outstanding, which lets an answer be checked against the game it was given.
class Pool {
public:
    Pool(const std::vector<SweepGame>& games, BotKind bot, SweepSummary& summary,
         const std::function<void(const std::string&)>& onLine)
        : m_Games(games), m_Bot(bot), m_Summary(summary), m_OnLine(onLine), m_Lines(games.size()) {}

    void Run(int jobs) {
        // Spawn hands the new worker a game at once and so moves m_Next on; the loop therefore
        // also stops when the games run out before the jobs do.
        for (int i = 0; i < jobs && m_Next < m_Games.size(); ++i) {
            if (!Spawn()) break;
        }
        if (m_Workers.empty()) {
            // No process could be started: play here instead.
            for (; m_Next < m_Games.size(); ++m_Next) {
                const Played played = PlayOne(m_Games[m_Next], m_Bot);
                Finish(m_Next, played.outcome, played.frames, played.line);
            }
            return;
        }
        while (!m_Workers.empty()) {
            std::vector<pollfd> fds;
            // Rebuilt every round because workers come and go; fds[i] must belong to m_Workers[i].
            for (const Worker& w : m_Workers) fds.push_back({w.results, POLLIN, 0});
            if (poll(fds.data(), fds.size(), -1) < 0) {
                if (errno == EINTR) continue;
                engine::Log::Error(std::string("sweep: poll failed: ") + std::strerror(errno));
                break;
            }
            // Runs from the back because Retire erases entry i and Spawn appends at the end: the
            // entries below i, still to be looked at, keep their places.
            for (std::size_t i = fds.size(); i-- > 0;) {
                // A hang-up also goes through Read, so an answer left in the pipe by a worker that
                // has ended is taken before the worker is retired.
                if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && !Read(m_Workers[i])) {
                    Retire(i);
                    // A worker that died is replaced while games are left.
                    if (m_Next < m_Games.size()) Spawn();
                }
            }
        }
        // Games no worker could take (every start failed) are played here.
        for (; m_Next < m_Games.size(); ++m_Next) {
            const Played played = PlayOne(m_Games[m_Next], m_Bot);
            Finish(m_Next, played.outcome, played.frames, played.line);
        }
    }

private:
    bool Spawn() {
        int toWorker[2];
        int fromWorker[2];
        if (pipe(toWorker) != 0) return false;
        if (pipe(fromWorker) != 0) {
            close(toWorker[0]);
            close(toWorker[1]);
            return false;
        }
        // fork copies unflushed output into the child, which could then print it a second time.
        std::cout.flush();
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            engine::Log::Error(std::string("sweep: cannot start a worker: ") + std::strerror(errno));
            for (int fd : {toWorker[0], toWorker[1], fromWorker[0], fromWorker[1]}) close(fd);
            return false;
        }
        if (pid == 0) {
            // The other workers' pipes stay with the parent, so each worker's end is seen.
            for (const Worker& w : m_Workers) {
                close(w.jobs);
                close(w.results);
            }
            // If the child kept the writing end of its own job pipe, its read would never see the
            // end of the jobs. WorkerLoop does not return, so the child never runs the parent's
            // code below.
            close(toWorker[1]);
            close(fromWorker[0]);
            WorkerLoop(m_Games, m_Bot, toWorker[0], fromWorker[1]);
        }
        // The parent must drop its copy of the result pipe's writing end, or the worker's end
        // would never show up as a hang-up.
        close(toWorker[0]);
        close(fromWorker[1]);
        m_Workers.push_back({pid, toWorker[1], fromWorker[0], {}, std::nullopt});
        Hand(m_Workers.back());
        return true;
    }

    // Gives the worker the next game, or closes its job pipe when none is left (it ends).
    void Hand(Worker& w) {
        // Cleared first, so a worker that gets no new game is later retired without a game being
        // reported as lost.
        w.game.reset();
        if (m_Next < m_Games.size() && w.jobs >= 0) {
            const auto index = static_cast<std::uint32_t>(m_Next);
            if (WriteAll(w.jobs, &index, sizeof index)) {
                // m_Next moves on only once the whole index is written; otherwise the game stays
                // next in line.
                w.game = m_Next++;
                return;
            }
        }
        if (w.jobs >= 0) close(w.jobs);
        // Marks the pipe as closed, so that Retire does not close the same descriptor number
        // again.
        w.jobs = -1;
    }

    // Reads what the worker wrote; false when it has closed its end.
    bool Read(Worker& w) {
        char buffer[4096];
        // One read per wake-up, as a second could block. An answer may arrive in pieces: "12 0
        // 5400 sta" has no newline and stays in pending until the rest comes, while one read
        // holding several newlines gives several answers.
        const ssize_t got = read(w.results, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) return true;
        if (got <= 0) return false;
        w.pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = w.pending.find('\n')) != std::string::npos;) {
            const std::string answer = w.pending.substr(0, end);
            w.pending.erase(0, end + 1);
            Take(w, answer);
        }
        return true;
    }

    void Take(Worker& w, const std::string& answer) {
        std::istringstream in(answer);
        std::size_t index = 0;
        int outcome = 0;
        std::int64_t frames = 0;
        in >> index >> outcome >> frames;
        std::string line;
        // Skips the blank after the frame count and keeps the rest whole: "7 0 5400 stage 3 seed
        // 7" gives index 7, outcome 0, frames 5400 and the line "stage 3 seed 7".
        std::getline(in >> std::ws, line);
        // A failed read of any field leaves the stream failed, so one test covers them all. The
        // range test before the cast relies on Hang being the highest Outcome value.
        if (!in.fail() && w.game && index == *w.game && outcome >= 0 && outcome <= static_cast<int>(Outcome::Hang)) {
            Finish(index, static_cast<Outcome>(outcome), frames, line);
        } else {
            engine::Log::Error("sweep: a worker answered out of turn: " + answer);
            // The game still gets a line, since a gap would hold back the lines of all later
            // games.
            if (w.game) Finish(*w.game, Outcome::Hang, 0, FailedLine(*w.game, "the worker answered out of turn"));
        }
        Hand(w);
    }

    // Both pipes are closed before waitpid, so a worker still waiting for a job sees the end and
    // exits instead of keeping the parent waiting.
    void Retire(std::size_t i) {
        Worker& w = m_Workers[i];
        close(w.results);
        if (w.jobs >= 0) close(w.jobs);
        int status = 0;
        waitpid(w.pid, &status, 0);
        // A game still set here was never answered. It is recorded as an error and not played
        // again.
        if (w.game) {
            const std::string why = WIFSIGNALED(status) ? "the worker was killed by signal " + std::to_string(WTERMSIG(status))
                                                        : "the worker ended with status " + std::to_string(WEXITSTATUS(status));
            engine::Log::Error("sweep: stage " + std::to_string(m_Games[*w.game].stage) + " seed " +
                               std::to_string(m_Games[*w.game].seed) + ": " + why);
            Finish(*w.game, Outcome::Hang, 0, FailedLine(*w.game, why));
        }
        // Must come last: erasing shifts the later workers down, and w no longer refers to this
        // one.
        m_Workers.erase(m_Workers.begin() + static_cast<std::ptrdiff_t>(i));
    }

    std::string FailedLine(std::size_t index, const std::string& why) const {
        const SweepGame& g = m_Games[index];
        return "stage " + std::to_string(g.stage) + " seed " + std::to_string(g.seed) + " result: error: " + why;
    }

    void Finish(std::size_t index, Outcome outcome, std::int64_t frames, const std::string& line) {
        // The first result for a game stands; a second would count it twice.
        if (m_Lines[index]) return;
        Count(m_Summary, outcome, frames);
        m_Lines[index] = line;
        // Passes on the unbroken run of finished lines. If game 2 finishes first it waits; game 0
        // is passed on at once, and when game 1 arrives, 1 and 2 follow together.
        for (; m_Printed < m_Lines.size() && m_Lines[m_Printed]; ++m_Printed) {
            if (m_OnLine) m_OnLine(*m_Lines[m_Printed]);
            // Frees the text but leaves the optional set, which still marks the game as finished.
            m_Lines[m_Printed]->clear();
        }
    }

    const std::vector<SweepGame>& m_Games;
    BotKind m_Bot;
    SweepSummary& m_Summary;
    const std::function<void(const std::string&)>& m_OnLine;
    // One entry per game, unset until that game has a result.
    std::vector<std::optional<std::string>> m_Lines;
    std::vector<Worker> m_Workers;
    // The first game not yet handed out; m_Printed below is the first whose line has not been
    // passed on.
    std::size_t m_Next = 0;
    std::size_t m_Printed = 0;
};

}  // namespace

// Stages {3, 5} with 2 seeds give (3,1), (3,2), (5,1), (5,2). A position in this list is the index
// the workers are sent.
std::vector<SweepGame> SweepGames(const SweepOptions& options) {
    std::vector<SweepGame> games;
    for (int stage : options.stages) {
        for (int seed = 1; seed <= options.seeds; ++seed) games.push_back({stage, static_cast<std::uint64_t>(seed)});
    }
    return games;
}

SweepSummary Sweep(const SweepOptions& options, const std::function<void(const std::string&)>& onLine) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<SweepGame> games = SweepGames(options);
    SweepSummary summary;
    // No more workers than games: 8 jobs for 3 games become 3. An empty list gives 1, so it takes
    // the plain loop below and returns zero counts.
    summary.jobs = std::max(1, std::min<int>(options.jobs, static_cast<int>(games.size())));
    if (summary.jobs == 1) {
        for (const SweepGame& game : games) {
            const Played played = PlayOne(game, options.bot);
            Count(summary, played.outcome, played.frames);
            if (onLine) onLine(played.line);
        }
    } else {
        Pool(games, options.bot, summary, onLine).Run(summary.jobs);
    }
    summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return summary;
}

std::uint64_t DigestMove(std::uint64_t digest, const MoveReport& report) {
    const std::string line = FormatMove(report) + "\n";
    for (const char c : line) {
        // The cast keeps a byte of 0x80 or more from being sign-extended into the upper bits of
        // the digest. The xor comes before the multiplication, as FNV-1a requires.
        digest ^= static_cast<unsigned char>(c);
        digest *= 0x100000001b3ull;
    }
    return digest;
}

// The digest is padded to 16 hex digits, so 0x1f prints as 000000000000001f; std::dec then puts
// the stream back to decimal.
std::string FormatSweepLine(const SweepGame& game, const Result& result, std::uint64_t digest) {
    std::ostringstream out;
    out << "stage " << game.stage << " seed " << game.seed << " played " << result.movesPlayed << " digest " << std::hex
        << std::setw(16) << std::setfill('0') << digest << std::dec << " " << FormatResult(result);
    return out.str();
}

std::string FormatSweepSummary(const SweepSummary& s) {
    // Wall time times jobs: 9600 simulated seconds in 2 seconds on 4 jobs print as realtime 1200.
    // A zero wall time prints 0 instead of dividing.
    const double workerSeconds = s.seconds * s.jobs;
    std::ostringstream out;
    out << "sweep: games " << s.games << " cleared " << s.cleared << " failed " << s.failed << " stopped " << s.stopped
        << " errors " << s.errors << " seconds " << std::fixed << std::setprecision(2) << s.seconds << " jobs " << s.jobs
        << " realtime " << std::setprecision(0) << (workerSeconds > 0.0 ? s.simulatedSeconds / workerSeconds : 0.0);
    return out.str();
}

// Items keep their order and repeats: "8,1-3,8" gives 8, 1, 2, 3, 8, so stage 8 is played twice
// per seed. One bad item rejects the whole list.
std::optional<std::vector<int>> ParseStageList(const std::string& text, std::string* error, int maxStages) {
    auto fail = [&](const std::string& why) -> std::optional<std::vector<int>> {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    std::vector<int> stages;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t dash = item.find('-');
        const auto first = engine::ParseNumber<int>(item.substr(0, dash), 1, 100000);
        // A single number is a range of one, its last stage being its first.
        const auto last = dash == std::string::npos ? first : engine::ParseNumber<int>(item.substr(dash + 1), 1, 100000);
        if (!first || !last) return fail("\"" + item + "\" is no stage number or range (like 1-50)");
        if (*last < *first) return fail("the range " + item + " runs backwards");
        // The range adds last - first + 1 stages, hence >=. With a limit of 10 and 8 stages held,
        // 20-21 fits (1 + 8 = 9) and 20-22 is refused (2 + 8 = 10). Testing before the loop keeps
        // the list from growing past the limit.
        if (static_cast<std::size_t>(*last - *first) + stages.size() >= static_cast<std::size_t>(maxStages)) {
            return fail("more than " + std::to_string(maxStages) + " stages");
        }
        for (int s = *first; s <= *last; ++s) stages.push_back(s);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return stages;
}

}  // namespace player
