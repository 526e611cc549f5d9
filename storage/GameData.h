// The player's save in memory: gold, stars, booster counts, progress, flags and counters.
// The game manager owns the one instance of the run. It is filled from the secure preference
// store at start-up; afterwards the screens change its fields directly and store each changed
// field at once under its key. The cloud saved game and the server backup carry it whole as
// compact JSON (every public field but BestStars, in declaration order).
//
// It also keeps the per-stage records (SSD) for the match engine and the result popup, and
// the best-star string: one digit 0-3 per stage, stage 1 first.
//
// The defaults of the fields below are the values read when a key is missing, and also what
// a member missing from a whole-save JSON becomes.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/json/Fields.h"
#include "storage/SSD.h"

class GameData {
public:
    GameData();

    // Fields in declaration order: the order of the whole-save JSON.
    std::map<std::int32_t, std::int32_t> BestStars;  // cache: stage -> best stars; never serialised
    std::string BestStartData;                        // "BestStartData"
    std::int32_t MyGold = 0;                          // "MyGold"
    std::int32_t MyStar = 0;                          // "MyStar": stars earned in total
    std::int32_t MyRewardStar = 0;                    // "MyRewardStar": stars the star chest can spend
    std::vector<std::int32_t> MyItemCnt;              // "MyItem0".."MyItem2": the three boosters
    std::int32_t CurrentPart = 0;                     // "CurrenPart"
    std::int32_t CurrentStage = 0;                    // "CurrentStage": 0-based newest playable stage
    std::int32_t NowMissionLevel = 0;                 // "nowmissionlevel"
    bool GamePlayFirst = true;                        // "GamePalyFirst"
    bool LoginChk = false;                            // "Login"
    std::string DisplayName;                          // "DisplayName"
    bool AdsFreeChk = false;                          // "addfreechk"
    std::int32_t AdsFreeDisplayCnt = 0;               // "Addfreepopupcnt"
    std::int32_t FreeRewardnowindex = 0;              // "FreeRewardnowindex"
    bool RateRecodeChk = false;                       // "raterecodechk"
    std::int32_t RateRecodeIndex = 49;                // "raterecodeIndex": the rate popup sets -1
    bool sharechk = false;                            // "sharechk"
    bool BeforeSuperSale = false;                     // "beforesupersale"
    std::int32_t AcvStageIndex = 0;                   // "AcvStageIndex"
    std::int32_t AcvStarIndex = 0;                    // "AcvStarIndex"
    std::int32_t AcvComboIndex = 0;                   // "AcvComboIndex"
    std::int32_t AcvScoreIndex = 0;                   // "AcvScoreIndex"
    std::int32_t MyBestScore = 0;                     // "GPGSmybestscore"
    std::int32_t MyBestConsecutiveVictories = 0;      // "GPGSmybestconsecutivevictories"
    bool isPVPTutorialCompleted = false;              // "isPVPTutorialCompleted"
    bool isPVPCharacterUpdated = false;               // "isPVPCharacterUpdated"
    std::int32_t EquipCharacterIndex = 0;             // "EquipCharacterIndex"
    std::int64_t CharacterInventory = 0;              // "CharacterInventory": bit n = character n
    std::int32_t WinCount = 0;                        // "WinCount"
    std::int32_t PVPPlayCount = 0;                    // "PVPPlayCount"
    std::int32_t PVPStemina = 5;                      // "PVPStemina"
    bool Bg_Snd = true;                               // "isBGM"
    bool Effect_Snd = true;                           // "isEffect"
    std::int32_t Notification = 1;                    // "notification": 1 on, 0 off
    bool Packageitem1buychk = false;                  // "Packageitem1buychk" .. 8
    bool Packageitem2buychk = false;
    bool Packageitem3buychk = false;
    bool Packageitem4buychk = false;
    bool Packageitem5buychk = false;
    bool Packageitem6buychk = false;
    bool Packageitem7buychk = false;
    bool Packageitem8buychk = false;
    std::int32_t HotTimeDay = 0;                      // "HotTimeDay": UTC date of the last hot-time check, yyyymmdd
    bool HotTimeHour1 = false;                        // "HotTimeHour1" .. 3
    bool HotTimeHour2 = false;
    bool HotTimeHour3 = false;
    bool ItemTutorial1 = false;                       // "ItemTutorial1" .. 3
    bool ItemTutorial2 = false;
    bool ItemTutorial3 = false;
    bool isUsedFacebookCoupon = false;                // "isUsedFacebookCoupon": stored by the options popup

    // Start-up load (false), or the preparation of a cloud save (true): then the best-star
    // string is rebuilt from the per-stage records and nothing is stored.
    void LoadData_PlayerPrefs(bool isGoogleSave);
    // Writes the whole save to the preferences after a cloud load or a server restore.
    void SaveData_PlayerPrefs(bool isGoogleLoad);

