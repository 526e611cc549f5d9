/*
 * Loads, checks and saves the stage, world and probability files, and converts stage text between
 * its long form and a shorter one. Contraction escapes the characters it needs as marks, swaps
 * enumeration names for tokens and member names for keys, then folds line ends and tabs;
 * UnContraction undoes all but the escapes, which are ordinary JSON. Both work from rule tables
 * built once and shared. A loaded stage passes parsing, the optional secured-stage hook and the
 * stage rules in that order, and parsed records are kept with their text for later loads.
 */
#include "storage/DataManager.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/ParsedTexts.h"
#include "platform/core/Settings.h"

using engine::Log;

namespace {

// A hole's layer entry (Default_Empty, defence -1, value 0, no addData) as it stands in a
// contracted stage file just before the last writer step, which shortens it to "!".
constexpr std::string_view kDefaultEmptyEntry = "*6{*7\"p\": \"39P\",*7\"d\": -1,*7\"v\": 0*6}";
constexpr std::string_view kDefaultEmptyMark = "\"!\"";

enum class KeyForm {
    Quoted,   // "name" -> "key"
    Bare,     // true -> "t"
    Escaped,  // \"name\" (inside addData) -> "key"
};

struct KeyRow {
    std::string_view name;
    std::string_view key;
    KeyForm form;
};

// Each key must differ from the others: on the way back the first rule of a word wins, so a
// repeated key would give the wrong name. The keys begin with a letter, unlike tokens such as 39P,
// so the two cannot collide. After a key is changed, files written with the old one are no longer
// restored.
constexpr KeyRow kKeyTable[] = {
    {"listinfo", "i", KeyForm::Quoted},
    {"paneltype", "p", KeyForm::Quoted},
    {"defence", "d", KeyForm::Quoted},
    {"value", "v", KeyForm::Quoted},
    {"scoreStar1", "ss1", KeyForm::Quoted},
    {"scoreStar2", "ss2", KeyForm::Quoted},
    {"scoreStar3", "ss3", KeyForm::Quoted},
    {"limit_Move", "lm", KeyForm::Quoted},
    {"missionType", "mt", KeyForm::Quoted},
    {"isOrderNMission", "isonm", KeyForm::Quoted},
    {"isOrderSMission", "isosm", KeyForm::Quoted},
    {"isWaferMission", "iswm", KeyForm::Quoted},
    {"isFoodMission", "isfm", KeyForm::Quoted},
    {"isBearMission", "isbm", KeyForm::Quoted},
    {"isIceCreamMission", "isic", KeyForm::Quoted},
    {"isJamMission", "isjm", KeyForm::Quoted},
    {"isPVPJamMission", "ispj", KeyForm::Quoted},
    {"isPVPMission", "ispm", KeyForm::Quoted},
    {"missionInfo", "mi", KeyForm::Quoted},
    {"food_MaxExist", "fm", KeyForm::Quoted},
    {"food_Interval", "fi", KeyForm::Quoted},
    {"food_SpawnCnt", "fs", KeyForm::Quoted},
    {"Spiral_MinExist", "smi", KeyForm::Quoted},
    {"Spiral_MaxExist", "sma", KeyForm::Quoted},
    {"Spiral_Interval", "si", KeyForm::Quoted},
    {"Spiral_SpawnCnt", "ss", KeyForm::Quoted},
    {"Donut_MinExist", "dmi", KeyForm::Quoted},
    {"Donut_MaxExist", "dma", KeyForm::Quoted},
    {"Donut_Interval", "di", KeyForm::Quoted},
    {"Donut_SpawnCnt", "ds", KeyForm::Quoted},
    {"TimeBomb_MinExist", "tmi", KeyForm::Quoted},
    {"TimeBomb_MaxExist", "tma", KeyForm::Quoted},
    {"TimeBomb_Interval", "ti", KeyForm::Quoted},
    {"TimeBomb_SpawnCnt", "ts", KeyForm::Quoted},
    {"TimeBomb_FirstCount", "tf", KeyForm::Quoted},
    {"Bear_MaxExist", "bm", KeyForm::Quoted},
    {"Bear_Interval", "bi", KeyForm::Quoted},
    {"IceCream_Interval", "ici", KeyForm::Quoted},
    {"IceCreamCreator_Interval", "icci", KeyForm::Quoted},
    {"Mystery_SettingType", "ms", KeyForm::Quoted},
    {"Mystery_MinExist", "mmi", KeyForm::Quoted},
    {"Mystery_MaxExist", "mma", KeyForm::Quoted},
    {"Mystery_Interval", "miv", KeyForm::Quoted},
    {"Mystery_SpawnCnt", "msc", KeyForm::Quoted},
    {"Chameleon_MinExist", "cmi", KeyForm::Quoted},
    {"Chameleon_MaxExist", "cma", KeyForm::Quoted},
    {"Chameleon_Interval", "ci", KeyForm::Quoted},
    {"Chameleon_SpawnCnt", "cs", KeyForm::Quoted},
    {"Key_MinExist", "kmi", KeyForm::Quoted},
    {"Key_MaxExist", "kma", KeyForm::Quoted},
    {"Key_Interval", "ki", KeyForm::Quoted},
    {"Key_SpawnCnt", "ks", KeyForm::Quoted},
    {"S_Tree_SettingType", "sts", KeyForm::Quoted},
    {"GlimmetTreeItem", "gt", KeyForm::Quoted},
    {"GlimmetTreeItemColor", "gtc", KeyForm::Quoted},
    {"true", "t", KeyForm::Bare},
    {"false", "f", KeyForm::Bare},
    {"defaultSpawnLine", "dfs", KeyForm::Quoted},
    {"foodSpawnLine", "fsl", KeyForm::Quoted},
    {"SpiralSpawnLine", "ssl", KeyForm::Quoted},
    {"DonutSpawnLine", "dsl", KeyForm::Quoted},
    {"TimeBombSpawnLine", "tbs;", KeyForm::Quoted},  // the semicolon belongs to the key
    {"MysterySpawnLine", "msl", KeyForm::Quoted},
    {"ChameleonSpawnLine", "csl", KeyForm::Quoted},
    {"KeySpawnLine", "ksl", KeyForm::Quoted},
    {"defaultSpawnLineY", "dfsY", KeyForm::Quoted},
    {"foodSpawnLineY", "fslY", KeyForm::Quoted},
    {"SpiralSpawnLineY", "sslY", KeyForm::Quoted},
    {"DonutSpawnLineY", "dslY", KeyForm::Quoted},
    {"TimeBombSpawnLineY", "tbsY", KeyForm::Quoted},
    {"MysterySpawnLineY", "mslY", KeyForm::Quoted},
    {"ChameleonSpawnLineY", "cslY", KeyForm::Quoted},
    {"KeySpawnLineY", "kslY", KeyForm::Quoted},
    {"appearColor", "ac", KeyForm::Quoted},
    {"isUseGravity", "isug", KeyForm::Quoted},
    {"panels", "ps", KeyForm::Quoted},
    {"addData", "ad", KeyForm::Quoted},
    {"WaropIndex", "wi", KeyForm::Escaped},
    {"Type", "T", KeyForm::Escaped},
    {"Mid", "M", KeyForm::Escaped},
    {"Dir_In", "DI", KeyForm::Escaped},
    {"Dir_Out", "DO", KeyForm::Escaped},
    {"Bottom", "BO", KeyForm::Escaped},
    {"aropIndex", "AI", KeyForm::Escaped},
};
static_assert(std::size(kKeyTable) == 84);

// One step of the contraction: rules applied in order, each replacing every occurrence of
// its search text, left to right.
//
// When every search text is a quoted word ("listinfo", "9I"), the step is done in one scan:
// a word can only match between two neighbouring quotes, so each pair of neighbouring
// quotes is looked up once. That gives the same text as the rules one after the other
// unless two matches share a quote ("0I"1I", only possible inside Base64 text that held
// true/false); then the rules are applied one after the other.
struct Rule {
    std::string search;
    std::string replacement;
};

class ReplaceStep {
public:
    // One search text that is not a quoted word switches the whole step to rule-by-rule
    // replacement; the word index is then left unused.
    explicit ReplaceStep(std::vector<Rule> rules) : m_Rules(std::move(rules)) {
        m_Quoted = true;
        for (std::size_t i = 0; i < m_Rules.size(); ++i) {
            const std::string& search = m_Rules[i].search;
            // Exactly two quotes are wanted, as first and last character: "paneltype" passes,
            // while true and \"Type\" do not.
            const bool quotedWord = search.size() >= 2 && search.front() == '"' && search.back() == '"' &&
                                    search.find('"', 1) == search.size() - 1;
            if (!quotedWord) {
                m_Quoted = false;
                continue;
            }
            const std::string_view word = std::string_view(search).substr(1, search.size() - 2);
            m_ByWord.emplace(word, i);  // the first rule of a word wins, as in order
            m_LongestWord = std::max(m_LongestWord, word.size());
        }
    }

