// play: plays a stage file headless to its end and prints one line per move and the outcome.
//
//   play --stage N [--seed S] [--moves FILE] [--bot greedy|random] [--quiet]
//   play --sweep STAGES [--seeds N] [--jobs J] [--bot greedy|random]
//
// The stage is read from data/ (GAME_DATA_DIR points elsewhere). --moves replays a move list
// ("x1 y1 x2 y2" a line, '#' starts a comment) instead of the bot's choices; --quiet prints
// only the outcome. Exit status: 0 when the stage was played to its end (cleared or failed,
// or the move list ran out), 1 for a bad command line or move file, 2 when the stage does
// not load or start, 3 when the board does not come to rest (a hang). A crash ends the
// program by its signal.
//
// --sweep plays every stage of the list ("1-50", "1-10,12") on seeds 1..N (1 unless given)
// over J worker processes (the machine's cores unless given) and prints one line per game
// and a summary (app/Sweep.h); its exit status is 0 when every game was played to its end,
// 1 for a bad command line, 2 when a game did not load, hung or lost its worker.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>
#include <thread>

#include "app/HeadlessPlayer.h"
#include "app/Sweep.h"
#include "platform/core/Log.h"
#include "platform/core/ParseNumber.h"

namespace {

int Usage(const std::string& fault) {
    std::cerr << "play: " << fault << "\n"
              << "usage: play --stage N [--seed S] [--moves FILE] [--bot greedy|random] [--quiet]\n"
              << "       play --sweep STAGES [--seeds N] [--jobs J] [--bot greedy|random]\n";
    return 1;
}


}  // namespace

int main(int argc, char** argv) {
    player::Options options;
    bool haveStage = false;
    bool quiet = false;
    std::string movesFile;
    std::optional<std::vector<int>> sweepStages;
    player::SweepOptions sweep;
    sweep.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--stage") {
            const auto stage = value(v) ? engine::ParseNumber<int>(v, 1, 100000) : std::nullopt;
            if (!stage) return Usage("--stage needs a stage number");
            options.stage = *stage;
            haveStage = true;
        } else if (arg == "--seed") {
            const auto seed = value(v) ? engine::ParseNumber<std::uint64_t>(v) : std::nullopt;
            if (!seed) return Usage("--seed needs a number of 0 or more");
            options.seed = *seed;
        } else if (arg == "--moves") {
            if (!value(v)) return Usage("--moves needs a file");
            movesFile = std::string(v);
        } else if (arg == "--bot") {
            if (!value(v)) return Usage("--bot needs greedy or random");
            if (v == "greedy") {
                options.bot = player::BotKind::Greedy;
            } else if (v == "random") {
                options.bot = player::BotKind::Random;
            } else {
                return Usage("--bot needs greedy or random");
            }
        } else if (arg == "--sweep") {
            std::string fault = "--sweep needs a stage list like 1-50";
            if (value(v)) sweepStages = player::ParseStageList(std::string(v), &fault);
            if (!sweepStages) return Usage("--sweep: " + fault);
        } else if (arg == "--seeds") {
            const auto seeds = value(v) ? engine::ParseNumber<int>(v, 1, 1000000) : std::nullopt;
            if (!seeds) return Usage("--seeds needs a number of 1 or more");
            sweep.seeds = *seeds;
        } else if (arg == "--jobs") {
            const auto jobs = value(v) ? engine::ParseNumber<int>(v, 1, 1024) : std::nullopt;
            if (!jobs) return Usage("--jobs needs a number from 1 to 1024");
            sweep.jobs = *jobs;
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            return Usage("unknown argument " + std::string(arg));
        }
    }
    if (sweepStages) {
        if (haveStage || !movesFile.empty()) return Usage("--sweep plays its own stages with the bot");
        engine::Log::SetPrintLevel(engine::LogLevel::Warning);
        sweep.stages = std::move(*sweepStages);
        sweep.bot = options.bot;
        const player::SweepSummary summary = player::Sweep(sweep, [](const std::string& line) { std::cout << line << "\n"; });
        std::cout << player::FormatSweepSummary(summary) << std::endl;
        return summary.errors == 0 ? 0 : 2;
    }
    if (!haveStage) return Usage("--stage is required");
    if (!movesFile.empty()) {
        std::ifstream in(movesFile);
        if (!in) return Usage("cannot read the move file " + movesFile);
        std::stringstream text;
        text << in.rdbuf();
        std::string fault;
        options.moves = player::ReadMoves(text.str(), &fault);
        if (!options.moves) return Usage(movesFile + ": " + fault);
    }
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);

    const player::Result result = player::PlayStage(options, [quiet](const player::MoveReport& report) {
        if (!quiet) std::cout << player::FormatMove(report) << "\n";
    });
    std::cout << player::FormatResult(result) << std::endl;
    switch (result.outcome) {
        case player::Outcome::Cleared:
        case player::Outcome::Failed:
        case player::Outcome::Stopped:
            return 0;
        case player::Outcome::LoadError:
            return 2;
        case player::Outcome::Hang:
            return 3;
    }
    return 3;
}
