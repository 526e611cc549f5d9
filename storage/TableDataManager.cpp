/*
 * Loads the game's tables from text resources into the manager's row lists and answers lookups of
 * localized text and weighted rows. Each Load_ method hands its resource, target list and error
 * text to LoadTable, which clears the list, fills it row by row and logs any failure. The lookups
 * read those lists as they stand, so the matching load has to run first. The current language is
 * shared state: LocalTextSetting chooses it, saves it and tells the UI labels, and GetLocalizeText
 * reads it.
 */
#include "storage/TableDataManager.h"

#include <array>
#include <cctype>
#include <functional>
#include <limits>
#include <utility>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/ParsedTexts.h"
#include "platform/core/Resources.h"
#include "platform/core/Singleton.h"
#include "platform/ui/UILocalization.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableRowReader.h"

namespace {

using Language = TableDataManager::Language;

// The error line a loader writes; `line` is the 0-based line that ended the table, `reason`
// what was wrong with it.
using ErrorText = std::function<std::string(std::size_t line, const std::string& reason)>;

// For loaders whose error line is the same whatever went wrong; the line and reason still reach
// the log through LoadTable's warning.
ErrorText Fixed(std::string text) {
    return [text = std::move(text)](std::size_t, const std::string&) { return text; };
}

// Reads one table into rows (emptied first). Returns false, after logging, when a line or
// the resource itself failed.
template <class Row, class Fill>
bool LoadTable(const std::string& resource, std::vector<Row>& rows, const ErrorText& errorText, Fill fill,
               bool keep = false) {
    rows.clear();
    TableReadResult result;
    if (auto text = engine::Resources::LoadText(resource)) {
        // A table whose rows come from its text alone is read once per text in a process
        // (every game of a sweep loads the tables again).
        static engine::ParsedTexts<std::pair<std::vector<Row>, TableReadResult>> parsed;
        // keep is for fills that depend on the text alone: on a hit the fill is not called, so a
        // fill with side effects would lose them.
        if (auto kept = keep ? parsed.Find(resource, *text) : std::nullopt) {
            rows = std::move(kept->first);
            result = std::move(kept->second);
        } else {
            result = ReadTable(*text, rows, fill);
            // Failed reads are kept too, so a later load of the same text logs the same error
            // again. The text is moved only here, after ReadTable has finished with it.
            if (keep) parsed.Keep(resource, std::move(*text), {rows, result});
        }
    } else {
        result.ok = false;
        result.reason = "the resource is missing";
    }
    if (result.ok) return true;
    engine::Log::Error(errorText(result.failedLine, result.reason));
    engine::Log::Warning(resource + " line " + std::to_string(result.failedLine) + ": " + result.reason +
                         "; the table keeps its first " + std::to_string(result.rows) + " rows");
    return false;
}

template <class Row>
bool LoadTable(const std::string& resource, std::vector<Row>& rows, const ErrorText& errorText) {
    return LoadTable(
        resource, rows, errorText, [](TableRowReader& r, Row& row) { return ReadRow(r, row); }, true);
}

// The position of a code is its Language value, so this order must match the enum: "ja" at index 2
// becomes the Language whose value is 2.
constexpr std::array<const char*, 12> kGameCodes = {"ko", "en", "ja", "zh_TW", "zh_CN", "de",
                                                     "fr", "ru", "sp",    "ar",    "hi", "pl"};

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower needs a value in the unsigned char range; a plain char may be negative for bytes
    // above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

TableDataManager* TableDataManager::Instance() { return engine::SingletonSlot<TableDataManager>::FindOrCreate(); }

void TableDataManager::Awake() { engine::SingletonSlot<TableDataManager>::Set(this); }

void TableDataManager::OnDestroy() { engine::SingletonSlot<TableDataManager>::Clear(this); }

void TableDataManager::ResetStatics() {
    engine::SingletonSlot<TableDataManager>::Set(nullptr);
    // The weight total is static and would outlive the manager, so it is reset along with the
    // slot.
    ADPresentData::total_prob = 0;
}

void TableDataManager::Load_LocalizingTable() {
    LoadTable("Table/Text", m_LocalizingData, [](std::size_t line, const std::string&) {
        return "Error :" + std::to_string(line) + "  Load_LocalizingTable";
    });
    // Shown labels with a text id take the texts just read.
    engine::UILocalization::LanguageChanged();
}

void TableDataManager::Load_GateWay() { LoadTable("Table/1_gateway", m_GateWay, Fixed("Load_GateWay")); }
void TableDataManager::Load_GoldBox() { LoadTable("Table/2_goldbox", m_GoldBoxStage, Fixed("Load_GoldBox")); }
void TableDataManager::Load_DailyReward() {
    LoadTable("Table/4_daily_reward", m_DailyReward, Fixed("Load_DailyReward"));
}
void TableDataManager::Load_Shop() { LoadTable("Table/5_store", m_ShopList, Fixed("Load_Shop")); }
void TableDataManager::Load_FoodTruck() { LoadTable("Table/6_foodcar", m_Foodtruck, Fixed("Load_DailyReward")); }
void TableDataManager::Load_MissionGold() {
    LoadTable("Table/7_mission", m_missiongold, Fixed("Load_DailyReward"));
}
void TableDataManager::Load_BuyGold() { LoadTable("Table/8_buyprice", m_buyprice, Fixed("Load_BuyGold error")); }
void TableDataManager::Load_Achivement() {
    LoadTable("Table/9_gpgs", m_achivement, Fixed("Load_Achivement error"));
}
void TableDataManager::Load_Cp() { LoadTable("Table/10_cp", m_cp, Fixed("Load_cp error")); }
void TableDataManager::Load_FreeCoinReward() {
    LoadTable("Table/11_freecoin", m_FreeRewardlist, Fixed("Load_cp error"));
}
void TableDataManager::Load_PackageItem() {
    LoadTable("Table/12_specialitem", m_packageitem, Fixed("Load_cp error"));
}
void TableDataManager::Load_FreeBoxReward() { LoadTable("Table/13_freeBox", m_FreeBoxlist, Fixed("Load_cp error")); }
void TableDataManager::Load_StartReward() {
    LoadTable("Table/15_starreward", m_StarRewardlist, Fixed("Load_starReward error"));
}

void TableDataManager::Load_ADPresent() {
    std::int64_t sum = 0;
    // Leaves keep off, since the fill builds sum as it goes; rows taken from the kept copy would
    // leave sum at 0 and total_prob with it.
    const bool ok = LoadTable(
        "Table/14_adbonus", m_ADPresents,
        [](std::size_t, const std::string& reason) { return "Load_Character error : " + reason; },
        [&sum](TableRowReader& r, ADPresentData& row) {
            if (!ReadRow(r, row)) return false;
            sum += row.prob;
            if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min()) {
                return r.Fail("the weights add up past the 32-bit range");
            }
            // Each row stores the running total, which GetADPresent searches: weights 10, 30 and
            // 60 give 10, 40 and 100, and total_prob becomes 100.
            row.prob_index = static_cast<std::int32_t>(sum);
            return true;
        });
    if (ok) ADPresentData::total_prob = static_cast<std::int32_t>(sum);
}

