// make_stages: builds the packaged stage files from their text pictures.
//
//   make_stages [--plain] [--moves N] [source] [data folder]
//
// Reads the stage pictures (default: every .txt file of data/Stage-src, in name order; a
// source may also be one file; the format is described in data/Stage-src/README.md), builds
// one Stage record per picture and writes it through the stage-file writer as
// <data folder>/Data/Stage/<n>.txt, default data folder data/. The files are secured (bound to
// their stage number and this application's version and identifier, their cell arrays
// scrambled; the same record always gives the same file); --plain writes them unsecured.
// --moves N gives every stage the move limit N (the content tool's calibration plays).
// The map's entries of <data folder>/Data/Stage/World/WorldData.json are set to each stage's
// goal family (special-mission stages, numbered above 10000, have none); other entries are
// kept. Built from a whole folder, the stages' tutorial pages go to
// <data folder>/Config/TutorialInfo.json. Run it from the repository root.
//
// Every block is checked before anything is written, the built records by the stage rules
// the game loads them with: one fault anywhere writes nothing and exits with 1, each fault
// reported as "file:line: message".
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/tools/stages/ObstacleStage.h"
#include "app/tools/stages/StagePicture.h"
#include "app/tools/stages/TutorialPages.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "storage/DataManager.h"
#include "storage/JFileMgr.h"
#include "storage/Stage.h"
#include "storage/StageCheck.h"
#include "storage/StorageLibrary.h"
#include "storage/WorldData.h"

namespace fs = std::filesystem;

namespace {

// Pictures are kLines rows of kLines cells, and a cell's index is x + kLines * y throughout. The
// fault messages and the format notes spell the size out as 9, so they would have to follow a
// change here.
constexpr int kLines = Stage::LineCount;
// Stages above this number are special missions (10001 on), not stages of the map.
constexpr int kLastMapStage = 10000;

// One row ties together the spellings of a colour: the word or letter of the "colours" and "goal"
// lines, the letter of the board picture, the value stored on a cell and the mission kind of a
// colour goal.
struct ColourName {
    std::string_view name;
    char letter;
    ColorType colour;
    MissionKind kind;
};

// The rest of the tool holds pointers into this table and compares colours by address, so each
// colour must have exactly one row. That is how "colours red r" is caught as naming one colour
// twice.
constexpr ColourName kColours[] = {
    {"red", 'r', ColorType::RED, MissionKind::Red},           {"yellow", 'y', ColorType::YELLOW, MissionKind::Yellow},
    {"green", 'g', ColorType::GREEN, MissionKind::Green},     {"blue", 'b', ColorType::BLUE, MissionKind::Blue},
    {"purple", 'p', ColorType::PURPLE, MissionKind::Purple}, {"orange", 'o', ColorType::ORANGE, MissionKind::Orange},
};

// Takes the full word or the single letter, lower case only: "red" and "r" give the same row, "R"
// gives null.
const ColourName* ColourByName(std::string_view name) {
    for (const auto& c : kColours) {
        if (c.name == name || (name.size() == 1 && name[0] == c.letter)) return &c;
    }
    return nullptr;
}

const ColourName* ColourByLetter(char letter) {
    // Case is dropped because the board picture uses upper case for a second meaning, a focus
    // cell, which Build reads separately. The cast to unsigned char is needed because tolower is
    // undefined for negative char values.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const auto& c : kColours) {
        if (c.letter == lower) return &c;
    }
    return nullptr;
}

// The way a piece moves into a cell, drawn as an arrow, and the side the cell takes its
// pieces from.
std::optional<DROP_DIR> DropOfArrow(char arrow) {
    // The arrow shows where the piece travels and the result names the side it comes from, so the
    // two look reversed: 'v' means the piece falls down, so the cell is fed from above, U.
    switch (arrow) {
        case 'v': return DROP_DIR::U;
        case '^': return DROP_DIR::D;
        case '>': return DROP_DIR::L;
        case '<': return DROP_DIR::R;
        default: return std::nullopt;
    }
}

using Picture = StagePicture;

// ---- stage pieces (the format is described at the top of data/Stage-src/pieces.txt) ----

// The spawn rule of one stage-piece kind: "spawnpiece <kind> <min> <max> <interval> <count>
// [9 column marks]".
struct PieceSpawn {
    int line = 0;
    int minExist = 0;
    int maxExist = 0;
    int interval = 0;
    int count = 0;
    // Empty when the line gave no marks; the rule then uses the stage's default spawn columns.
    std::optional<std::string> columns;
};

// What the piece keywords of one block said, not yet applied. An empty optional means the keyword
// was not given, and ApplyPieces then leaves the record's own value alone, except for food, which
// has a fallback schedule.
struct PieceSettings {
    std::optional<Picture> pieces;
    std::optional<int> timeBombFirstCount;
    std::optional<MysterySettingType> mysteryRow;
    std::optional<std::array<int, 2>> bears;  // most alive, interval
    std::optional<std::array<int, 3>> food;   // most alive, interval, pieces per window
    std::optional<std::string> foodColumns;
    // Keyed by the kind's name, so a second "spawnpiece" line for the same kind replaces the
    // first.
    std::map<std::string, PieceSpawn> spawns;
};

// What a letter of the pieces picture puts on its cell.
struct PieceLetter {
    // Letters are case-sensitive: 's' is a spiral but 'S' a bear start, 'e' a JellyMon but 'E' a
    // food exit. For a letter with a marker, ApplyPieces uses the marker alone and leaves the
    // cell's item and colour as they were.
    char letter;
    ItemType item;
    ColorType color;
    PanelType marker;  // Default_Full: no marker
};

