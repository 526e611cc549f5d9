#include "storage/GameData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/json/JsonReader.h"
#include "storage/CurrentSave.h"
#include "storage/DataManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/WorldData.h"

namespace {

// Stage numbers above this are special missions, which keep no per-stage record.
constexpr std::int32_t kLastRecordStage = 10000;
constexpr std::size_t kBoosterCount = 3;
constexpr std::int32_t kMaxStars = 3;

// One preference of the save. A booster count is addressed by its slot in MyItemCnt.
struct BoosterSlot {
    std::size_t index;
};
using SaveMember = std::variant<bool GameData::*, std::int32_t GameData::*, std::int64_t GameData::*,
                                std::string GameData::*, BoosterSlot>;
enum class SaveRule { Always, WhenNotEmpty, LoadOnly };
struct SaveKey {
    const char* key;
    SaveMember member;
    SaveRule rule = SaveRule::Always;
};

// Every key after "BestStartData", in load order; SaveData_PlayerPrefs stores them in the
// same order.
const SaveKey kSaveKeys[] = {
    {"MyGold", &GameData::MyGold},
    {"MyRewardStar", &GameData::MyRewardStar},
    {"MyStar", &GameData::MyStar},
    {"MyItem0", BoosterSlot{0}},
    {"MyItem1", BoosterSlot{1}},
    {"MyItem2", BoosterSlot{2}},
    {"CurrenPart", &GameData::CurrentPart},
    {"CurrentStage", &GameData::CurrentStage},
    {"nowmissionlevel", &GameData::NowMissionLevel},
    {"GamePalyFirst", &GameData::GamePlayFirst},
    {"Login", &GameData::LoginChk},
    {"DisplayName", &GameData::DisplayName, SaveRule::WhenNotEmpty},
    {"addfreechk", &GameData::AdsFreeChk},
    {"Addfreepopupcnt", &GameData::AdsFreeDisplayCnt},
    {"FreeRewardnowindex", &GameData::FreeRewardnowindex},
    {"raterecodechk", &GameData::RateRecodeChk},
    {"raterecodeIndex", &GameData::RateRecodeIndex},
    {"sharechk", &GameData::sharechk},
    {"beforesupersale", &GameData::BeforeSuperSale},
    {"AcvStageIndex", &GameData::AcvStageIndex},
    {"AcvStarIndex", &GameData::AcvStarIndex},
    {"AcvComboIndex", &GameData::AcvComboIndex},
    {"AcvScoreIndex", &GameData::AcvScoreIndex},
    {"GPGSmybestscore", &GameData::MyBestScore},
    {"GPGSmybestconsecutivevictories", &GameData::MyBestConsecutiveVictories},
    {"isPVPTutorialCompleted", &GameData::isPVPTutorialCompleted},
    {"isPVPCharacterUpdated", &GameData::isPVPCharacterUpdated},
    {"EquipCharacterIndex", &GameData::EquipCharacterIndex},
    {"WinCount", &GameData::WinCount},
    {"PVPPlayCount", &GameData::PVPPlayCount},
    {"PVPStemina", &GameData::PVPStemina},
    {"CharacterInventory", &GameData::CharacterInventory},
    {"isBGM", &GameData::Bg_Snd},
    {"isEffect", &GameData::Effect_Snd},
    {"notification", &GameData::Notification},
    {"Packageitem1buychk", &GameData::Packageitem1buychk},
    {"Packageitem2buychk", &GameData::Packageitem2buychk},
    {"Packageitem3buychk", &GameData::Packageitem3buychk},
    {"Packageitem4buychk", &GameData::Packageitem4buychk},
    {"Packageitem5buychk", &GameData::Packageitem5buychk},
    {"Packageitem6buychk", &GameData::Packageitem6buychk},
    {"Packageitem7buychk", &GameData::Packageitem7buychk},
    {"Packageitem8buychk", &GameData::Packageitem8buychk},
    {"HotTimeDay", &GameData::HotTimeDay},
    {"HotTimeHour1", &GameData::HotTimeHour1},
    {"HotTimeHour2", &GameData::HotTimeHour2},
    {"HotTimeHour3", &GameData::HotTimeHour3},
    {"ItemTutorial1", &GameData::ItemTutorial1},
    {"ItemTutorial2", &GameData::ItemTutorial2},
    {"ItemTutorial3", &GameData::ItemTutorial3},
    {"isUsedFacebookCoupon", &GameData::isUsedFacebookCoupon, SaveRule::LoadOnly},
};

// A freshly constructed save: the default of every field.
const GameData& Defaults() {
    static const GameData defaults;
    return defaults;
}

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Clang 14 does not deduce aggregate template arguments by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

void LoadKey(GameData& data, const SaveKey& entry) {
    using Prefs = SecurityPlayerPrefs;
    std::visit(Overloaded{
                   [&](bool GameData::*m) { data.*m = Prefs::GetBool(entry.key, Defaults().*m); },
                   [&](std::int32_t GameData::*m) { data.*m = Prefs::GetInt(entry.key, Defaults().*m); },
                   [&](std::int64_t GameData::*m) { data.*m = Prefs::GetLong(entry.key, Defaults().*m); },
                   [&](std::string GameData::*m) { data.*m = Prefs::GetString(entry.key, Defaults().*m); },
                   [&](BoosterSlot slot) { data.MyItemCnt[slot.index] = Prefs::GetInt(entry.key, 0); },
               },
               entry.member);
}

void StoreKey(const GameData& data, const SaveKey& entry) {
    using Prefs = SecurityPlayerPrefs;
    std::visit(Overloaded{
                   [&](bool GameData::*m) { Prefs::SetBool(entry.key, data.*m); },
                   [&](std::int32_t GameData::*m) { Prefs::SetInt(entry.key, data.*m); },
                   [&](std::int64_t GameData::*m) { Prefs::SetLong(entry.key, data.*m); },
                   [&](std::string GameData::*m) {
                       if (entry.rule != SaveRule::WhenNotEmpty || !(data.*m).empty()) Prefs::SetString(entry.key, data.*m);
                   },
                   [&](BoosterSlot slot) {
                       Prefs::SetInt(entry.key, slot.index < data.MyItemCnt.size() ? data.MyItemCnt[slot.index] : 0);
                   },
               },
               entry.member);
}

// The digit of one stage in the best-star string.
char StarDigit(std::int32_t stars) { return static_cast<char>('0' + std::clamp(stars, 0, kMaxStars)); }

// The stars of one character of a best-star string (anything but a digit counts as none).
std::int32_t DigitStars(char c) { return (c >= '0' && c <= '9') ? std::min<std::int32_t>(c - '0', kMaxStars) : 0; }

// A best-star string holds one digit 0-3 per stage. Anything else is damage: a higher digit
// becomes 3, any other character 0 (no stars), and one line tells where it came from.
void RepairStarString(std::string& text, std::string_view source) {
    int repaired = 0;
    for (char& c : text) {
        if (c >= '0' && c <= '0' + kMaxStars) continue;
        c = (c > '0' + kMaxStars && c <= '9') ? StarDigit(kMaxStars) : '0';
        ++repaired;
    }
    if (repaired > 0) {
        engine::Log::Warning(std::string(source) + ": best-star string had " + std::to_string(repaired) +
                             " character(s) other than 0-3; repaired");
    }
}

// Number of stages: the entry count of the world record the game manager read at start-up.
std::int32_t WorldStageCount() {
    const WorldData* world = CurrentSave::World();
    return world != nullptr ? static_cast<std::int32_t>(world->m_DicMissionType.size()) : 0;
}

// An integer member of an outside save that does not fit its 32-bit field is brought to the
// nearest value that does, so one oversized number does not cost the whole save.
void FitInt32(nlohmann::json& j, std::string_view name) {
    if (!j.is_number()) return;
    constexpr auto kLow = std::numeric_limits<std::int32_t>::min();
    constexpr auto kHigh = std::numeric_limits<std::int32_t>::max();
    std::int32_t fitted = 0;
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() <= static_cast<std::uint64_t>(kHigh)) return;
        fitted = kHigh;
    } else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (std::in_range<std::int32_t>(v)) return;
        fitted = v < 0 ? kLow : kHigh;
    } else {
        const double d = j.get<double>();
        if (std::isnan(d) || (d >= kLow && d <= kHigh)) return;  // a fraction is the reader's to refuse
        fitted = d < 0 ? kLow : kHigh;
    }
    engine::Log::Warning("Whole save: " + std::string(name) + " " + j.dump() + " is out of range; read as " +
                         std::to_string(fitted));
    j = fitted;
}