    // The word index points into m_Rules: moving keeps it valid, copying would not.
    ReplaceStep(const ReplaceStep&) = delete;
    ReplaceStep& operator=(const ReplaceStep&) = delete;
    // A moved vector hands over its whole block, so even a short text stored inside its string
    // object stays at the same address.
    ReplaceStep(ReplaceStep&&) = default;
    ReplaceStep& operator=(ReplaceStep&&) = default;

    void Apply(std::string& text) const {
        if (!m_Quoted || !ApplyInOneScan(text)) {
            for (const auto& rule : m_Rules) DataManager::ReplaceAll(text, rule.search, rule.replacement);
        }
    }

private:
    // False (text untouched) when two matches share a quote.
    bool ApplyInOneScan(std::string& text) const {
        // Matches are only collected during the scan and written out after it, which is what
        // leaves the text untouched on an early return.
        std::vector<std::pair<std::size_t, const Rule*>> matches;
        const std::string_view view(text);
        bool previousMatched = false;
        for (std::size_t open = view.find('"'); open != std::string_view::npos;) {
            const std::size_t close = view.find('"', open + 1);
            if (close == std::string_view::npos) break;
            bool matched = false;
            // A stretch longer than the longest word cannot match, so long strings are passed over
            // without being copied or hashed.
            if (close - open - 1 <= m_LongestWord) {
                auto it = m_ByWord.find(view.substr(open + 1, close - open - 1));
                if (it != m_ByWord.end()) {
                    // In "0I"1I" the middle quote belongs to both matches. The output below is put
                    // together from pieces that must not overlap, whereas rules applied in order
                    // see what the earlier replacement left at that quote.
                    if (previousMatched) return false;
                    matches.emplace_back(open, &m_Rules[it->second]);
                    matched = true;
                }
            }
            previousMatched = matched;
            // The closing quote is tried as the next opening one, because the scan does not track
            // which quotes start a string. In "p": "39P" it looks up p, then the colon and space,
            // then 39P.
            open = close;
        }
        if (matches.empty()) return true;
        std::string out;
        out.reserve(text.size() + text.size() / 2);
        std::size_t last = 0;
        for (const auto& [at, rule] : matches) {
            out.append(view.substr(last, at - last));
            out.append(rule->replacement);
            last = at + rule->search.size();
        }
        out.append(view.substr(last));
        text = std::move(out);
        return true;
    }