constexpr PieceLetter kPieceLetters[] = {
    {'m', ItemType::Mystery, ColorType::Rnd, PanelType::Default_Full},
    {'d', ItemType::Donut, ColorType::None, PanelType::Default_Full},
    {'s', ItemType::Spiral, ColorType::None, PanelType::Default_Full},
    {'k', ItemType::Key, ColorType::Rnd, PanelType::Default_Full},
    {'t', ItemType::TimeBomb, ColorType::Rnd, PanelType::Default_Full},
    {'j', ItemType::JellyBear, ColorType::Rnd, PanelType::Default_Full},
    {'e', ItemType::JellyMon, ColorType::Rnd, PanelType::Default_Full},
    {'c', ItemType::Chameleon, ColorType::Rnd, PanelType::Default_Full},
    {'w', ItemType::Ghost, ColorType::None, PanelType::Default_Full},
    {'1', ItemType::Misson_Food1, ColorType::None, PanelType::Default_Full},
    {'2', ItemType::Misson_Food2, ColorType::None, PanelType::Default_Full},
    {'3', ItemType::Misson_Food3, ColorType::None, PanelType::Default_Full},
    {'4', ItemType::Misson_Food4, ColorType::None, PanelType::Default_Full},
    {'5', ItemType::Misson_Food5, ColorType::None, PanelType::Default_Full},
    {'6', ItemType::Misson_Food6, ColorType::None, PanelType::Default_Full},
    {'S', ItemType::Normal, ColorType::Rnd, PanelType::JellyBearStart},
    {'E', ItemType::Normal, ColorType::Rnd, PanelType::FoodArrive},
};

// Special pieces placed by the pieces picture; they keep the colour of the board's cell
// (a rainbow has none).
constexpr PieceLetter kSpecialPieceLetters[] = {
    {'=', ItemType::Line_X, ColorType::Rnd, PanelType::Default_Full},
    {'|', ItemType::Line_Y, ColorType::Rnd, PanelType::Default_Full},
    {'x', ItemType::Line_C, ColorType::Rnd, PanelType::Default_Full},
    {'o', ItemType::Bomb, ColorType::Rnd, PanelType::Default_Full},
    {'f', ItemType::Butterfly, ColorType::Rnd, PanelType::Default_Full},
    {'a', ItemType::Rainbow, ColorType::None, PanelType::Default_Full},
};

// Kept apart from PieceByLetter because ApplyPieces also asks it whether a letter belongs to the
// pieces that take over the board's colour.
const PieceLetter* SpecialPieceByLetter(char letter) {
    for (const auto& p : kSpecialPieceLetters) {
        if (p.letter == letter) return &p;
    }
    return nullptr;
}

// The general table is searched first, so a letter must not appear in both tables: the special
// piece would be hidden, yet ApplyPieces would still treat the letter as one that keeps its
// colour.
const PieceLetter* PieceByLetter(char letter) {
    for (const auto& p : kPieceLetters) {
        if (p.letter == letter) return &p;
    }
    return SpecialPieceByLetter(letter);
}

// The type decides more than the goal itself: ApplyPieces turns it into the record's mission
// flags, and a Food type also makes a food exit compulsory.
struct PieceGoalName {
    std::string_view name;
    MissionType type;
    MissionKind kind;
};

constexpr PieceGoalName kPieceGoals[] = {
    {"donut", MissionType::OrderN, MissionKind::Donut},          {"spiral", MissionType::OrderN, MissionKind::Spiral},
    {"timebomb", MissionType::OrderS, MissionKind::TimeBomb},    {"bear", MissionType::Bear, MissionKind::Bear},
    {"strawberry", MissionType::Food, MissionKind::StrawberryCake}, {"chocolate", MissionType::Food, MissionKind::ChocolatePiece},
    {"mint", MissionType::Food, MissionKind::MintCake},          {"parfait", MissionType::Food, MissionKind::Parfait},
    {"whitecake", MissionType::Food, MissionKind::WhiteCake},    {"hamburger", MissionType::Food, MissionKind::Hamburger},
};

// "goal <piece goal> <count>": the goal of that name, or none.
std::optional<MissionInfo> PieceGoal(std::string_view name, int count) {
    for (const auto& g : kPieceGoals) {
        if (g.name == name) return MissionInfo{g.type, g.kind, count};
    }
    return std::nullopt;
}

// ---- special-piece goals: "goal <name> <count>" bursts that many of a special piece or
// combination (the family OrderS) ----

struct SpecialGoalName {
    // Names are matched exactly, so the order of the halves counts: "cross+line" is found,
    // "line+cross" is not. No blanks may stand around the plus, since the reader splits the line
    // into words there.
    std::string_view name;
    MissionKind kind;
};

constexpr SpecialGoalName kSpecialGoals[] = {
    {"line", MissionKind::Line},
    {"cross", MissionKind::Cross},
    {"bomb", MissionKind::Bomb},
    {"rainbow", MissionKind::Rainbow},
    {"line+line", MissionKind::Line_Line},
    {"cross+line", MissionKind::Cross_Line},
    {"cross+cross", MissionKind::Cross_Cross},
    {"bomb+line", MissionKind::Bomb_Line},
    {"bomb+cross", MissionKind::Bomb_Cross},
    {"bomb+bomb", MissionKind::Bomb_Bomb},
    {"rainbow+line", MissionKind::Rainbow_Line},
    {"rainbow+cross", MissionKind::Rainbow_Cross},
    {"rainbow+bomb", MissionKind::Rainbow_Bomb},
    {"rainbow+rainbow", MissionKind::Rainbow_Rainbow},
};

// ReadGoal asks this last, after score, the colours and the piece goals, so a name added here must
// not be used by any of those.
std::optional<MissionInfo> SpecialGoal(std::string_view name, int count) {
    for (const auto& g : kSpecialGoals) {
        if (g.name == name) return MissionInfo{MissionType::OrderS, g.kind, count};
    }
    return std::nullopt;
}

// The spawn-rule kinds of "spawnpiece".
constexpr std::string_view kSpawnKinds[] = {"spiral", "donut", "timebomb", "mystery", "chameleon", "key"};

// One "stage" block as written, before Build turns it into a record. The optionals tell a missing
// keyword from a written zero, so that Build can report what is absent.
struct StageSource {
    // The line of the "stage" keyword; faults that belong to the block as a whole are reported
    // there.
    int line = 0;
    int number = 0;
    std::vector<const ColourName*> colours;
    std::optional<int> moves;
    std::optional<std::array<long long, 3>> stars;
    std::vector<MissionInfo> goals;
    std::optional<std::string> spawn;
    std::optional<std::string> spawnRows;
    std::optional<Picture> board;
    std::optional<Picture> drops;
    // Layers, belts and the other obstacles (ObstacleStage).
    ObstacleStage obstacles;
    PieceSettings pieceSettings;
    TutorialPages tutorial;
};

