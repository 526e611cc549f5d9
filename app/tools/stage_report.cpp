// stage_report: the content tool's bot report. Plays every shipped stage with the greedy bot
// of the headless player over many seeds, in parallel, and writes data/Stage-src/bot-report.md
// (clear rate, median moves left, stars and scores per stage, the curve's targets). Run it
// from the repository root, from a Release build:
//
//   stage_report [--stages LIST] [--seeds N] [--jobs J] [--report FILE] [--set-stars] [--set-moves]
//
//   --stages LIST   stages to play, e.g. "1-20,35,10001" (default: every stage of the map and
//                   every special-mission stage); a partial run prints its table instead of
//                   writing the report, unless --report names a file
//   --seeds N       seeds 1 to N per stage (default 100)
//   --jobs J        plays at a time (default 8)
//   --set-stars     sets each stage's star scores from the scores of its clears (the second
//                   star at the 40th percentile, the third at the 80th, the first at half the
//                   second), writes them into the stage sources and rebuilds the stage files
//   --set-moves     first sets each stage's move limit from its "target" (the percent of
//                   seeds the bot should clear): plays the stages with 99 moves on seeds
//                   1001 on, takes the limit at which that share of them is cleared, writes it
//                   into the sources and rebuilds; implies --set-stars
//
// The plays go through a PlayRunner (app/tools/report/PlayRunner.h) and the play program next
// to this one: the report's seeds 1..N in one `play --sweep`, the calibration's seeds (1001
// on) one `play` process a play. The wall time of the plays is printed at the end.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/tools/report/BotReport.h"
#include "app/tools/report/PlayRunner.h"
#include "app/tools/report/StageSources.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "storage/DataManager.h"
#include "storage/StorageLibrary.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCalibrationMoves = 99;
constexpr std::uint64_t kCalibrationSeeds = 1000;  // calibration plays seeds 1001 on
constexpr int kFirstSpecialStage = 10001;

int Usage(const std::string& fault) {
    std::fprintf(stderr,
                 "stage_report: %s\nusage: stage_report [--stages LIST] [--seeds N] [--jobs J] [--report FILE] "
                 "[--set-stars] [--set-moves]\n",
                 fault.c_str());
    return 2;
}

std::optional<std::set<int>> ParseStages(const std::string& text) {
    std::set<int> stages;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        try {
            const std::size_t dash = part.find('-');
            const int first = std::stoi(part.substr(0, dash));
            const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
            if (first < 1 || last < first || last - first > 100000) return std::nullopt;
            for (int s = first; s <= last; ++s) stages.insert(s);
        } catch (...) {
            return std::nullopt;
        }
    }
    if (stages.empty()) return std::nullopt;
    return stages;
}

fs::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::absolute(argv0).parent_path() : self.parent_path();
}

// Every stage of the map (the world file) and every special-mission stage file.
std::set<int> ShippedStages(const fs::path& data) {
    std::set<int> stages;
    const WorldData world = DataManager::LoadWorld(0);
    for (const auto& [key, type] : world.m_DicMissionType) {
        try {
            stages.insert(std::stoi(key));
        } catch (...) {
        }
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(data / "Data" / "Stage", ec)) {
        if (entry.path().extension() != ".txt") continue;
        try {
            const int n = std::stoi(entry.path().stem().string());
            if (n >= kFirstSpecialStage) stages.insert(n);
        } catch (...) {
        }
    }
    return stages;
}

// The facts of each stage as the game loads it; false (reported) when one does not load.
bool LoadFacts(const std::set<int>& stages, std::map<int, report::StageFacts>& facts) {
    facts.clear();
    bool ok = true;
    for (int stage : stages) {
        if (auto record = DataManager::LoadStage(stage, 0)) {
            facts[stage] = report::FactsOf(stage, *record);
        } else {
            std::fprintf(stderr, "stage_report: stage %d does not load\n", stage);
            ok = false;
        }
    }
    return ok;
}

bool RunMakeStages(const fs::path& program, const std::string& arguments) {
    const std::string command = "'" + program.string() + "' " + arguments + " > /dev/null";
    const int status = std::system(command.c_str());
    if (status != 0) std::fprintf(stderr, "stage_report: %s failed\n", command.c_str());
    return status == 0;
}