    std::vector<Rule> m_Rules;
    std::unordered_map<std::string_view, std::size_t> m_ByWord;
    std::size_t m_LongestWord = 0;
    bool m_Quoted = true;
};

// The lettered enumerations in the order of their tokens.
template <class Fn>
void ForEachLetteredEnum(Fn&& fn) {
    // The letters differ from table to table, so a token such as 0I or 39P stands for one
    // enumeration only. Changing a letter changes the file format.
    fn(DataManager::TokenTable<ItemType>("I", false));
    fn(DataManager::TokenTable<PanelType>("P", false));
    fn(DataManager::TokenTable<ColorType>("C", false));
    fn(DataManager::TokenTable<MysterySettingType>("M", false));
    fn(DataManager::TokenTable<MysteryItemType>("T", false));
    fn(DataManager::TokenTable<ConveyerBeltDir>("B", true));
    fn(DataManager::TokenTable<ConveyerBeltType>("E", true));
    fn(DataManager::TokenTable<MissionKind>("A", false));
    fn(DataManager::TokenTable<MissionType>("D", false));
    fn(DataManager::TokenTable<SQR_DIR>("S", false));
}

// Builds the text the writer looks for. An escaped name keeps its backslashes, so \"Type\" inside
// addData becomes "T", and the reader puts the backslashes back.
std::string KeySearchForm(const KeyRow& row) {
    switch (row.form) {
        case KeyForm::Quoted: return DataManager::Enclose("\"", row.name);
        case KeyForm::Escaped: return DataManager::Enclose("\\\"", row.name);
        // A bare word is also found inside longer text: abtruecd becomes ab"t"cd, and the reader's
        // rule for "t" restores it.
        case KeyForm::Bare: break;
    }
    return std::string(row.name);
}

// The writer's steps split where the search form changes (quoted, escaped, bare), so each
// quoted run can be done in one scan; the reader's searches are all quoted tokens and keys.
struct ContractionSteps {
    std::vector<ReplaceStep> enumToInt;
    std::vector<ReplaceStep> stringToKey;
    std::vector<ReplaceStep> intToEnum;
    std::vector<ReplaceStep> keyToString;