// Reads one source file and counts its faults. Reading goes on after a fault, so one run reports
// as many as it can. Build and main report through the same object, so Ok() gives the file's final
// verdict only after its stages have been built.
class Reader {
public:
    explicit Reader(std::string file) : m_File(std::move(file)) {}

    bool Ok() const { return m_Faults == 0; }

    void Fault(int line, const std::string& message) {
        std::fprintf(stderr, "%s:%d: %s\n", m_File.c_str(), line, message.c_str());
        ++m_Faults;
    }

    std::vector<StageSource> Read(std::istream& in) {
        std::vector<StageSource> stages;
        std::optional<StageSource> current;
        // For the board, drops and pieces pictures this points into the open block. It stays valid
        // because the block is moved away or replaced only by "end" and "stage", and neither is
        // recognised while a picture is open.
        Picture* picture = nullptr;  // the picture whose rows are being read
        std::string raw;
        int line = 0;
        while (std::getline(in, raw)) {
            // Counted before comments and blank lines are dropped, so that faults name the line as
            // it stands in the source file.
            ++line;
            if (auto comment = raw.find("//"); comment != std::string::npos) raw.erase(comment);
            std::istringstream words(raw);
            std::vector<std::string> t;
            for (std::string w; words >> w;) t.push_back(w);
            // Lines that are blank or hold only a comment are skipped even inside a picture and do
            // not count as rows.
            if (t.empty()) continue;

            // An open picture takes every line until it has its 9 rows, and keywords are not
            // looked for. In a picture that is one row short, the line "end" is taken as a row of
            // 3 cells and reported as such.
            if (picture != nullptr) {
                std::string row;
                // Cells may be spaced freely: "r g b . . . . . ." and "rgb......" are the same row
                // of 9.
                for (const auto& w : t) row += w;
                if (row.size() != static_cast<std::size_t>(kLines)) {
                    Fault(line, "a picture row needs 9 cells, this one has " + std::to_string(row.size()));
                    picture->wellFormed = false;
                }
                // A row of the wrong width is stored all the same, so that the picture still
                // closes after 9 rows and the lines behind it are read as keywords again. The
                // cleared wellFormed flag keeps Build from indexing such rows.
                picture->rows.push_back(row);
                // Runs parallel to rows, so that later checks can report a bad cell on its own
                // line.
                picture->rowLines.push_back(line);
                if (picture->rows.size() == static_cast<std::size_t>(kLines)) picture = nullptr;
                continue;
            }

            const std::string& key = t[0];
            if (key == "stage") {
                if (current) Fault(line, "stage " + std::to_string(current->number) + " has no \"end\"");
                // A block that never reached "end" is dropped here after its fault. The new block
                // is opened even if its number is bad, otherwise each line that follows would be
                // reported as outside a block.
                current.emplace();
                current->line = line;
                if (t.size() != 2 || !ParseInt(t[1], current->number) || current->number < 1) {
                    Fault(line, "expected \"stage <number>\" with a number of 1 or more");
                }
                continue;
            }
            if (!current) {
                Fault(line, "\"" + key + "\" outside a stage block");
                continue;
            }
            StageSource& s = *current;
            // The obstacles and then the tutorial pages see the line before the keywords below, so
            // a word that either of them accepts never reaches this chain. An obstacle picture
            // handed back here gets its rows from the same code as the board.
            if (s.obstacles.Keyword(t, line, s.goals, [this](int l, const std::string& m) { Fault(l, m); })) {
                picture = s.obstacles.TakeOpenPicture();
                continue;
            }
            if (s.tutorial.Keyword(t, line, [this](int l, const std::string& m) { Fault(l, m); })) continue;
            if (key == "end") {
                // s refers to the block being moved out, so it must not be used after this. The
                // reset makes everything up to the next "stage" count as outside a block.
                stages.push_back(std::move(s));
                current.reset();
            } else if (key == "colours") {
                // A later "colours" line replaces an earlier one instead of adding to it.
                s.colours.clear();
                for (std::size_t i = 1; i < t.size(); ++i) {
                    const ColourName* c = ColourByName(t[i]);
                    if (c == nullptr) Fault(line, "unknown colour \"" + t[i] + "\"");
                    else s.colours.push_back(c);
                }
            } else if (key == "target") {
                // The content tool's aim for this stage (the share of seeds the greedy bot
                // clears); nothing of it goes into the record.
                int target = 0;
                if (t.size() != 2 || !ParseInt(t[1], target) || target < 1 || target > 100) {
                    Fault(line, "expected \"target <percent of seeds the bot clears, 1-100>\"");
                }
            } else if (key == "moves") {
                int moves = 0;
                if (t.size() != 2 || !ParseInt(t[1], moves)) Fault(line, "expected \"moves <number>\"");
                // Set even after a fault, so that Build does not report the same line a second
                // time as missing "moves". The counted fault already keeps anything from being
                // written.
                s.moves = moves;
            } else if (key == "stars") {
                std::array<long long, 3> stars{};
                // The loop stops at the first number that cannot be read, so a bad line gives one
                // fault and not up to three.
                bool ok = t.size() == 4;
                for (std::size_t i = 0; ok && i < 3; ++i) ok = ParseLong(t[i + 1], stars[i]);
                if (!ok) Fault(line, "expected \"stars <score 1> <score 2> <score 3>\"");
                s.stars = stars;
            } else if (key == "goal") {
                ReadGoal(line, t, s);
            } else if (key == "spawn" || key == "spawnrows") {
                std::string marks;
                for (std::size_t i = 1; i < t.size(); ++i) marks += t[i];
                if (marks.size() != static_cast<std::size_t>(kLines) ||
                    marks.find_first_not_of("01") != std::string::npos) {
                    Fault(line, "expected \"" + key + "\" and 9 marks of 1 (on) or 0 (off)");
                }
                (key == "spawn" ? s.spawn : s.spawnRows) = marks;
            } else if (key == "board" || key == "drops" || key == "pieces") {
                auto& slot = key == "board" ? s.board : key == "drops" ? s.drops : s.pieceSettings.pieces;
                // The second picture is still opened and replaces the first; without that its 9
                // rows would each be reported as an unknown keyword.
                if (slot) Fault(line, "a second \"" + key + "\" picture");
                slot.emplace();
                slot->line = line;
                picture = &*slot;
            } else if (!ReadPieceSetting(line, t, s.pieceSettings)) {
                Fault(line, "unknown keyword \"" + key + "\"");
            }
        }
        // The unfinished picture's block has not met its "end" either, so the check below usually
        // reports that as well.
        if (picture != nullptr) {
            Fault(line, "the file ends inside a picture");
            picture->wellFormed = false;
        }
        if (current) Fault(current->line, "stage " + std::to_string(current->number) + " has no \"end\"");
        return stages;
    }

private:
    // stoll stops at the first character that is not part of the number, so the count of used
    // characters must match the length: "12x" uses 2 of 3 and is refused. Text without a number
    // and values out of range throw and also give false. After a false result out may already have
    // been changed.
    static bool ParseLong(const std::string& text, long long& out) {
        try {
            std::size_t used = 0;
            out = std::stoll(text, &used);
            return used == text.size();
        } catch (...) {
            return false;
        }
    }
    // Leaves out untouched on failure, so callers that start from 0 keep 0. The accepted range is
    // symmetric, from -2147483647 to 2147483647.
    static bool ParseInt(const std::string& text, int& out) {
        long long value = 0;
        if (!ParseLong(text, value) || value < -2147483647LL || value > 2147483647LL) return false;
        out = static_cast<int>(value);
        return true;
    }