std::vector<report::PlayOutcome> Play(report::PlayRunner& runner, const std::set<int>& stages, int seeds,
                                      std::uint64_t firstSeed, double& seconds) {
    std::vector<report::PlayJob> jobs;
    // Stage-major with the seeds interleaved would keep one stage's slow plays together;
    // mixing the order spreads them over the workers.
    for (int stage : stages) {
        for (int i = 0; i < seeds; ++i) jobs.push_back({stage, firstSeed + static_cast<std::uint64_t>(i)});
    }
    std::mt19937 shuffle(12345);
    std::shuffle(jobs.begin(), jobs.end(), shuffle);
    std::size_t done = 0;
    const auto start = std::chrono::steady_clock::now();
    auto outcomes = runner.Run(jobs, [&](const report::PlayOutcome&) {
        ++done;
        if (done % 1000 == 0 || done == jobs.size()) {
            std::fprintf(stderr, "\r%zu / %zu plays", done, jobs.size());
            if (done == jobs.size()) std::fprintf(stderr, "\n");
        }
    });
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcomes;
}

std::map<int, std::vector<report::PlayOutcome>> ByStage(const std::vector<report::PlayOutcome>& outcomes) {
    std::map<int, std::vector<report::PlayOutcome>> by;
    for (const auto& o : outcomes) by[o.job.stage].push_back(o);
    return by;
}