std::string TableDataManager::GetLocalizeText(int nIndex) const {
    for (const auto& row : m_LocalizingData) {
        if (row.index != nIndex) continue;
        const std::string* text = &row.eng;
        switch (currentLanguage) {
            case Language::KO: text = &row.kor; break;
            case Language::EN: text = &row.eng; break;
            case Language::JA: text = &row.ja; break;
            case Language::ZH_TW: text = &row.zh_TW; break;
            case Language::ZH_CN: text = &row.zh_CN; break;
            case Language::DE: text = &row.de; break;
            case Language::FR: text = &row.fr; break;
            case Language::RU: text = &row.ru; break;
            case Language::SP: text = &row.sp; break;
            case Language::AR: text = &row.ar; break;
            default: break;  // HI, PL and anything else: English
        }
        // A text left empty in the chosen language falls back to English, so an untranslated row
        // does not give a blank label where English exists.
        return text->empty() ? row.eng : *text;
    }
    engine::Log::Error(std::to_string(nIndex) + " : Localizing Data NULL");
    return "NULL Data";
}

std::optional<TableDataManager::Language> TableDataManager::LanguageFromGameCode(const std::string& code) {
    // The match is exact, case included: "zh_TW" is found, while "zh-tw" is not and is left to
    // LanguageFromDeviceCode.
    for (std::size_t i = 0; i < kGameCodes.size(); ++i) {
        if (code == kGameCodes[i]) return static_cast<Language>(i);
    }
    return std::nullopt;
}

std::optional<TableDataManager::Language> TableDataManager::LanguageFromDeviceCode(const std::string& code) {
    // Subtags of a tag such as "zh-Hant-TW" or "en_US", in lower case.
    std::vector<std::string> parts;
    std::string_view rest(code);
    while (true) {
        const auto sep = rest.find_first_of("-_");
        // When no separator is left, sep is npos and substr takes the whole rest. Empty parts are
        // dropped, so "en__US" gives "en" and "us".
        if (auto part = rest.substr(0, sep); !part.empty()) parts.push_back(Lower(part));
        if (sep == std::string_view::npos) break;
        rest.remove_prefix(sep + 1);
    }
    if (parts.empty()) return std::nullopt;
    const std::string& lang = parts[0];
    if (lang == "zh") {
        bool traditional = false;
        // A script subtag decides at once, whatever region goes with it; a region is used only if
        // no script is found. "zh-Hans-HK" gives ZH_CN, "zh-HK" gives ZH_TW and plain "zh" gives
        // ZH_CN.
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (parts[i] == "hant") return Language::ZH_TW;
            if (parts[i] == "hans") return Language::ZH_CN;
            if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") traditional = true;
        }
        return traditional ? Language::ZH_TW : Language::ZH_CN;
    }
    // The game writes Spanish as "sp", while device tags use the standard "es".
    if (lang == "es" || lang == "sp") return Language::SP;
    for (const char* game : {"ko", "en", "ja", "de", "fr", "ru", "ar", "hi", "pl"}) {
        if (lang == game) return LanguageFromGameCode(game);
    }
    return Language::EN;  // a language the game does not know
}

void TableDataManager::LocalTextSetting(const std::string& getlanguagetype) {
    // The game's own codes are tried first. Only text with no subtags, such as an empty string,
    // matches neither; then the current language stays, but is still saved and announced.
    if (auto language = LanguageFromGameCode(getlanguagetype)) {
        currentLanguage = *language;
    } else if (auto device = LanguageFromDeviceCode(getlanguagetype)) {
        currentLanguage = *device;
    }
    SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<std::int32_t>(currentLanguage));
    engine::UILocalization::LanguageChanged();
}

std::optional<ADPresentData> TableDataManager::GetADPresent(int prob_index) const {
    for (const auto& row : m_ADPresents) {
        // With no negative weights the totals never fall, so the first one above the index is the
        // pick: with totals 10, 40 and 100, indexes 0 to 9 give the first row, 10 to 39 the
        // second, 40 to 99 the third, and 100 finds none.
        if (row.prob_index > prob_index) return row;
    }
    engine::Log::Error("Index Not Hit");
    return std::nullopt;
}
