#include "app/tools/report/PlayRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
    if (!score || !stars || !left) {
        out.end = PlayEnd::Error;
        return out;
    }
    out.score = *score;
    out.stars = *stars;
    out.movesLeft = *left;
    return out;
}

ProcessRunner::ProcessRunner(std::string playProgram, int workers, std::string dataFolder)
    : m_Program(std::move(playProgram)), m_Workers(workers < 1 ? 1 : workers), m_DataFolder(std::move(dataFolder)) {}

std::vector<PlayOutcome> ProcessRunner::Run(const std::vector<PlayJob>& jobs,
                                            const std::function<void(const PlayOutcome&)>& progress) {
    std::vector<PlayOutcome> outcomes;
    outcomes.reserve(jobs.size());

    // The environment of every play: ours, with the data folder when one is given.
    std::vector<std::string> envText;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        if (!m_DataFolder.empty() && std::strncmp(*e, "GAME_DATA_DIR=", 14) == 0) continue;
        envText.emplace_back(*e);
    }
    if (!m_DataFolder.empty()) envText.push_back("GAME_DATA_DIR=" + m_DataFolder);
    std::vector<char*> env;
    for (std::string& e : envText) env.push_back(e.data());
    env.push_back(nullptr);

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
        while (next < jobs.size() && static_cast<int>(running.size()) < m_Workers) {
            const std::size_t job = next++;
            int pipeFds[2];
            if (pipe2(pipeFds, O_CLOEXEC) != 0) {
                fail(job, std::string("pipe: ") + std::strerror(errno));
                continue;
            }
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
            std::string stage = std::to_string(jobs[job].stage);
            std::string seed = std::to_string(jobs[job].seed);
            std::string program = m_Program;
            char stageFlag[] = "--stage";
            char seedFlag[] = "--seed";
            char quiet[] = "--quiet";
            char* argv[] = {program.data(), stageFlag, stage.data(), seedFlag, seed.data(), quiet, nullptr};
            pid_t pid = -1;
            const int spawned = posix_spawn(&pid, m_Program.c_str(), &actions, nullptr, argv, env.data());
            posix_spawn_file_actions_destroy(&actions);
            close(pipeFds[1]);
            if (spawned != 0) {
                close(pipeFds[0]);
                fail(job, m_Program + ": " + std::strerror(spawned));
                continue;
            }
            running.push_back({pid, pipeFds[0], job, {}});
        }
        if (running.empty()) continue;

        std::vector<pollfd> fds;
        for (const Running& r : running) fds.push_back({r.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        for (std::size_t i = fds.size(); i-- > 0;) {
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
            waitpid(r.pid, &status, 0);
            std::optional<PlayOutcome> outcome;
            std::istringstream lines(r.output);
            for (std::string line; std::getline(lines, line);) {
                if (auto parsed = ParseResultLine(line)) outcome = parsed;
            }
            if (!outcome) {
                PlayOutcome broken;
                broken.text = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                                  : "no result line (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
                outcome = broken;
            }
            finish(r, *outcome);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return outcomes;
}

}  // namespace report