    // Fills the writer's and the reader's rules from the same rows, so each short form has its way
    // back to the long one.
    ContractionSteps() {
        std::vector<Rule> run;
        bool runQuoted = true;
        auto push = [&](std::vector<ReplaceStep>& steps, Rule rule, bool quoted) {
            // A run is closed when the quoting changes, and the rule that changed it starts the
            // next, so the table's order holds across steps. The keys come to four steps: quoted,
            // bare, quoted, escaped.
            if (!run.empty() && quoted != runQuoted) steps.emplace_back(std::exchange(run, {}));
            runQuoted = quoted;
            run.push_back(std::move(rule));
        };
        auto finish = [&](std::vector<ReplaceStep>& steps) {
            if (!run.empty()) steps.emplace_back(std::exchange(run, {}));
        };

        std::vector<Rule> tokensBack;
        ForEachLetteredEnum([&](const std::vector<std::pair<std::string, std::string>>& table) {
            for (const auto& [name, token] : table) {
                push(enumToInt, {name, token}, name.front() == '"');
                tokensBack.push_back({token, name});
            }
        });
        finish(enumToInt);
        intToEnum.emplace_back(std::move(tokensBack));

        std::vector<Rule> keysBack;
        for (const auto& row : kKeyTable) {
            const std::string longForm = KeySearchForm(row);
            const std::string shortForm = DataManager::Enclose("\"", row.key);
            push(stringToKey, {longForm, shortForm}, row.form == KeyForm::Quoted);
            keysBack.push_back({shortForm, longForm});
        }
        finish(stringToKey);
        // The short forms are all quoted words, so the way back fits in one step, even where the
        // restored name is escaped or bare.
        keyToString.emplace_back(std::move(keysBack));
    }
};

const ContractionSteps& Steps() {
    static const ContractionSteps steps;
    return steps;
}

std::string ApplySteps(const std::vector<ReplaceStep>& steps, std::string data) {
    for (const auto& step : steps) step.Apply(data);
    return data;
}

// Tab runs from the longest: a mark is ">" and at most one digit.
constexpr std::string_view kTabRuns[][2] = {
    {"\t\t\t\t\t\t\t", ">7"}, {"\t\t\t\t\t\t", ">6"}, {"\t\t\t\t\t", ">5"}, {"\t\t\t\t", ">4"},
    {"\t\t\t", ">3"},         {"\t\t", ">2"},         {"\t", ">"},
};

std::string CheckTable(const std::vector<std::vector<std::int32_t>>& rows, std::size_t rowCount,
                       std::size_t columnCount) {
    if (rows.size() != rowCount) {
        return "List_Prob has " + std::to_string(rows.size()) + " rows, expected " + std::to_string(rowCount);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != columnCount) {
            return "List_Prob[" + std::to_string(r) + "] has " + std::to_string(rows[r].size()) +
                   " weights, expected " + std::to_string(columnCount);
        }
        // Summed in 64 bits so that the sum itself does not overflow: two weights of 2,000,000,000
        // give 4,000,000,000, which is above 2,147,483,647 and is turned down.
        std::int64_t sum = 0;
        for (std::int32_t w : rows[r]) {
            if (w < 0) return "List_Prob[" + std::to_string(r) + "] has a negative weight";
            sum += w;
        }
        if (sum > std::numeric_limits<std::int32_t>::max()) {
            return "List_Prob[" + std::to_string(r) + "] weights add up beyond the integer range";
        }
    }
    return {};
}

