// The game's tuning tables and localised texts, read from the packaged text tables under
// "Table/" (see TableRowReader.h for the file format and data/Table/README for the columns).
// One manager lives for the whole run; the start-up sequence calls the loaders and the screens
// read the row lists and ask for texts by id in the current language.
//
// Each loader replaces its list with the rows of its table. A row that does not read (a
// missing column, a field that is not a number) ends that table: the error line of the
// loader is logged, followed by a warning that names the resource, the line and the reason,
// and the rows before it stay. A missing resource counts as a failure at line 0.
//
// A plain manager object (no scene object yet: the start-up loading sequence that drives it
// comes with the game's loading screen): Instance() gives the one registered by Awake, else
// one made on first use (platform/core/Singleton.h), freed by the static resets.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/TableRows.h"

class TableDataManager {
public:
    enum class Language : std::int32_t { KO = 0, EN, JA, ZH_TW, ZH_CN, DE, FR, RU, SP, AR, HI, PL };

    static TableDataManager* Instance();
    void Awake();
    void OnDestroy();
    // Forgets the instance (scene teardown and test fixtures); ADPresentData::total_prob too.
    static void ResetStatics();

    Language currentLanguage = Language::EN;
    Language changeLanguage = Language::EN;  // nothing reads it

    std::vector<LocalizingT> m_LocalizingData;
    std::vector<GateWay> m_GateWay;
    std::vector<GoldBoxStage> m_GoldBoxStage;
    std::vector<ShopList> m_ShopList;
    std::vector<DailyReward> m_DailyReward;
    std::vector<FoodTruckinfo> m_Foodtruck;
    std::vector<MissionGold> m_missiongold;
    std::vector<BuyPrice> m_buyprice;
    std::vector<GPGSAchivement> m_achivement;
    std::vector<CpInfo> m_cp;
    std::vector<FreeReward> m_FreeRewardlist;
    std::vector<Packageitem> m_packageitem;
    std::vector<ADPresentData> m_ADPresents;
    std::vector<FreeBox> m_FreeBoxlist;
    std::vector<StarReward> m_StarRewardlist;

    void Load_LocalizingTable();  // "Table/Text"; shown labels with a text id take the new texts
    void Load_GateWay();          // "Table/1_gateway"
    void Load_GoldBox();          // "Table/2_goldbox"
    void Load_DailyReward();      // "Table/4_daily_reward"
    void Load_Shop();             // "Table/5_store"
    void Load_FoodTruck();        // "Table/6_foodcar"
    void Load_MissionGold();      // "Table/7_mission"
    void Load_BuyGold();          // "Table/8_buyprice"
    void Load_Achivement();       // "Table/9_gpgs"
    void Load_Cp();               // "Table/10_cp"
    void Load_FreeCoinReward();   // "Table/11_freecoin"
    void Load_PackageItem();      // "Table/12_specialitem"
    void Load_FreeBoxReward();    // "Table/13_freeBox"
    void Load_ADPresent();        // "Table/14_adbonus": also the running sums and total_prob
    void Load_StartReward();      // "Table/15_starreward"

    // The text of the first row with that id in the current language. KO to AR read their
    // own column; HI, PL and any other value read the English one, and so does a language
    // whose cell of the row is empty. An unknown id logs an error and gives "NULL Data".
    std::string GetLocalizeText(int nIndex) const;

    // Chooses the text language from a language code and stores the choice as the secure
    // int "CurrenLanguage". The game's own codes ("ko", "en", "ja", "zh_TW", "zh_CN", "de",
    // "fr", "ru", "sp", "ar", "hi", "pl") are taken as they are; any other code is read as a
    // device language (see LanguageFromDeviceCode). An empty code leaves the language as it
    // was (and still stores it). Shown labels with a text id take the language at once.
    void LocalTextSetting(const std::string& getlanguagetype);

    // The game's language for one of its own codes, exact and case-sensitive.
    static std::optional<Language> LanguageFromGameCode(const std::string& code);
    // The game's language for a device language tag such as "es", "es-ES", "en_US", "zh-TW",
    // "zh-Hant-HK" or "zh_CN" (letter case and "-" or "_" do not matter): Spanish is SP,
    // traditional Chinese (script Hant, or region TW, HK or MO) ZH_TW, other Chinese ZH_CN,
    // Hindi and Polish HI and PL (shown in English); any other language is EN. None for an
    // empty tag.
    static std::optional<Language> LanguageFromDeviceCode(const std::string& code);

    // The advertisement gift of a draw from 0 to total_prob - 1: the first row, in table
    // order, whose prob_index is above prob_index. None (and the error "Index Not Hit")
    // when no row is.
    std::optional<ADPresentData> GetADPresent(int prob_index) const;
};