    // The stage-piece settings: "timebomb", "mystery", "bears", "food" and "spawnpiece".
    // False for any other keyword.
    bool ReadPieceSetting(int line, const std::vector<std::string>& t, PieceSettings& p) {
        const std::string& key = t[0];
        std::vector<int> numbers;
        // Reads count numbers starting at word first and refuses negative ones. Words beyond them
        // are not looked at, so callers that allow no more must test t.size() themselves. For
        // "spawnpiece key 0 2 3 1" the call (2, 4) yields 0, 2, 3, 1, and column marks can begin
        // only at word 6.
        auto numbersFrom = [&](std::size_t first, std::size_t count) {
            numbers.assign(count, 0);
            if (t.size() < first + count) return false;
            for (std::size_t i = 0; i < count; ++i) {
                if (!ParseInt(t[first + i], numbers[i]) || numbers[i] < 0) return false;
            }
            return true;
        };
        if (key == "timebomb") {
            if (t.size() != 2 || !numbersFrom(1, 1) || numbers[0] < 1) {
                Fault(line, "expected \"timebomb <first count of 1 or more>\"");
            } else {
                p.timeBombFirstCount = numbers[0];
            }
        } else if (key == "mystery") {
            auto row = t.size() == 2 ? engine::EnumParse<MysterySettingType>(t[1]) : std::nullopt;
            if (!row) Fault(line, "expected \"mystery <row of the mystery table: Mystery_Basic ... Mystery_Bear>\"");
            // An unreadable row stores an empty optional, so the record keeps its own default row.
            p.mysteryRow = row;
        } else if (key == "bears") {
            if (t.size() != 3 || !numbersFrom(1, 2)) Fault(line, "expected \"bears <most alive> <interval in moves>\"");
            else p.bears = std::array<int, 2>{numbers[0], numbers[1]};
        } else if (key == "food") {
            std::string marks;
            for (std::size_t i = 4; i < t.size(); ++i) marks += t[i];
            // The marks are optional: with exactly 4 words they are empty and pass, but once a
            // fifth word is there they must add up to 9 characters of 0 and 1.
            if (!numbersFrom(1, 3) || (t.size() > 4 && (marks.size() != static_cast<std::size_t>(kLines) ||
                                                        marks.find_first_not_of("01") != std::string::npos))) {
                Fault(line, "expected \"food <most alive> <interval in moves> <pieces per window> [9 column marks]\"");
            } else {
                p.food = std::array<int, 3>{numbers[0], numbers[1], numbers[2]};
                if (!marks.empty()) p.foodColumns = marks;
            }
        } else if (key == "spawnpiece") {
            // This list and the chain of kinds at the end of ApplyPieces must be kept in step. A
            // kind known here without a branch there would be accepted and then have no effect.
            const bool known = t.size() >= 2 && std::find(std::begin(kSpawnKinds), std::end(kSpawnKinds), t[1]) != std::end(kSpawnKinds);
            PieceSpawn spawn;
            spawn.line = line;
            std::string marks;
            for (std::size_t i = 6; i < t.size(); ++i) marks += t[i];
            if (!known || !numbersFrom(2, 4) || (t.size() > 6 && (marks.size() != static_cast<std::size_t>(kLines) ||
                                                                  marks.find_first_not_of("01") != std::string::npos))) {
                Fault(line, "expected \"spawnpiece <spiral|donut|timebomb|mystery|chameleon|key> <min> <max> <interval> "
                            "<count> [9 column marks]\"");
            } else {
                spawn.minExist = numbers[0];
                spawn.maxExist = numbers[1];
                spawn.interval = numbers[2];
                spawn.count = numbers[3];
                if (!marks.empty()) spawn.columns = marks;
                p.spawns[t[1]] = spawn;
            }
        } else {
            // False means only that the keyword is not one of these. A known keyword with bad
            // values has reported its own fault and returns true, so Read does not call it unknown
            // as well.
            return false;
        }
        return true;
    }

    // Goals are appended in written order, and the order matters: Build takes the first goal's
    // type as the type of the whole stage, which also goes into the world file.
    void ReadGoal(int line, const std::vector<std::string>& t, StageSource& s) {
        int count = 0;
        if (t.size() != 3 || !ParseInt(t[2], count)) {
            Fault(line, "expected \"goal <colour> <count>\" or \"goal score <points>\"");
            return;
        }
        MissionInfo goal;
        goal.count = count;
        // The names are tried in turn: score, colours, piece goals, special goals. Colours may be
        // given by letter here too, so "goal r 30" asks for 30 red pieces.
        if (t[1] == "score") {
            goal.type = MissionType::Score;
            goal.kind = MissionKind::Score;
        } else if (const ColourName* c = ColourByName(t[1])) {
            goal.type = MissionType::OrderN;
            goal.kind = c->kind;
        } else if (auto piece = PieceGoal(t[1], count)) {
            goal = *piece;
        } else if (auto special = SpecialGoal(t[1], count)) {
            goal = *special;
        } else {
            Fault(line, "unknown goal \"" + t[1] + "\"");
            return;
        }
        s.goals.push_back(goal);
    }

    std::string m_File;
    int m_Faults = 0;
};