// Reads a probability table file; a missing or malformed one gives the fallback (zeros).
// A sound table is kept with its text, so the same text is not parsed again next game.
template <class Table>
std::optional<Table> LoadTable(const std::string& path, std::string& error) {
    static engine::ParsedTexts<Table> parsed;
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        error = "no file " + path;
        return std::nullopt;
    }
    if (auto kept = parsed.Find(path, *text)) return kept;
    auto table = engine::json::Parse<Table>(*text, &error);
    if (!table) return std::nullopt;
    error = CheckTable(table->List_Prob, Table::RowCount, Table::ColumnCount);
    if (!error.empty()) return std::nullopt;
    // Reached only after CheckTable has passed, so a faulty table is parsed and reported again on
    // each load.
    parsed.Keep(path, std::move(*text), *table);
    return table;
}

}  // namespace

// Builds the result in one pass, copying the stretch before each match and then the replacement.
// The search resumes behind the match in the old text, so replaced text is not searched again:
// replacing aa by a turns aaaa into aa, not a.
void DataManager::ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty search text would match at the same place again and again, and the loop below would
    // not end.
    if (from.empty()) return;
    std::size_t pos = text.find(from);
    if (pos == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    std::size_t last = 0;
    while (pos != std::string::npos) {
        out.append(text, last, pos - last);
        out.append(to);
        last = pos + from.size();
        pos = text.find(from, last);
    }
    out.append(text, last, std::string::npos);
    text = std::move(out);
}

// ---- Stage contraction -------------------------------------------------------------------

