// The row records of the packaged tuning tables and of the localised text table. Every field
// is public; `index` is the row's number as written in its table. ReadRow fills a record from
// one table line, column by column in the order given beside each record (which is not
// always the declaration order).
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/json/EnumNames.h"
#include "storage/Enums.h"

class TableRowReader;

// The kinds of game-service achievement, in the order of the save's progress indices.
#define GAME_ACHIEVEMENTTYPE(X) X(Stage, 0) X(Star, 1) X(Combo, 2) X(Score, 3)
ENGINE_NAMED_ENUM(AchievementType, std::int32_t, GAME_ACHIEVEMENTTYPE)

// "Table/Text": index, kor, eng, ja, zh_TW, zh_CN, de, fr, ru, sp, ar. `hi` and `pl` have no
// column and stay empty.
struct LocalizingT {
    std::int32_t index = 0;
    std::string kor;
    std::string eng;
    std::string ja;
    std::string zh_TW;
    std::string zh_CN;
    std::string de;
    std::string fr;
    std::string ru;
    std::string hi;
    std::string pl;
    std::string ar;
    std::string sp;
};

// "Table/1_gateway": index, stage, needstar, theme.
struct GateWay {
    std::int32_t index = 0;
    std::int32_t stage = 0;
    std::int32_t needstar = 0;
    std::int32_t theme = 0;
};

// "Table/2_goldbox": index, stage (1-based), gold (a negative gold names a character index).
struct GoldBoxStage {
    std::int32_t index = 0;
    std::int32_t stage = 0;
    std::int32_t gold = 0;
};

// "Table/5_store": index, saletype, price (text shown until the store answers), gold, salegold.
struct ShopList {
    std::int32_t index = 0;
    std::int32_t saletype = 0;
    std::string price;
    std::int32_t gold = 0;
    std::int32_t salegold = 0;
};

// "Table/4_daily_reward": index, type (0 gold, 1 booster), reward1, reward2.
struct DailyReward {
    std::int32_t index = 0;
    std::int32_t type = 0;
    std::int32_t reward1 = 0;
    std::int32_t reward2 = 0;
};

// "Table/6_foodcar": index, grade, openlevel, moveplus, scoreplus, goldplus, bonusplus.
struct FoodTruckinfo {
    std::int32_t index = 0;
    std::int32_t grade = 0;
    std::int32_t openlevel = 0;
    std::int32_t moveplus = 0;
    std::int32_t scoreplus = 0;
    std::int32_t goldplus = 0;
    std::int32_t bonusplus = 0;
};

// "Table/7_mission": index, theme, rewardgold, then one column per booster into item.
struct MissionGold {
    std::int32_t index = 0;
    std::int32_t theme = 0;
    std::int32_t rewardgold = 0;
    std::array<std::int32_t, 3> item{};
};

// "Table/8_buyprice": index, type (text), typeindex, buyprice (gold).
struct BuyPrice {
    std::int32_t index = 0;
    std::string type;
    std::int32_t typeindex = 0;
    std::int32_t buyprice = 0;
};

// "Table/9_gpgs": index, point, type (AchievementType by number), value (threshold).
struct GPGSAchivement {
    std::int32_t index = 0;
    std::int32_t point = 0;
    AchievementType type = AchievementType::Stage;
    std::int32_t value = 0;
};

// "Table/10_cp": num (text), value.
struct CpInfo {
    std::string num;
    std::int32_t value = 0;
};

// "Table/11_freecoin": index, cooltime (seconds), type (0 gold, 1 booster), kind, reward.
struct FreeReward {
    std::int32_t index = 0;
    std::int32_t cooltime = 0;
    std::int32_t type = 0;
    std::int32_t kind = 0;
    std::int32_t reward = 0;
};

// "Table/12_specialitem": index, itemcnt, glodcnt, price (text).
struct Packageitem {
    std::int32_t index = 0;
    std::int32_t itemcnt = 0;
    std::int32_t glodcnt = 0;
    std::string price;
};

// "Table/13_freeBox": index, type, kind (text: the reward's picture), reward, rate1, rate2,
// item (the booster number of a booster reward). The running sums are not in the table;
// the reward balloon's draw writes them. A booster row without a booster number 1 to 3
// ends the table (the booster is read from its own column, never from the picture's name).
struct FreeBox {
    static constexpr std::int32_t GoldType = 0, BoosterType = 1, MoveType = 2;

    std::int32_t index = 0;
    std::int32_t type = 0;
    std::string kind;
    std::int32_t reward = 0;
    std::int32_t rate1 = 0;
    std::int32_t accumulateRate1 = 0;
    std::int32_t rate2 = 0;
    std::int32_t accumulateRate2 = 0;
    // The booster of a booster reward, 1 to 3 (column 7; required for type 1, 0 otherwise).
    std::int32_t item = 0;
};

// "Table/14_adbonus": index, item_type (ItemType by number), decs (text), prob (weight).
// prob_index is the running sum of prob up to and including the row (set by the loader).
struct ADPresentData {
    std::int32_t index = 0;
    ItemType item_type = ItemType::Normal;
    std::string decs;
    std::int32_t prob = 0;
    std::int32_t prob_index = 0;

    // The sum of every prob after the last load that read the whole table.
    static inline std::int32_t total_prob = 0;
};

// "Table/15_starreward": index, value (stars the chest of that row needs).
struct StarReward {
    std::int32_t index = 0;
    std::int32_t value = 0;
};

bool ReadRow(TableRowReader& r, LocalizingT& row);
bool ReadRow(TableRowReader& r, GateWay& row);
bool ReadRow(TableRowReader& r, GoldBoxStage& row);
bool ReadRow(TableRowReader& r, ShopList& row);
bool ReadRow(TableRowReader& r, DailyReward& row);
bool ReadRow(TableRowReader& r, FoodTruckinfo& row);
bool ReadRow(TableRowReader& r, MissionGold& row);
bool ReadRow(TableRowReader& r, BuyPrice& row);
bool ReadRow(TableRowReader& r, GPGSAchivement& row);
bool ReadRow(TableRowReader& r, CpInfo& row);
bool ReadRow(TableRowReader& r, FreeReward& row);
bool ReadRow(TableRowReader& r, Packageitem& row);
bool ReadRow(TableRowReader& r, FreeBox& row);
bool ReadRow(TableRowReader& r, ADPresentData& row);
bool ReadRow(TableRowReader& r, StarReward& row);