// One more on a total of the stage's record, which is stored at once.
std::int32_t AddToTotal(const GameData& data, std::int32_t stage, std::int32_t SSD::*total, std::string_view name) {
    SSD record = data.SSD_GetData(stage);
    record.*total = GameData::AddClamped(record.*total, 1, name);
    data.SSD_Save(stage, record);
    return record.*total;
}

void LogMissionStage(const char* operation) {
    engine::Log::Error(std::string(operation) + " : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!");
}

}  // namespace

GameData::GameData() : MyItemCnt(kBoosterCount, 0) {}

std::string GameData::ToSaveJson() const { return DataManager::Serialize(*this); }

std::optional<GameData> GameData::FromSaveJson(std::string_view text) {
    std::optional<GameData> data(std::in_place);
    if (const std::string fault = engine::JsonNestingFault(text); !fault.empty()) {
        engine::Log::Error("Whole save rejected: " + fault);
        return std::nullopt;
    }
    try {
        auto j = nlohmann::json::parse(text.begin(), text.end());
        if (j.is_object()) {
            engine::json::ForEachField<GameData>([&](const auto& field) {
                using Member = std::remove_cvref_t<decltype(std::declval<GameData&>().*(field.member))>;
                auto it = j.find(field.name);
                if (it == j.end()) return;
                if constexpr (std::is_same_v<Member, std::int32_t>) {
                    FitInt32(*it, field.name);
                } else if constexpr (std::is_same_v<Member, std::vector<std::int32_t>>) {
                    if (it->is_array()) {
                        for (auto& element : *it) FitInt32(element, field.name);
                    }
                }
            });
        }
        engine::json::Read(j, *data);
    } catch (const engine::json::ReadError& e) {
        engine::Log::Error("Whole save rejected: " + e.Message());
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("Whole save rejected: ") + e.what());
        return std::nullopt;
    }
    data->CheckOutsideSave();
    return data;
}