// Compares addresses, which works because both sides point into kColours.
bool InPlay(const StageSource& s, const ColourName* c) {
    for (const ColourName* p : s.colours) {
        if (p == c) return true;
    }
    return false;
}

// The cell a cell takes its pieces from, passing through holes along each hole's own
// direction; -1 when the way leaves the board (the cell heads a line), -2 on a loop.
int SourceCell(const std::vector<std::string>& board, const std::array<DROP_DIR, Stage::CellCount>& dirs, int cell) {
    // Example with every cell fed from above: cell 22 is x 4, y 2. If row 1 holds a hole at x 4,
    // the walk goes on to row 0 and returns cell 4 when that is no hole. If it is a hole too, y
    // becomes -1 and the result is -1, so cell 22 heads its line although it lies on row 2.
    int x = cell % kLines;
    int y = cell / kLines;
    // Each cell has one direction, so a way that is still among holes after more steps than the
    // board has cells must have come back to a cell it already passed, and will never end.
    for (int step = 0; step <= Stage::CellCount; ++step) {
        switch (dirs[x + kLines * y]) {
            case DROP_DIR::U: --y; break;
            case DROP_DIR::D: ++y; break;
            case DROP_DIR::L: --x; break;
            case DROP_DIR::R: ++x; break;
            // DropOfArrow never yields this value; a cell without a real direction would count as
            // heading its line.
            case DROP_DIR::List: return -1;
        }
        if (x < 0 || y < 0 || x >= kLines || y >= kLines) return -1;
        // Only holes are passed through. A block 'X' ends the walk as the source cell, so the cell
        // under a block is not the head of a line.
        if (board[y][x] != '#') return x + kLines * y;
    }
    return -2;
}

// The stage pieces of a block on its record: the pieces picture, the goal families of the
// piece goals, the first count of the time bombs, the mystery row, the bear and food
// schedules and the spawn rules. False when the pieces picture is faulty (reported).
template <class Fault>
bool ApplyPieces(const StageSource& s, Stage& stage, Fault fault) {
    // Runs late in Build: it needs the items and colours of the board picture, the default spawn
    // columns and the goals to be in place, and it overwrites or extends them.
    const PieceSettings& p = s.pieceSettings;
    bool ok = true;
    bool foodExit = false;
    bool bearStart = false;
    if (p.pieces) {
        if (!p.pieces->wellFormed) return false;  // already reported
        for (int y = 0; y < kLines; ++y) {
            for (int x = 0; x < kLines; ++x) {
                const char c = p.pieces->rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                if (c == '.') continue;
                const std::size_t i = static_cast<std::size_t>(x + kLines * y);
                const PieceLetter* piece = PieceByLetter(c);
                if (piece == nullptr) {
                    fault(p.pieces->rowLines[static_cast<std::size_t>(y)], std::string("unknown piece '") + c + "'");
                    ok = false;
                    continue;
                }
                // Build gives holes and blocks no item, so this test relies on the board having
                // been applied first. Without it a piece could be placed where none can lie.
                if (stage.items[i] == ItemType::None) {
                    fault(p.pieces->rowLines[static_cast<std::size_t>(y)],
                          std::string("a piece '") + c + "' on a cell that holds none (a hole or a block)");
                    ok = false;
                    continue;
                }
                if (piece->marker == PanelType::Default_Full) {
                    // A special piece keeps the colour the board picture gives its cell.
                    const bool keepsColour = SpecialPieceByLetter(c) != nullptr && piece->item != ItemType::Rainbow;
                    stage.items[i] = piece->item;
                    // On a board cell 'r', the letter '=' gives a red line piece, while 'a' gives
                    // a rainbow without colour and 'm' a mystery piece of random colour.
                    if (!keepsColour) stage.colors[i] = piece->color;
                } else {
                    // A marker is added as one more layer over the cell's existing panels; the
                    // piece lying there stays.
                    stage.panels[i].listinfo.push_back({piece->marker, 1, 0, ""});
                    foodExit = foodExit || piece->marker == PanelType::FoodArrive;
                    bearStart = bearStart || piece->marker == PanelType::JellyBearStart;
                }
            }
        }
    }
    // Sets only the families that Build does not set itself; OrderN and Score are done there. It
    // has to come before the food check and the food schedule, which both read isFoodMission.
    for (const auto& g : s.goals) {
        if (g.type == MissionType::OrderS) stage.isOrderSMission = true;
        if (g.type == MissionType::Bear) stage.isBearMission = true;
        if (g.type == MissionType::Food) stage.isFoodMission = true;
    }
    // The exit may be anywhere in the pieces picture, so this can be decided only after the whole
    // picture has been read. The bear start below is the same case.
    if (stage.isFoodMission && !foodExit) {
        fault(s.line, "food goals need a food exit ('E' in the pieces picture)");
        ok = false;
    }
    if (p.bears && !bearStart) {
        fault(s.line, "\"bears\" needs a bear start ('S' in the pieces picture)");
        ok = false;
    }
    if (p.timeBombFirstCount) stage.TimeBomb_FirstCount = *p.timeBombFirstCount;
    if (p.mysteryRow) stage.Mystery_SettingType = *p.mysteryRow;
    if (p.bears) {
        stage.Bear_MaxExist = (*p.bears)[0];
        stage.Bear_Interval = (*p.bears)[1];
    }
    // The food schedule goes onto the record only when a goal asks for food; a "food" line in
    // another stage changes nothing.
    if (stage.isFoodMission) {
        // Without a schedule: at most two foods on the board, one per move.
        const std::array<int, 3> food = p.food.value_or(std::array<int, 3>{2, 0, 1});
        stage.food_MaxExist = food[0];
        stage.food_Interval = food[1];
        stage.food_SpawnCnt = food[2];
        // Starts from the columns Build has already worked out, so without marks of their own the
        // foods enter wherever ordinary pieces do.
        stage.foodSpawnLine = stage.defaultSpawnLine;
        if (p.foodColumns) {
            for (int x = 0; x < kLines; ++x) stage.foodSpawnLine[static_cast<std::size_t>(x)] = (*p.foodColumns)[static_cast<std::size_t>(x)] == '1';
        }
    }
    for (const auto& entry : p.spawns) {
        const std::string& kind = entry.first;
        const PieceSpawn& rule = entry.second;
        Stage::LineFlags columns = stage.defaultSpawnLine;
        if (rule.columns) {
            for (int x = 0; x < kLines; ++x) columns[static_cast<std::size_t>(x)] = (*rule.columns)[static_cast<std::size_t>(x)] == '1';
        }
        // Each kind has its own five fields on the record, so the caller names them and this fills
        // them from the current rule. The order of the arguments is columns, least, most,
        // interval, count; four of them share one type, so the compiler would not notice a swap.
        auto set = [&](Stage::LineFlags& line, std::int32_t& minExist, std::int32_t& maxExist, std::int32_t& interval,
                       std::int32_t& count) {
            line = columns;
            minExist = rule.minExist;
            maxExist = rule.maxExist;
            interval = rule.interval;
            count = rule.count;
        };
        if (kind == "spiral") set(stage.SpiralSpawnLine, stage.Spiral_MinExist, stage.Spiral_MaxExist, stage.Spiral_Interval, stage.Spiral_SpawnCnt);
        if (kind == "donut") set(stage.DonutSpawnLine, stage.Donut_MinExist, stage.Donut_MaxExist, stage.Donut_Interval, stage.Donut_SpawnCnt);
        if (kind == "timebomb") {
            set(stage.TimeBombSpawnLine, stage.TimeBomb_MinExist, stage.TimeBomb_MaxExist, stage.TimeBomb_Interval,
                stage.TimeBomb_SpawnCnt);
        }
        if (kind == "mystery") set(stage.MysterySpawnLine, stage.Mystery_MinExist, stage.Mystery_MaxExist, stage.Mystery_Interval, stage.Mystery_SpawnCnt);
        if (kind == "chameleon") {
            set(stage.ChameleonSpawnLine, stage.Chameleon_MinExist, stage.Chameleon_MaxExist, stage.Chameleon_Interval,
                stage.Chameleon_SpawnCnt);
        }
        if (kind == "key") set(stage.KeySpawnLine, stage.Key_MinExist, stage.Key_MaxExist, stage.Key_Interval, stage.Key_SpawnCnt);
    }
    return ok;
}

