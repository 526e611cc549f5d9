/*
 * Condenses bot plays into per-stage figures, judges the difficulty curve from them, and writes
 * and reads back the Markdown report. FactsOf reduces a stage record to its facts and fingerprint,
 * and Summarise joins these with the play outcomes into a StageStats. CheckCurve and WriteMarkdown
 * work on a list of those, while StarsFromScores and MovesForTarget derive tuning values from
 * scores and move counts. ReadMarkdown depends on the column order and header text that
 * WriteMarkdown emits, so the two must change together. The functions share no mutable state.
 */
#include "app/tools/report/BotReport.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sstream>

#include "platform/json/EnumNames.h"
#include "platform/json/JsonWriter.h"

namespace report {

namespace {

// The first seeds that clear, listed so a quick check can replay a clear.
constexpr std::size_t kListedSeeds = 3;
// The stages of the map (the special missions, above, stay out of the curve).
constexpr int kLastMapStage = 10000;
constexpr int kBand = 50;

// Picks an element by rank, rounding the index down, without interpolating. The input must already
// be sorted in rising order. With 10 values and 40 percent the index is 9 * 40 / 100 = 3, the
// fourth smallest; an empty list yields a zero value.
template <class T>
T Percentile(const std::vector<T>& sorted, int percent) {
    if (sorted.empty()) return T{};
    const std::size_t i = (sorted.size() - 1) * static_cast<std::size_t>(percent) / 100;
    return sorted[i];
}

// Rounds a non-negative value to the nearest hundred, halves upwards: 1249 gives 1200 and 1250
// gives 1300.
std::int64_t Round100(std::int64_t v) { return (v + 50) / 100 * 100; }

std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// Splits a table row at its bars. The text after the closing bar is empty, so getline yields no
// cell for it. Empty cells in the middle are kept, because a stage without clears has an empty
// seeds cell and the later columns must not shift.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '|')) cells.push_back(Trim(cell));
    // "| a | b |" gives an empty first cell.
    if (!cells.empty() && cells.front().empty()) cells.erase(cells.begin());
    return cells;
}

// Accepts the text only if the number takes up all of it. stoll throws on text such as "-" or on
// an out-of-range value; that becomes false and leaves out unchanged.
bool ToInt64(const std::string& text, std::int64_t& out) {
    try {
        std::size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// Rounds halves up in integer arithmetic: 1 of 8 is (100 + 4) / 8 = 13. A zero whole gives a dash
// instead of dividing by zero.
std::string Percent(int part, int whole) {
    if (whole == 0) return "-";
    return std::to_string((100 * part + whole / 2) / whole);
}

}  // namespace

// Works on a copy, so the caller's record keeps its stars and keys. Retuning star thresholds
// therefore leaves the hash alone, whereas a change in how the JSON is laid out or which fields it
// holds changes hashes already written to a report.
std::string PlayHash(const Stage& record) {
    Stage copy = record;
    copy.scoreStar1 = copy.scoreStar2 = copy.scoreStar3 = 0;
    copy._SRKey = 0;
    copy._SecurityKey.clear();
    copy._ORIKey.clear();
    copy._ORCKey.clear();
    copy._ORPKey.clear();
    const std::string json = engine::json::ToJson(copy, engine::json::Layout::Compact);
    // The standard 64-bit FNV offset basis, with the FNV prime below. The 1a variant needs the xor
    // before the multiplication, and the unsigned overflow wraps by definition.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : json) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

StageFacts FactsOf(int stage, const Stage& record) {
    StageFacts f;
    f.stage = stage;
    f.family = record.missionType;
    f.moves = record.limit_Move;
    f.stars[0] = record.scoreStar1;
    f.stars[1] = record.scoreStar2;
    f.stars[2] = record.scoreStar3;
    for (const MissionInfo& g : record.missionInfo) {
        if (g.type == MissionType::Score) f.scoreGoal = g.count;
    }
    f.hash = PlayHash(record);
    return f;
}

// Sorts a copy of the plays by seed, so the listed seeds and error texts don't depend on the order
// in which plays finished. The target field is left unset here.
StageStats Summarise(const StageFacts& facts, const std::vector<PlayOutcome>& plays) {
    StageStats s;
    s.facts = facts;
    std::vector<int> left;
    std::vector<PlayOutcome> sorted = plays;
    std::sort(sorted.begin(), sorted.end(), [](const PlayOutcome& a, const PlayOutcome& b) { return a.job.seed < b.job.seed; });
    for (const PlayOutcome& p : sorted) {
        ++s.plays;
        switch (p.end) {
            case PlayEnd::Cleared: {
                ++s.cleared;
                left.push_back(p.movesLeft);
                s.clearScores.push_back(p.score);
                // A clear counts for at least one star, even when its score is below the first
                // threshold.
                const int stars = (p.score >= facts.stars[2]) ? 3 : (p.score >= facts.stars[1]) ? 2 : 1;
                ++s.starCount[stars - 1];
                if (s.clearSeeds.size() < kListedSeeds) s.clearSeeds.push_back(p.job.seed);
                break;
            }
            case PlayEnd::Failed:
                if (p.failType == "TimeBombOver") ++s.bombFails;
                break;
            // These still count in plays, so they lower the clear percentage just as a failed play
            // does.
            case PlayEnd::Stopped:
            case PlayEnd::Error:
                ++s.errors;
                if (s.errorTexts.size() < 3) s.errorTexts.push_back("seed " + std::to_string(p.job.seed) + ": " + p.text);
                break;
        }
    }
    std::sort(left.begin(), left.end());
    // StarsFromScores takes percentiles of this list later, so it has to stay sorted.
    std::sort(s.clearScores.begin(), s.clearScores.end());
    s.medianMovesLeft = Percentile(left, 50);
    s.medianScore = Percentile(s.clearScores, 50);
    return s;
}

// Scores whose 40th and 80th percentiles are 5230 and 5600, without a score goal, give 5200 for
// the second star, 5700 for the third (at least 500 above the second) and 2600 for the first.
// Without clears there is nothing to derive from.
std::optional<std::array<std::int64_t, 3>> StarsFromScores(const StageStats& stats) {
    if (stats.clearScores.empty()) return std::nullopt;
    std::int64_t two = Round100(Percentile(stats.clearScores, 40));
    // Keeps the second star about 1000 points above the goal: a goal of 5000 gives at least 6000.
    if (stats.facts.scoreGoal > 0) two = std::max(two, Round100(stats.facts.scoreGoal + 1000));
    std::int64_t three = std::max(Round100(Percentile(stats.clearScores, 80)), two + 500);
    std::int64_t one = std::max<std::int64_t>(100, Round100(two / 2));
    if (one >= two) one = two - 100;
    return std::array<std::int64_t, 3>{one, two, three};
}

// Seeds that were not cleared still count in the total. For 10 seeds and 75 percent, wanted is
// (750 + 99) / 100 = 8, so the answer is the eighth smallest move count, or none if only seven
// seeds cleared.
std::optional<int> MovesForTarget(std::vector<std::optional<int>> needed, int percent) {
    if (needed.empty()) return std::nullopt;
    std::vector<int> moves;
    for (const auto& n : needed) {
        if (n) moves.push_back(*n);
    }
    std::sort(moves.begin(), moves.end());
    // The smallest limit with at least percent of all seeds cleared.
    const std::size_t wanted = (needed.size() * static_cast<std::size_t>(percent) + 99) / 100;
    if (wanted == 0) return moves.empty() ? std::nullopt : std::optional<int>(moves.front());
    if (moves.size() < wanted) return std::nullopt;
    return std::max(1, moves[wanted - 1]);
}

// Walks the stages in the order given, without sorting, so callers must pass them in rising stage
// order for the band and breather checks to make sense. Stages above kLastMapStage only face the
// ten percent check.
CurveCheck CheckCurve(const std::vector<StageStats>& stages) {
    CurveCheck check;
    std::vector<const StageStats*> map;
    for (const StageStats& s : stages) {
        if (s.plays == 0) continue;
        // Compares by multiplication so that rounding can't hide a miss: 3 clears in 31 plays fail
        // here although they display as 10 %.
        if (s.cleared * 10 < s.plays) {
            check.everyStageTenPercent = false;
            check.notes.push_back("stage " + std::to_string(s.facts.stage) + " is cleared on " + Percent(s.cleared, s.plays) +
                                  " % of the seeds");
        }
        if (s.facts.stage <= kLastMapStage) map.push_back(&s);
        // Exactly half is not enough: 10 of 20 breaks the target.
        if (s.facts.stage <= 20 && s.cleared * 2 <= s.plays) {
            check.firstTwentyMostly = false;
            check.notes.push_back("stage " + std::to_string(s.facts.stage) + " (of the first 20) is cleared on only " +
                                  Percent(s.cleared, s.plays) + " %");
        }
    }
    auto fail = [](const StageStats* s) { return 100 - s->ClearPercent(); };
    // Bands of 50 map stages: the average failure must not fall from one band to the next
    // (within 3 points).
    double previous = -1;
    // Bands are cut by position in the list, not by stage number, so gaps don't leave thin bands;
    // the last one may be shorter.
    for (std::size_t first = 0; first < map.size(); first += kBand) {
        const std::size_t last = std::min(map.size(), first + kBand);
        double sum = 0;
        for (std::size_t i = first; i < last; ++i) sum += fail(map[i]);
        const double average = sum / static_cast<double>(last - first);
        // After an average of 42, a band at 39 still passes and one at 38.9 does not.
        if (previous >= 0 && average + 3 < previous) {
            check.rising = false;
            check.notes.push_back("stages " + std::to_string(map[first]->facts.stage) + "-" + std::to_string(map[last - 1]->facts.stage) +
                                  " fail less on average than the 50 before");
        }
        previous = average;
    }
    for (std::size_t i = 0; i < map.size(); ++i) {
        // The last map stage is exempt, having no successor. For the others, easier means at least
        // 15 points less failure: after a stage failed at 70 %, one of the next two must be at 55
        // % or lower.
        if (fail(map[i]) <= HardFailPercent || i + 1 >= map.size()) continue;
        bool easier = false;
        for (std::size_t j = i + 1; j < map.size() && j <= i + 2; ++j) easier = easier || fail(map[j]) + 15 <= fail(map[i]);
        if (!easier) {
            check.breathers = false;
            check.notes.push_back("no easier stage within two after hard stage " + std::to_string(map[i]->facts.stage));
        }
    }
    return check;
}

std::string WriteMarkdown(const std::vector<StageStats>& stages, const RunInfo& run) {
    std::ostringstream out;
    int plays = 0;
    int cleared = 0;
    for (const StageStats& s : stages) {
        plays += s.plays;
        cleared += s.cleared;
    }
    const CurveCheck curve = CheckCurve(stages);
    out << "# Bot report of the shipped stages\n\n"
        << "Written by `stage_report` (app/tools/stage_report.cpp; the README says how to run it). The greedy bot of the\n"
        << "headless player played every stage on seeds " << run.firstSeed << " to " << run.firstSeed + static_cast<std::uint64_t>(run.seeds) - 1
        << ": " << plays << " plays, " << Percent(cleared, plays) << " % cleared, in " << static_cast<int>(run.seconds + 0.5)
        << " s on " << run.workers << " workers.\n\n"
        << "## Targets\n\n"
        << "- every stage cleared on at least 10 % of the seeds: " << (curve.everyStageTenPercent ? "met" : "NOT MET") << "\n"
        << "- stages 1-20 each cleared on most seeds: " << (curve.firstTwentyMostly ? "met" : "NOT MET") << "\n"
        << "- failure rising, averaged per 50 stages: " << (curve.rising ? "met" : "NOT MET") << "\n"
        << "- an easier stage within two after every hard one (failed on more than " << HardFailPercent
        << " %): " << (curve.breathers ? "met" : "NOT MET") << "\n";
    for (const std::string& n : curve.notes) out << "  - " << n << "\n";

    out << "\n## Failure by stage band\n\n| stages | average failure % | hardest (failure %) |\n|---|---|---|\n";
    std::vector<const StageStats*> map;
    for (const StageStats& s : stages) {
        if (s.facts.stage <= kLastMapStage && s.plays > 0) map.push_back(&s);
    }
    // These bands hold 25 stages, finer than the 50 used by the curve check, so the rows don't
    // match its notes one to one.
    for (std::size_t first = 0; first < map.size(); first += 25) {
        const std::size_t last = std::min(map.size(), first + 25);
        int sum = 0;
        const StageStats* hardest = map[first];
        for (std::size_t i = first; i < last; ++i) {
            sum += 100 - map[i]->ClearPercent();
            // The strict comparison keeps the earlier stage on a tie.
            if (map[i]->ClearPercent() < hardest->ClearPercent()) hardest = map[i];
        }
        out << "| " << map[first]->facts.stage << "-" << map[last - 1]->facts.stage << " | "
            << (sum + static_cast<int>(last - first) / 2) / static_cast<int>(last - first) << " | " << hardest->facts.stage << " ("
            << 100 - hardest->ClearPercent() << ") |\n";
    }

    out << "\n## Stages\n\n"
        << "clear: % of seeds cleared (bomb: % lost to a time bomb); left: median moves left at a clear; stars: % of the\n"
        << "clears with 1 / 2 / 3 stars at the thresholds below (2nd and 3rd star scores); score: median score of a clear;\n"
        << "seeds: the first seeds that clear; hash: fingerprint of the stage as played (stars left out).\n\n"
        << "| stage | goal | moves | target | clear | bomb | left | stars 1/2/3 | 2nd star | 3rd star | score | seeds | hash |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const StageStats& s : stages) {
        // Cells hold bare numbers without a percent sign, since ReadMarkdown rejects a cell with
        // trailing text.
        out << "| " << s.facts.stage << " | " << engine::EnumName(s.facts.family) << " | " << s.facts.moves << " | "
            << (s.target ? std::to_string(*s.target) : "-") << " | " << s.ClearPercent() << " | " << Percent(s.bombFails, s.plays)
            << " | " << s.medianMovesLeft << " | " << Percent(s.starCount[0], s.cleared) << "/" << Percent(s.starCount[1], s.cleared)
            << "/" << Percent(s.starCount[2], s.cleared) << " | " << s.facts.stars[1] << " | " << s.facts.stars[2] << " | "
            << s.medianScore << " | ";
        for (std::size_t i = 0; i < s.clearSeeds.size(); ++i) out << (i ? " " : "") << s.clearSeeds[i];
        out << " | " << s.facts.hash << " |\n";
    }
    bool anyErrors = false;
    for (const StageStats& s : stages) anyErrors = anyErrors || s.errors > 0;
    if (anyErrors) {
        out << "\n## Plays that did not end\n\n";
        for (const StageStats& s : stages) {
            for (const std::string& e : s.errorTexts) out << "- stage " << s.facts.stage << ", " << e << "\n";
        }
    }
    return out.str();
}

std::map<int, ReportRow> ReadMarkdown(const std::string& text) {
    std::map<int, ReportRow> rows;
    std::istringstream in(text);
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        // The band table starts with "| stages |" and so doesn't match this prefix.
        if (line.rfind("| stage | goal |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        if (line.empty() || line[0] != '|') {
            inTable = false;
            continue;
        }
        const std::vector<std::string> c = Cells(line);
        std::int64_t stage = 0;
        // Also drops the separator row, whose 13 cells are dashes and not numbers.
        if (c.size() != 13 || !ToInt64(c[0], stage)) continue;
        ReportRow row;
        row.stage = static_cast<int>(stage);
        std::int64_t v = 0;
        if (ToInt64(c[2], v)) row.moves = static_cast<int>(v);
        if (ToInt64(c[4], v)) row.clearPercent = static_cast<int>(v);
        // stars[0] stays 0, as the table has no column for the first threshold.
        ToInt64(c[8], row.stars[1]);
        ToInt64(c[9], row.stars[2]);
        std::istringstream seeds(c[11]);
        for (std::string seed; seeds >> seed;) {
            if (ToInt64(seed, v) && v >= 0) row.clearSeeds.push_back(static_cast<std::uint64_t>(v));
        }
        row.hash = c[12];
        // If a stage appears twice, the later row wins.
        rows[row.stage] = row;
    }
    return rows;
}

}  // namespace report