// A scratch copy of the data folder, removed when it goes.
class ScratchData {
public:
    explicit ScratchData(const fs::path& data) {
        std::random_device rd;
        m_Path = fs::temp_directory_path() / ("stage_report_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_Path);
        fs::copy(data, m_Path / "data", fs::copy_options::recursive);
    }
    ~ScratchData() {
        std::error_code ec;
        fs::remove_all(m_Path, ec);
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;
    fs::path Data() const { return m_Path / "data"; }

private:
    fs::path m_Path;
};

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::set<int>> only;
    int seeds = 100;
    int jobs = 8;
    std::optional<fs::path> reportPath;
    bool setStars = false;
    bool setMoves = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--stages") {
            const auto v = value();
            only = v ? ParseStages(*v) : std::nullopt;
            if (!only) return Usage("--stages needs a list such as 1-20,35");
        } else if (arg == "--seeds" || arg == "--jobs") {
            const auto v = value();
            int n = 0;
            try {
                n = v ? std::stoi(*v) : 0;
            } catch (...) {
            }
            if (n < 1 || n > 100000) return Usage(std::string(arg) + " needs a number of 1 or more");
            (arg == "--seeds" ? seeds : jobs) = n;
        } else if (arg == "--report") {
            const auto v = value();
            if (!v) return Usage("--report needs a file");
            reportPath = fs::absolute(*v);
        } else if (arg == "--set-stars") {
            setStars = true;
        } else if (arg == "--set-moves") {
            setMoves = setStars = true;
        } else {
            return Usage("unknown argument " + std::string(arg));
        }
    }
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    // The shipped stage files are secured: read them through the restore, as the game does.
    StorageLibrary::Register();
    const fs::path data = fs::absolute("data");
    const fs::path sources = fs::absolute("data/Stage-src");
    const fs::path tools = ProgramFolder(argv[0]);
    const fs::path play = tools / "play";
    const fs::path makeStages = tools / "make_stages";
    if (!fs::exists(sources) || !fs::exists(play) || !fs::exists(makeStages)) {
        return Usage("run it from the repository root of a build with app/play and app/make_stages");
    }
    engine::Resources::SetRoot(data);

    std::set<int> stages = ShippedStages(data);
    if (only) {
        std::set<int> picked;
        for (int s : *only) {
            if (stages.count(s)) picked.insert(s);
            else std::fprintf(stderr, "stage_report: stage %d does not ship; left out\n", s);
        }
        stages = picked;
    }
    if (stages.empty()) return Usage("no stages to play");
    std::map<int, report::StageFacts> facts;
    if (!LoadFacts(stages, facts)) return 1;

    report::StageSources src;
    std::string error;
    if (!src.Load(sources, &error)) {
        std::fprintf(stderr, "stage_report: %s\n", error.c_str());
        return 1;
    }

    double seconds = 0;
    if (setMoves) {
        // The plays at a generous limit tell how many moves each seed needs to clear.
        ScratchData scratch(data);
        if (!RunMakeStages(makeStages, "--plain --moves " + std::to_string(kCalibrationMoves) + " '" + sources.string() + "' '" +
                                           scratch.Data().string() + "'")) {
            return 1;
        }
        report::SweepRunner runner(play.string(), jobs, scratch.Data().string());
        const auto by = ByStage(Play(runner, stages, seeds, kCalibrationSeeds + 1, seconds));
        std::printf("calibration: %zu stages x %d seeds in %.1f s\n", stages.size(), seeds, seconds);
        for (int stage : stages) {
            const auto target = src.Target(stage);
            if (!target) continue;
            std::vector<std::optional<int>> needed;
            const auto found = by.find(stage);
            if (found != by.end()) {
                for (const auto& o : found->second) {
                    needed.push_back(o.end == report::PlayEnd::Cleared ? std::optional<int>(kCalibrationMoves - o.movesLeft)
                                                                       : std::nullopt);
                }
            }
            const auto moves = report::MovesForTarget(needed, *target);
            int most = 0;
            for (const auto& n : needed) most += n ? 1 : 0;
            most = needed.empty() ? 0 : (100 * most + static_cast<int>(needed.size()) / 2) / static_cast<int>(needed.size());
            if (!moves) {
                std::printf("stage %d: the bot cannot reach %d %% within %d moves (it clears %d %%)\n", stage, *target,
                            kCalibrationMoves, most);
            } else {
                std::printf("stage %d: %d moves for %d %% (%d %% within %d moves)\n", stage, *moves, *target, most, kCalibrationMoves);
            }
            src.SetMoves(stage, moves.value_or(kCalibrationMoves));
        }
        if (!src.Save(&error)) {
            std::fprintf(stderr, "stage_report: %s\n", error.c_str());
            return 1;
        }
        if (!RunMakeStages(makeStages, "") || !LoadFacts(stages, facts)) return 1;
    }

    report::SweepRunner runner(play.string(), jobs, data.string());
    const auto by = ByStage(Play(runner, stages, seeds, 1, seconds));
    auto summarise = [&] {
        std::vector<report::StageStats> stats;
        for (int stage : stages) {
            const auto found = by.find(stage);
            stats.push_back(report::Summarise(facts.at(stage), found == by.end() ? std::vector<report::PlayOutcome>{} : found->second));
            stats.back().target = src.Target(stage);
        }
        return stats;
    };
    std::vector<report::StageStats> stats = summarise();
    if (setStars) {
        for (const auto& s : stats) {
            if (const auto stars = report::StarsFromScores(s)) src.SetStars(s.facts.stage, *stars);
        }
        if (!src.Save(&error)) {
            std::fprintf(stderr, "stage_report: %s\n", error.c_str());
            return 1;
        }
        if (!RunMakeStages(makeStages, "") || !LoadFacts(stages, facts)) return 1;
        stats = summarise();
    }

    for (const auto& s : stats) {
        std::printf("stage %5d: clear %3d %% (target %s) moves %2d, left %2d, stars %lld/%lld%s\n", s.facts.stage, s.ClearPercent(),
                    s.target ? std::to_string(*s.target).c_str() : "-", s.facts.moves, s.medianMovesLeft,
                    static_cast<long long>(s.facts.stars[1]), static_cast<long long>(s.facts.stars[2]),
                    s.errors ? (" ERRORS " + std::to_string(s.errors)).c_str() : "");
    }
    report::RunInfo run;
    run.seeds = seeds;
    run.firstSeed = 1;
    run.workers = jobs;
    run.seconds = seconds;
    const std::string markdown = report::WriteMarkdown(stats, run);
    if (!reportPath && !only) reportPath = sources / "bot-report.md";
    if (reportPath) {
        std::ofstream out(*reportPath, std::ios::binary | std::ios::trunc);
        out << markdown;
        if (!out) {
            std::fprintf(stderr, "stage_report: cannot write %s\n", reportPath->string().c_str());
            return 1;
        }
        std::printf("report -> %s\n", reportPath->string().c_str());
    }
    const report::CurveCheck curve = report::CheckCurve(stats);
    for (const auto& n : curve.notes) std::printf("target: %s\n", n.c_str());
    std::printf("bot report: %zu plays of %zu stages in %.1f s on %d workers\n", stats.size() * static_cast<std::size_t>(seeds),
                stats.size(), seconds, jobs);
    return 0;
}