// Builds the record of one block; faults are reported through the reader. knownTexts: the
// ids of the text table (none: not checked).
std::optional<Stage> Build(const StageSource& s, Reader& r, const std::set<int>* knownTexts) {
    bool ok = true;
    // Each fault is recorded twice: the reader's count stops the whole run from writing, and ok
    // withholds this record. Most checks go on afterwards so that one run shows more than the
    // first fault.
    auto fault = [&](int line, const std::string& message) {
        r.Fault(line, "stage " + std::to_string(s.number) + ": " + message);
        ok = false;
    };

    // Colours, moves, stars and goals are checked on the built record by the game's own
    // stage rules (below); here only what the record cannot show.
    if (std::set<const ColourName*>(s.colours.begin(), s.colours.end()).size() != s.colours.size()) {
        fault(s.line, "a colour is named twice");
    }
    if (!s.moves) fault(s.line, "needs \"moves\"");
    if (!s.stars) fault(s.line, "needs \"stars\"");
    // Missing moves or stars let the build go on to find further faults, but everything after this
    // point indexes the board's rows, so without a board it has to end.
    if (!s.board) {
        fault(s.line, "needs a \"board\" picture");
        return std::nullopt;
    }
    if (!s.board->wellFormed || (s.drops && !s.drops->wellFormed)) return std::nullopt;  // already reported
    // The row flags are kept on the record only for a stage with its own drop directions; without
    // a drops picture they are cleared below.
    if (s.spawnRows && !s.drops) fault(s.line, "\"spawnrows\" needs a \"drops\" picture");

    Stage stage;
    const auto& board = s.board->rows;
    for (int y = 0; y < kLines; ++y) {
        for (int x = 0; x < kLines; ++x) {
            const int i = x + kLines * y;
            const char c = board[y][x];
            auto& layers = stage.panels[i].listinfo;
            if (c == '#') {
                layers.push_back({PanelType::Default_Empty, -1, 0, ""});
                stage.items[i] = ItemType::None;
                stage.colors[i] = ColorType::None;
                continue;
            }
            // Every cell that is no hole starts with a full panel as its first layer. A block, and
            // later the markers of the pieces picture, are pushed after it.
            layers.push_back({PanelType::Default_Full, -1, 0, ""});
            if (c == 'X') {
                layers.push_back({PanelType::Fixed_Block, 1, 0, ""});
                stage.items[i] = ItemType::None;
                stage.colors[i] = ColorType::None;
                continue;
            }
            stage.items[i] = ItemType::Normal;
            // Both marks leave the colour to chance; '*' also lists the cell in stage.focus.
            if (c == '.' || c == '*') {
                stage.colors[i] = ColorType::Rnd;
                if (c == '*') stage.focus.push_back(i);
            } else if (const ColourName* colour = ColourByLetter(c)) {
                // The fault is reported but the colour is still set, so the rest of the board is
                // checked too. For 'R' at x 2, y 1 the cell becomes red and, because of the upper
                // case, index 11 joins the focus list.
                if (!InPlay(s, colour)) fault(s.board->rowLines[y], "a " + std::string(colour->name) + " piece, which is not in play");
                stage.colors[i] = colour->colour;
                if (std::isupper(static_cast<unsigned char>(c))) stage.focus.push_back(i);
            } else {
                fault(s.board->rowLines[y], std::string("unknown cell '") + c + "'");
            }
        }
    }

    // Drop directions: a stage with a drops picture uses its own directions and the row
    // spawn flags; one without is written as the level editor writes it (every cell U, no
    // row flags).
    std::array<DROP_DIR, Stage::CellCount> dirs;
    // U is also what a cell with an unknown arrow keeps, so the head search below can still run
    // after such a fault.
    dirs.fill(DROP_DIR::U);
    if (s.drops) {
        for (int y = 0; y < kLines; ++y) {
            for (int x = 0; x < kLines; ++x) {
                auto dir = DropOfArrow(s.drops->rows[y][x]);
                if (!dir) fault(s.drops->rowLines[y], std::string("unknown arrow '") + s.drops->rows[y][x] + "'");
                else dirs[x + kLines * y] = *dir;
            }
        }
    }
    // Pushed in cell order, the same x + kLines * y order as items, colours and panels.
    for (DROP_DIR d : dirs) stage.DropDirs.push_back({d});
    stage.isUseGravity = s.drops.has_value();
    if (!stage.isUseGravity) {
        stage.defaultSpawnLineY.reset();
        stage.foodSpawnLineY.reset();
        stage.SpiralSpawnLineY.reset();
        stage.DonutSpawnLineY.reset();
        stage.TimeBombSpawnLineY.reset();
        stage.MysterySpawnLineY.reset();
        stage.ChameleonSpawnLineY.reset();
        stage.KeySpawnLineY.reset();
    } else if (s.spawnRows) {
        // Relies on a fresh Stage holding row flags, since the optional is written through without
        // a test. Without "spawnrows" the record keeps the flags it was created with.
        for (int y = 0; y < kLines; ++y) (*stage.defaultSpawnLineY)[y] = (*s.spawnRows)[y] == '1';
    }

    // Spawn columns: as written, or every column holding a line head.
    std::array<bool, kLines> heads{};
    const std::vector<int> warpExits = s.obstacles.WarpExits();
    for (int i = 0; i < Stage::CellCount; ++i) {
        const char c = board[i / kLines][i % kLines];
        if (c == '#' || c == 'X') continue;
        // A warp exit takes its pieces from its entrance.
        if (std::find(warpExits.begin(), warpExits.end(), i) != warpExits.end()) continue;
        const int source = SourceCell(board, dirs, i);
        // Reported for each cell whose way runs into the loop, so one ring of holes can give
        // several messages on the same line.
        if (source == -2) fault(s.drops ? s.drops->line : s.line, "the drop arrows run in a loop");
        if (source == -1) heads[i % kLines] = true;
    }
    // Written marks replace the computed heads completely. The walk above is done in both cases,
    // because it also finds the loops.
    for (int x = 0; x < kLines; ++x) stage.defaultSpawnLine[x] = s.spawn ? (*s.spawn)[x] == '1' : heads[x];

    // The enum value less 1 is the slot, so the colour with value 1 uses slot 0.
    for (const ColourName* c : s.colours) stage.appearColor[static_cast<int>(c->colour) - 1] = true;
    if (s.stars) {
        stage.scoreStar1 = (*s.stars)[0];
        stage.scoreStar2 = (*s.stars)[1];
        stage.scoreStar3 = (*s.stars)[2];
    }
    stage.limit_Move = s.moves.value_or(0);
    stage.missionInfo = s.goals;
    if (!s.goals.empty()) stage.missionType = s.goals.front().type;
    for (const auto& g : s.goals) {
        if (g.type == MissionType::OrderN) stage.isOrderNMission = true;
        if (g.type == MissionType::Score) stage.isScoreMission = true;
    }
    // The order matters from here on: the obstacles and then the pieces finish the record, and
    // only then do the tutorial check and the stage rules look at it. The rules come last so that
    // they judge exactly what would be written.
    s.obstacles.Apply(board, stage, s.line, fault);
    if (!ApplyPieces(s, stage, fault)) return std::nullopt;
    s.tutorial.Check(stage, s.line, knownTexts, fault);
    if (const auto broken = StageCheck::Check(stage); !broken.Ok()) fault(s.line, broken.Text());
    if (!ok) return std::nullopt;
    return stage;
}