void GameData::CheckOutsideSave() {
    const auto fix = [](std::string_view name, auto from, auto to) {
        engine::Log::Warning("Whole save: " + std::string(name) + " " + std::to_string(from) + " is out of range; set to " +
                             std::to_string(to));
    };
    // Gold, stars, counts and indices are never negative. The rate marker (-1 once answered)
    // and the notification switch are no counts.
    engine::json::ForEachField<GameData>([&](const auto& field) {
        auto& value = this->*(field.member);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::int32_t>) {
            if (value < 0 && field.name != "RateRecodeIndex" && field.name != "Notification") {
                fix(field.name, value, 0);
                value = 0;
            }
        }
    });
    if (MyItemCnt.size() != kBoosterCount) {
        engine::Log::Warning("Whole save: MyItemCnt has " + std::to_string(MyItemCnt.size()) + " booster count(s); kept " +
                             std::to_string(kBoosterCount));
        MyItemCnt.resize(kBoosterCount, 0);
    }
    for (std::int32_t& count : MyItemCnt) {
        if (count < 0) {
            fix("MyItemCnt", count, 0);
            count = 0;
        }
    }
    RepairStarString(BestStartData, "Whole save");

    // Progress may stand one past the last stage (every stage cleared), never further. The
    // stage count is known once the world record is read; until then only stages that can
    // keep a record are taken.
    const std::int32_t stages = WorldStageCount();
    if (stages > 0 && CurrentStage > stages) {
        fix("CurrentStage", CurrentStage, stages);
        CurrentStage = stages;
    }
    const auto starLimit = static_cast<std::size_t>(stages > 0 ? stages : kLastRecordStage);
    if (BestStartData.size() > starLimit) {
        engine::Log::Warning("Whole save: best-star string has " + std::to_string(BestStartData.size()) +
                             " stages, more than " + std::to_string(starLimit) + "; the rest is dropped");
        BestStartData.resize(starLimit);
    }
}

void GameData::LoadData_PlayerPrefs(bool isGoogleSave) {
    if (isGoogleSave) {
        // A cloud save carries the best stars of every stage, taken from the per-stage records.
        const std::int32_t stages = WorldStageCount();
        if (stages == 0) engine::Log::Warning("GameData: no world record; the cloud save carries no best stars");
        BestStartData.clear();
        for (std::int32_t stage = 1; stage <= stages; ++stage) BestStartData += StarDigit(SSD_GetData(stage).BestStartCnt);
    } else {
        BestStartData = SecurityPlayerPrefs::GetString("BestStartData", "");
        RepairStarString(BestStartData, "BestStartData");
        for (std::size_t p = 0; p < BestStartData.size(); ++p) {
            SetBestStarCount(static_cast<std::int32_t>(p + 1), DigitStars(BestStartData[p]), true);
        }
    }
    MyItemCnt.assign(kBoosterCount, 0);
    for (const SaveKey& entry : kSaveKeys) LoadKey(*this, entry);
}