std::string DataManager::EscapeReserved(std::string data) {
    static constexpr std::string_view kReserved = "><^*!";
    if (data.find_first_of(kReserved) == std::string::npos) return data;
    std::string out;
    out.reserve(data.size() + 16);
    for (char c : data) {
        if (kReserved.find(c) == std::string_view::npos) {
            out += c;
            continue;
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        const auto code = static_cast<unsigned char>(c);
        out += "\\u00";
        out += kHex[code >> 4];
        out += kHex[code & 0xF];
    }
    return out;
}

std::string DataManager::EnumToInt(std::string data) { return ApplySteps(Steps().enumToInt, std::move(data)); }

std::string DataManager::IntToEnum(std::string data) { return ApplySteps(Steps().intToEnum, std::move(data)); }

std::string DataManager::StringToKey(std::string data) { return ApplySteps(Steps().stringToKey, std::move(data)); }

std::string DataManager::KeyToString(std::string data) { return ApplySteps(Steps().keyToString, std::move(data)); }

// The order matters. Escaping comes first, before the later steps write marks of their own. Tabs
// and line ends are folded before ^<> can be joined into a star. The empty entry comes last,
// because kDefaultEmptyEntry is spelled with the tokens, keys and stars the earlier steps produce.
std::string DataManager::Contraction(std::string data) {
    data = EscapeReserved(std::move(data));
    data = EnumToInt(std::move(data));
    data = StringToKey(std::move(data));
    // The longest run goes first: eight tabs become >7 and then >. Starting with the single tab
    // would leave no longer runs to shorten.
    for (const auto& run : kTabRuns) ReplaceAll(data, run[0], run[1]);
    ReplaceAll(data, "\r", "^");
    ReplaceAll(data, "\n", "<");
    // A line end with six tabs has become ^<>6 by now and ends up as *6; one without a tab stays
    // ^<.
    ReplaceAll(data, "^<>", "*");
    ReplaceAll(data, kDefaultEmptyEntry, kDefaultEmptyMark);
    return data;
}

namespace {

// The reader's last steps in one pass: "*" to "^<>", then the tab marks (">7" to ">2", then
// a lone ">") to tabs, then "^" to "\r" and "<" to "\n". Taken one after the other, each of
// those steps sees every mark of its kind left to right, a mark is one character (a ">" with
// the digit after it), and only the star's "^<>" makes marks for the steps after it, so one
// scan that turns a star into "\r\n" and its ">" gives the same text.
std::string ExpandMarks(const std::string& data) {
    std::string out;
    out.reserve(data.size() + data.size() / 2);
    const std::size_t size = data.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '^') {
            out += '\r';
        } else if (c == '<') {
            out += '\n';
        } else if (c == '*' || c == '>') {
            // A star carries a tab mark of its own, so it shares the digit test with >: *6 gives a
            // line end and six tabs, a star before { a line end and one tab.
            if (c == '*') out += "\r\n";
            const char next = i + 1 < size ? data[i + 1] : '\0';
            // Only 2 to 7 count as run lengths, as the writer makes no others; a 1 or an 8 after
            // the mark is ordinary text.
            if (next >= '2' && next <= '7') {
                out.append(static_cast<std::size_t>(next - '0'), '\t');
                ++i;
            } else {
                out += '\t';
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string DataManager::UnContraction(std::string data) {
    // Goes first: the entry it puts back holds the token 39P, short keys and star marks, which the
    // three steps after it expand.
    ReplaceAll(data, kDefaultEmptyMark, kDefaultEmptyEntry);
    data = IntToEnum(std::move(data));
    data = KeyToString(std::move(data));
    return ExpandMarks(data);
}

// ---- Stage files ---------------------------------------------------------------------------

std::optional<Stage> DataManager::ParsedStage(const std::string& number, const std::string& path, std::string text) {
    // Shared by all calls. The look-up takes the text as well as the path, so an edited stage file
    // is parsed afresh.
    static engine::ParsedTexts<Stage> parsed;
    if (auto kept = parsed.Find(path, text)) return kept;
    std::string error;
    std::optional<Stage> record = FromText<Stage>(text, &error);
    if (!record) {
        Log::Error("LoadStage: stage " + number + " cannot be read (" + path + "): " + error);
        return std::nullopt;
    }
    // What is kept is the record as parsed, before the secured-stage hook and the stage rules;
    // LoadStage runs both again on each load.
    parsed.Keep(path, std::move(text), *record);
    return record;
}

// Gives a record only when every step of loading succeeds; each failure is logged with the stage
// number, and the caller gets nothing.
std::optional<Stage> DataManager::LoadStage(int stage, int /*set: the packaged stages have one set*/) {
    const std::string number = std::to_string(stage);
    const std::string path = (StageReadFolder() / (number + ".txt")).string();
    // A stage file unchanged since it was last read is not read again (a sweep plays each
    // stage many times); one that cannot be read goes the file manager's way, which says why.
    auto text = engine::Resources::LoadFileText(JFileMgr::Resolve(path).string());
    if (!text) text = JFileMgr::File_Read_String(path);
    if (!text) {
        Log::Error("LoadStage: stage " + number + " has no stage file (" + path + "); it cannot be played");
        return std::nullopt;
    }
    std::optional<Stage> record = ParsedStage(number, path, std::move(*text));
    if (!record) return std::nullopt;
    // Secured-stage seam: a secured file is put back into cell order here.
    if (SecuredStageLoad && !SecuredStageLoad(stage, *record)) {
        Log::Error("LoadStage: stage " + number + " is refused by the secured-stage check; it cannot be played");
        return std::nullopt;
    }
    // Checked after the secured-stage hook, which may have moved cells in place, so the rules
    // judge the record that will be played.
    if (const auto fault = StageCheck::Check(*record); !fault.Ok()) {
        Log::Error("LoadStage: stage " + number + " is refused by the stage rule \"" + fault.rule + "\": " + fault.detail +
                   "; it cannot be played");
        return std::nullopt;
    }
    return record;
}

namespace {

// Reading and writing have separate settings, but with neither set both use Data/Stage under the
// resource root.
std::filesystem::path FolderSetting(const std::string& key) {
    const std::string configured = engine::Settings::Get(key);
    if (!configured.empty()) return std::filesystem::path(configured);
    return engine::Resources::Root() / "Data" / "Stage";
}

}  // namespace

std::filesystem::path DataManager::StageReadFolder() { return FolderSetting("storage.stage_read_folder"); }

std::filesystem::path DataManager::StageWriteFolder() { return FolderSetting("storage.stage_write_folder"); }

std::string DataManager::SetFolder(int set) {
    std::string folder = StageWriteFolder().generic_string();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    // Set 0 lies in the folder itself; set 1 gives 'A' + 1, so its stage 12 is B/12.txt below the
    // folder.
    if (set != 0) folder.append(1, static_cast<char>('A' + set)).append("/");
    return folder;
}

std::string DataManager::StageFilePath(int stage, int set) { return SetFolder(set) + std::to_string(stage) + ".txt"; }

std::string DataManager::SecuredStageFilePath(int stage) { return Path_StageSecurity + std::to_string(stage) + ".txt"; }

// An ordinary save goes to the set's folder. A secured one goes to Path_StageSecurity, where set
// plays no part, and writes nothing unless the hook is installed and succeeds.
bool DataManager::SaveStage(int stage, const Stage& csd, int set, bool _isSec) {
    if (!_isSec) return SaveToFile(StageFilePath(stage, set), csd);
    if (!SecureStage) {
        Log::Error("SaveStage: stage " + std::to_string(stage) +
                   " cannot be secured (no secured-stage layer installed); nothing written");
        return false;
    }
    // The hook changes the record it is given, so it gets a copy and the caller's stage stays as
    // it was.
    Stage secured = csd;
    if (!SecureStage(stage, secured)) {
        Log::Error("SaveStage: stage " + std::to_string(stage) + " could not be secured; nothing written");
        return false;
    }
    if (!JFileMgr::Directory_Exist(Path_StageSecurity) && !JFileMgr::Directory_Create(Path_StageSecurity)) {
        return false;
    }
    return SaveToFile(SecuredStageFilePath(stage), secured);
}

// Resets five key members on a copy before saving, so the file goes out without their values while
// csd keeps them.
bool DataManager::SaveStageNotSec(int stage, const Stage& csd, int set) {
    Stage plain = csd;
    plain._SRKey = -1;
    plain._SecurityKey.clear();
    plain._ORIKey.clear();
    plain._ORCKey.clear();
    plain._ORPKey.clear();
    return SaveToFile(StageFilePath(stage, set), plain);
}

bool DataManager::WriteFile(const std::string& path, const std::string& text) {
    const auto folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder and skips this step; otherwise a missing folder is
    // made first, and if that fails no file is attempted.
    if (!folder.empty() && !JFileMgr::Directory_Exist(folder.string()) && !JFileMgr::Directory_Create(folder.string())) {
        return false;
    }
    return JFileMgr::File_Create_String(path, text);
}

// ---- World, mystery and tree files ------------------------------------------------------------

WorldData DataManager::LoadWorld(int /*set*/) {
    const std::string path = "Data/Stage/World/WorldData";
    static engine::ParsedTexts<WorldData> parsed;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (text) {
        if (auto kept = parsed.Find(path, *text)) return std::move(*kept);
    }
    // The text is moved into FromTextOf, so a copy is held back for Keep, which needs the text
    // exactly as it was read.
    const std::optional<std::string> read = text;
    auto world = FromTextOf<WorldData>(std::move(text), path);
    if (!world) {
        Log::Error("LoadWorld: no world data; the world has no stages");
        // The caller gets a record in either case: without readable data it is an empty world,
        // which is not kept, so the next call tries again.
        return WorldData{};
    }
    parsed.Keep(path, *read, *world);
    return std::move(*world);
}

MysteryData DataManager::LoadMysteryData(int /*set*/) {
    std::string error;
    auto table = LoadTable<MysteryData>("Data/Stage/Item/MysteryData", error);
    if (!table) {
        Log::Error("LoadMysteryData: " + error + "; every mystery row is empty");
        table.emplace();
    }
    // Keep runs inside LoadTable, before this call, so the stored table has not been through
    // InitTotal; it is therefore called on each load, for the empty table too.
    table->InitTotal();
    return std::move(*table);
}

S_TreeData DataManager::LoadSTreeData(int /*set*/) {
    std::string error;
    auto table = LoadTable<S_TreeData>("Data/Stage/Item/S_TreeData", error);
    if (!table) {
        // The Korean text says that the file S_TreeData.txt does not exist; the line after it
        // gives the reason from LoadTable.
        Log::Error("S_TreeData.txt 파일이 존재하지 않습니다.");
        Log::Error("LoadSTreeData: " + error + "; every tree row is empty");
        table.emplace();
    }
    table->InitTotal();
    return std::move(*table);
}

bool DataManager::SaveGame(const WorldData& cgd, int set) {
    return SaveToFile(SetFolder(set) + "World/WorldData.txt", cgd);
}

bool DataManager::SaveMysteryData(const MysteryData& info, int set) {
    return SaveToFile(SetFolder(set) + "Item/MysteryData.txt", info);
}

bool DataManager::SaveSTreeData(const S_TreeData& info, int set) {
    return SaveToFile(SetFolder(set) + "Item/S_TreeData.txt", info);
}

// Reads the whole world, sets one entry and writes the whole world back. The entry is added if
// absent and replaced otherwise, under the stage number as decimal text, such as "12".
bool DataManager::SaveGame_Mission(int stage, MissionType type) {
    WorldData world = LoadWorld(0);
    world.m_DicMissionType[std::to_string(stage)] = type;
    return SaveGame(world, 0);
}