// An error in making the folder is not reported by itself: the copy after it sets ec again and
// fails when the folder is not there. An existing target is replaced.
bool CopyFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) std::fprintf(stderr, "make_stages: cannot copy %s to %s: %s\n", from.string().c_str(), to.string().c_str(), ec.message().c_str());
    return !ec;
}

// A fresh folder for the writer's output, removed when it goes.
class ScratchFolder {
public:
    // Two random numbers in the name keep runs that take place at the same time out of each
    // other's folder.
    ScratchFolder() {
        std::random_device rd;
        m_Path = fs::temp_directory_path() / ("make_stages_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_Path);
    }
    ~ScratchFolder() {
        // The overload with an error code is used because an exception leaving a destructor would
        // end the program. A folder that cannot be removed is simply left.
        std::error_code ec;
        fs::remove_all(m_Path, ec);
    }
    // The object owns the folder on disk; a copy would delete it while the other still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return m_Path; }

private:
    fs::path m_Path;
};

// The ids of the text table's rows (first field of each line); none when it is missing.
std::optional<std::set<int>> TextIds(const fs::path& table) {
    std::ifstream in(table);
    // No table is different from an empty one: without a result the tutorial check gets a null
    // pointer and skips the text ids, while an empty set would hold none of them.
    if (!in) return std::nullopt;
    std::set<int> ids;
    for (std::string line; std::getline(in, line);) {
        const std::size_t bar = line.find('|');
        if (bar == std::string::npos) continue;
        // A mark of three bytes may stand before the first id; it is stepped over because stoi
        // would throw on it and that row's id would be lost.
        std::size_t start = line.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        // Rows whose first field is no number, such as a heading, make stoi throw and are passed
        // over.
        try {
            ids.insert(std::stoi(line.substr(start, bar - start)));
        } catch (...) {
        }
    }
    return ids;
}

// Wrong arguments end with 2, which tells them from faults in the sources or in writing, which end
// with 1.
int Usage() {
    std::fprintf(stderr, "usage: make_stages [--plain] [--moves N] [source] [data folder]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    StorageLibrary::Register();
    bool plain = false;
    std::optional<int> moves;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--plain") {
            plain = true;
        } else if (arg == "--moves") {
            if (i + 1 >= argc) return Usage();
            try {
                moves = std::stoi(argv[++i]);
            } catch (...) {
                return Usage();
            }
            // The range is tested here because the limit replaces the stage's own after Build has
            // already run the stage rules, so nothing would check it later.
            if (*moves < 1 || *moves > StageCheck::MaxMoveLimit) return Usage();
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            paths.emplace_back(arg);
        }
    }
    if (paths.size() > 2) return Usage();
    const fs::path sourcePath = fs::absolute(paths.size() > 0 ? paths[0] : "data/Stage-src");
    const fs::path dataFolder = fs::absolute(paths.size() > 1 ? paths[1] : "data");
    const fs::path worldPath = dataFolder / "Data" / "Stage" / "World" / "WorldData.json";
    const fs::path tutorialPath = dataFolder / "Config" / "TutorialInfo.json";
    const std::optional<std::set<int>> texts = TextIds(dataFolder / "Table" / "Text.txt");
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    // A folder stands for every .txt file in it, in name order (one file per family of stages).
    std::vector<fs::path> files;
    std::error_code ec;
    // With an error code a missing path gives false instead of throwing. It is then taken for a
    // single file and ends below with "cannot read".
    const bool wholeFolder = fs::is_directory(sourcePath, ec);
    if (wholeFolder) {
        for (const auto& entry : fs::directory_iterator(sourcePath, ec)) {
            if (entry.path().extension() == ".txt") files.push_back(entry.path());
        }
        // A folder is listed in no set order. Sorting keeps the reports the same from run to run
        // and fixes which of two definitions of a stage counts as the second.
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(sourcePath);
    }