void GameData::SaveData_PlayerPrefs(bool /*isGoogleLoad*/) {
    // The restored save carries only the best stars of each stage. The records on this device
    // keep their scores and counts; a stage's best stars only ever rise.
    for (std::size_t p = 0; p < BestStartData.size(); ++p) {
        const auto stage = static_cast<std::int32_t>(p + 1);
        const std::int32_t restored = DigitStars(BestStartData[p]);
        SSD record = SSD_GetData(stage);
        if (restored > record.BestStartCnt) {
            record.BestStartCnt = restored;
            SSD_Save(stage, record);
        }
        SetBestStarCount(stage, record.BestStartCnt, true);
        BestStartData[p] = StarDigit(BestStars[stage]);
    }
    SecurityPlayerPrefs::SetString("BestStartData", BestStartData);
    for (const SaveKey& entry : kSaveKeys) {
        if (entry.rule != SaveRule::LoadOnly) StoreKey(*this, entry);
    }
    SecurityPlayerPrefs::Save();
}

SSD GameData::SSD_GetData(std::int32_t stage) const {
    if (stage > kLastRecordStage) LogMissionStage("GetData");
    return SSD_Load(stage).value_or(SSD{});
}

std::optional<SSD> GameData::SSD_Load(std::int32_t stage) const {
    if (stage > kLastRecordStage) LogMissionStage("Load");
    return DataManager::LoadFromPlayerPrefs<SSD>(SSD_Key(stage));
}

void GameData::SSD_Save(std::int32_t stage, const SSD& sd) const {
    if (stage > kLastRecordStage) LogMissionStage("Save");
    DataManager::SaveToPlayerPrefs<SSD>(SSD_Key(stage), sd);
}

std::int32_t GameData::SSD_TotalPlayCnt_Plus(std::int32_t stage) {
    return AddToTotal(*this, stage, &SSD::TotalPlayCnt, "TotalPlayCnt");
}

std::int32_t GameData::SSD_TotalClearCnt_Plus(std::int32_t stage) {
    return AddToTotal(*this, stage, &SSD::TotalClearCnt, "TotalClearCnt");
}

std::int32_t GameData::SSD_TotalFailCnt_Plus(std::int32_t stage) {
    return AddToTotal(*this, stage, &SSD::TotalFailCnt, "TotalFailCnt");
}

std::int32_t GameData::GetBestStarCount(std::int32_t stage) {
    auto it = BestStars.find(stage);
    if (it == BestStars.end()) it = BestStars.emplace(stage, SSD_GetData(stage).BestStartCnt).first;
    return it->second;
}

void GameData::SetBestStarCount(std::int32_t stage, std::int32_t starCount, bool isGoogleLoad) {
    auto [it, added] = BestStars.emplace(stage, starCount);
    if (!added) it->second = std::max(it->second, starCount);
    if (isGoogleLoad) return;

    const std::int32_t lastStage = CurrentSave::MapCurrentStage() + 1;
    std::string text;
    for (std::int32_t key = 1; key <= lastStage; ++key) text += StarDigit(GetBestStarCount(key));
    BestStartData = text;
    SecurityPlayerPrefs::SetString("BestStartData", BestStartData);
}

bool GameData::GetHasCharacter(std::int32_t idx) {
    CharacterInventory = SecurityPlayerPrefs::GetLong("CharacterInventory", Defaults().CharacterInventory);
    if (idx < 0 || idx >= 64) return false;
    return (static_cast<std::uint64_t>(CharacterInventory) >> idx & 1U) != 0;
}

void GameData::SetHasCharacter(std::int32_t idx, bool value) {
    // Only characters 0-7 exist: a higher index gives no bit, and clearing keeps the low 8 bits only.
    constexpr std::int64_t kCharacterBits = 0xFF;
    const std::int64_t mask = (idx >= 0 && idx < 8) ? (std::int64_t{1} << idx) : 0;
    if (value)
        CharacterInventory |= mask;
    else
        CharacterInventory &= ~mask & kCharacterBits;
    SecurityPlayerPrefs::SetLong("CharacterInventory", CharacterInventory);
}

std::int32_t GameData::AddClamped(std::int32_t value, std::int64_t delta, std::string_view what) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // Bounding delta first keeps the 64-bit sum itself from overflowing.
    const std::int64_t bound = std::numeric_limits<std::int64_t>::max() / 2;
    const std::int64_t sum = std::int64_t{value} + std::clamp(delta, -bound, bound);
    if (sum < 0 || sum > kMax) {
        engine::Log::Warning(std::string(what) + ": " + std::to_string(value) + " + " + std::to_string(delta) +
                             " is out of range; kept within 0.." + std::to_string(kMax));
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, kMax));
    }
    return static_cast<std::int32_t>(sum);
}