    // The stored record of the stage, or a zeroed one (not stored) when there is none.
    SSD SSD_GetData(std::int32_t stage) const;
    std::optional<SSD> SSD_Load(std::int32_t stage) const;
    void SSD_Save(std::int32_t stage, const SSD& sd) const;
    // Add one to that total of the stage's record, store it, return the new total.
    std::int32_t SSD_TotalPlayCnt_Plus(std::int32_t stage);
    std::int32_t SSD_TotalClearCnt_Plus(std::int32_t stage);
    std::int32_t SSD_TotalFailCnt_Plus(std::int32_t stage);

    std::int32_t GetBestStarCount(std::int32_t stage);
    // Keeps the larger of the cached and the given stars; unless isGoogleLoad, rebuilds the
    // best-star string up to the world map's current stage and stores it.
    void SetBestStarCount(std::int32_t stage, std::int32_t starCount, bool isGoogleLoad);

    bool GetHasCharacter(std::int32_t idx);
    void SetHasCharacter(std::int32_t idx, bool value);

    // value + delta kept within 0 .. INT32_MAX, with a warning naming `what` when it had to
    // be clamped. For gold, stars and counts, which must neither wrap nor go negative.
    static std::int32_t AddClamped(std::int32_t value, std::int64_t delta, std::string_view what);

    // The whole-save JSON (compact) of this save.
    std::string ToSaveJson() const;
    // A whole-save JSON from outside this device (cloud saved game, server backup) read into
    // a new save. A member it lacks takes the field's default. It is checked before anyone
    // can store it: negative or oversized counts and gold, a damaged best-star string, a
    // current stage beyond the stage count and a booster list of the wrong length are put
    // right with a warning. Text that is no whole save gives none, with an error line.
    static std::optional<GameData> FromSaveJson(std::string_view text);

    bool operator==(const GameData&) const = default;

    // The members of the whole-save JSON, in declaration order (BestStars and sd_key are
    // never serialised).
    static constexpr auto JsonFields() {
#define GAMEDATA_FIELD(member) ENGINE_JSON_FIELD(GameData, member)
        return std::make_tuple(
            GAMEDATA_FIELD(BestStartData),
            GAMEDATA_FIELD(MyGold),
            GAMEDATA_FIELD(MyStar),
            GAMEDATA_FIELD(MyRewardStar),
            GAMEDATA_FIELD(MyItemCnt),
            GAMEDATA_FIELD(CurrentPart),
            GAMEDATA_FIELD(CurrentStage),
            GAMEDATA_FIELD(NowMissionLevel),
            GAMEDATA_FIELD(GamePlayFirst),
            GAMEDATA_FIELD(LoginChk),
            GAMEDATA_FIELD(DisplayName),
            GAMEDATA_FIELD(AdsFreeChk),
            GAMEDATA_FIELD(AdsFreeDisplayCnt),
            GAMEDATA_FIELD(FreeRewardnowindex),
            GAMEDATA_FIELD(RateRecodeChk),
            GAMEDATA_FIELD(RateRecodeIndex),
            GAMEDATA_FIELD(sharechk),
            GAMEDATA_FIELD(BeforeSuperSale),
            GAMEDATA_FIELD(AcvStageIndex),
            GAMEDATA_FIELD(AcvStarIndex),
            GAMEDATA_FIELD(AcvComboIndex),
            GAMEDATA_FIELD(AcvScoreIndex),
            GAMEDATA_FIELD(MyBestScore),
            GAMEDATA_FIELD(MyBestConsecutiveVictories),
            GAMEDATA_FIELD(isPVPTutorialCompleted),
            GAMEDATA_FIELD(isPVPCharacterUpdated),
            GAMEDATA_FIELD(EquipCharacterIndex),
            GAMEDATA_FIELD(CharacterInventory),
            GAMEDATA_FIELD(WinCount),
            GAMEDATA_FIELD(PVPPlayCount),
            GAMEDATA_FIELD(PVPStemina),
            GAMEDATA_FIELD(Bg_Snd),
            GAMEDATA_FIELD(Effect_Snd),
            GAMEDATA_FIELD(Notification),
            GAMEDATA_FIELD(Packageitem1buychk),
            GAMEDATA_FIELD(Packageitem2buychk),
            GAMEDATA_FIELD(Packageitem3buychk),
            GAMEDATA_FIELD(Packageitem4buychk),
            GAMEDATA_FIELD(Packageitem5buychk),
            GAMEDATA_FIELD(Packageitem6buychk),
            GAMEDATA_FIELD(Packageitem7buychk),
            GAMEDATA_FIELD(Packageitem8buychk),
            GAMEDATA_FIELD(HotTimeDay),
            GAMEDATA_FIELD(HotTimeHour1),
            GAMEDATA_FIELD(HotTimeHour2),
            GAMEDATA_FIELD(HotTimeHour3),
            GAMEDATA_FIELD(ItemTutorial1),
            GAMEDATA_FIELD(ItemTutorial2),
            GAMEDATA_FIELD(ItemTutorial3),
            GAMEDATA_FIELD(isUsedFacebookCoupon));
#undef GAMEDATA_FIELD
    }

    // The key of a stage's per-stage record.
    std::string SSD_Key(std::int32_t stage) const { return sd_key + std::to_string(stage); }

private:
    void CheckOutsideSave();

    std::string sd_key = "SSD_";
};