    // Shared by all files, so a number used in two files is noticed. The map also makes the stages
    // come out in rising number order.
    std::map<int, Stage> stages;
    std::map<int, TutorialPages> tutorials;
    bool sourcesOk = true;
    size_t sourceCount = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "make_stages: cannot read %s\n", file.string().c_str());
            return 1;
        }
        Reader reader(file.string());
        const std::vector<StageSource> sources = reader.Read(in);
        sourceCount += sources.size();
        for (const auto& source : sources) {
            // Only stages that were built are in the map, so after a faulty first definition the
            // second is checked in full and not reported as a repeat.
            if (stages.count(source.number) != 0) {
                reader.Fault(source.line, "stage " + std::to_string(source.number) + " is defined twice");
                continue;
            }
            if (auto stage = Build(source, reader, texts ? &*texts : nullptr)) {
                if (moves) stage->limit_Move = *moves;
                stages.emplace(source.number, std::move(*stage));
                if (!source.tutorial.Empty()) tutorials.emplace(source.number, source.tutorial);
            }
        }
        // Asked only now because Build and the duplicate check above add to the reader's faults.
        // One bad file keeps sourcesOk false while the remaining files are still read and
        // reported.
        sourcesOk = reader.Ok() && sourcesOk;
    }
    if (sourceCount == 0) {
        std::fprintf(stderr, "make_stages: no stages in %s\n", sourcePath.string().c_str());
        sourcesOk = false;
    }
    // Nothing under the data folder has been touched before this point, so a fault in one source
    // leaves all packaged files as they were.
    if (!sourcesOk) {
        std::fprintf(stderr, "make_stages: nothing written\n");
        return 1;
    }

    WorldData world;
    if (fs::exists(worldPath)) {
        // The old file is read first so that entries of stages not built in this run survive. One
        // that exists but cannot be read ends the run, because going on would replace it with
        // these stages' entries alone. A missing file starts an empty world.
        auto read = DataManager::LoadFromFile<WorldData>(worldPath.string());
        if (!read) {
            std::fprintf(stderr, "make_stages: %s cannot be read; nothing written\n", worldPath.string().c_str());
            return 1;
        }
        world = std::move(*read);
    }

    ScratchFolder scratch;
    // The writer's output goes to the scratch folder and each finished file is copied to its
    // place, so a failed save does not touch the old file. Both the file root and the write folder
    // are pointed there, and both are cleared at the end of main before the folder is deleted.
    JFileMgr::SetRoot(scratch.Path());
    engine::Settings::Set("storage.stage_write_folder", scratch.Path().string());
    bool ok = true;
    for (const auto& [number, stage] : stages) {
        // Special-mission stages are not on the map.
        if (number <= kLastMapStage) world.m_DicMissionType[std::to_string(number)] = stage.missionType;
        const fs::path target = dataFolder / "Data" / "Stage" / (std::to_string(number) + ".txt");
        bool written = false;
        if (plain) {
            // The copy is tried only when the save succeeded. The writer's path is relative to its
            // root, hence the scratch folder in front.
            written = DataManager::SaveStageNotSec(number, stage, 0) &&
                      CopyFile(scratch.Path() / DataManager::StageFilePath(number, 0), target);
        } else {
            // The key number and the scrambling come from the game's random source: seeded by
            // the stage number, an unchanged stage gives an unchanged file.
            engine::Random::InitState(static_cast<std::uint64_t>(number));
            written = DataManager::SaveStage(number, stage, 0, true) &&
                      CopyFile(scratch.Path() / DataManager::SecuredStageFilePath(number), target);
        }
        // A stage that fails does not stop the others; it only makes the exit code 1, and files
        // already copied stay in place.
        ok = written && ok;
        std::printf("stage %d -> %s\n", number, target.string().c_str());
    }
    // The writer saves the world under a .txt name, and the copy gives it the .json name that is
    // read at the next run. With ok as the last operand, the world is saved even when a stage has
    // failed.
    ok = DataManager::SaveGame(world, 0) && CopyFile(scratch.Path() / DataManager::SetFolder(0) / "World/WorldData.txt", worldPath) && ok;
    std::printf("world -> %s (%zu stages)\n", worldPath.string().c_str(), world.m_DicMissionType.size());
    // Holds pointers into tutorials, which must therefore stay unchanged until the text has been
    // written. The pages follow in stage-number order, as the map does.
    std::vector<std::pair<int, const TutorialPages*>> pages;
    for (const auto& [number, tutorial] : tutorials) pages.emplace_back(number, &tutorial);
    if (!wholeFolder) {
        // One source file knows only its own stages' pages: the others' stay as they are.
        std::printf("tutorials: %s left as it is (built from the whole source folder only)\n", tutorialPath.string().c_str());
    } else {
        std::error_code made;
        fs::create_directories(tutorialPath.parent_path(), made);
        // Binary mode keeps line ends the same on every platform, and trunc drops the old content.
        // If the file cannot be opened, the output below does nothing and the stream test after it
        // reports the failure.
        std::ofstream out(tutorialPath, std::ios::binary | std::ios::trunc);
        out << TutorialPages::WriteJson(pages);
        if (!out) {
            std::fprintf(stderr, "make_stages: cannot write %s\n", tutorialPath.string().c_str());
            ok = false;
        }
        std::printf("tutorials -> %s (%zu stages)\n", tutorialPath.string().c_str(), pages.size());
    }
    // Undoes the redirection while the scratch folder still exists; the folder itself goes when
    // main returns.
    JFileMgr::SetRoot({});
    engine::Settings::Set("storage.stage_write_folder", "");
    return ok ? 0 : 1;
}
