// The shipped tables under data/Table: every table loads without an error, every text the
// code asks for exists in every language, and the rows hold what the screens rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "storage/TableDataManager.h"
#include "storage/TableLoadManager.h"

namespace {

// Every text id the screens ask GetLocalizeText for, fixed ids and the ranges that ids are
// computed in (booster names 48 + booster, descriptions 51 + booster, help pages 24 + page).
const std::vector<int> kTextIdsInUse = {
    0,   1,                                  // game services: leaderboard, achievements
    2,   3,   4,                             // ad removal: title, description, button
    5,   6,   7,                             // rating prompt
    8,   9,   10,                            // gift popup (10 also the daily reward button)
    11,  12,  13,  14,                       // gate popup
    15,  17,  133, 134, 146,                 // super sale: title, description, prices, button
    18,                                      // coupon reward title
    19,  20,  21,  22,                       // options: title, notifications, how to play, support
    23,                                      // next (help pages, tutorial)
    24,  25,  26,  27,  28,  29,  30,  31, 32,  // help pages 1-9
    34,                                      // sign out
    35,  36,  37,  38,                       // quit popup (37 also the pause popup)
    40,  41,                                 // game over: info, play again
    42,  43,                                 // goal popup: title, goal line
    44,  45,  46,  47,  58,                  // continue popup: infos, give up, continue
    48,  49,  50,                            // booster names
    51,  52,  53,                            // booster descriptions
    54,  55,  204,                           // pause popup: title, resume, retry
    59,                                      // package popup: three-day tick box
    119,                                     // hot-time reward title
    129,                                     // shop title
    130, 131,                                // purchase result, reward delivered
    141, 142, 143,                           // special mission offer
    144, 145,                                // mission reward; reward title
    181, 182, 183, 189,                      // coupon field and its answers
    184,                                     // language
    185, 186,                                // booster buy popup
    190,                                     // notice title
    191, 192, 193, 194, 195, 196,            // cloud save and load
    197,                                     // free gold list
    199,                                     // no video ready
    200, 201, 222,                           // package popups: title, buy, bought
    202,                                     // world map notice
    216, 217,                                // privacy policy, terms of service
    223,                                     // share popup
    239, 240,                                // reward balloon offer
    301, 303,                                // tutorial: skip, last page
    402, 403, 503,                           // score, stage, "Stage {0}"
    601, 602, 603,                           // scene labels of the options popup
    1000,                                    // the progress could not be saved
    2150, 2151, 2152, 2153, 2154, 2155,      // shop: price, package set, badges; star chest
};

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override { TableDataManager::ResetStatics(); }
    void TearDown() override { TableDataManager::ResetStatics(); }

    static TableDataManager& LoadAll() {
        TableDataManager& t = *TableDataManager::Instance();
        t.Load_LocalizingTable();
        t.Load_GateWay();
        t.Load_GoldBox();
        t.Load_DailyReward();
        t.Load_Shop();
        t.Load_FoodTruck();
        t.Load_MissionGold();
        t.Load_BuyGold();
        t.Load_Achivement();
        t.Load_Cp();
        t.Load_FreeCoinReward();
        t.Load_PackageItem();
        t.Load_FreeBoxReward();
        t.Load_ADPresent();
        t.Load_StartReward();
        return t;
    }
};

TEST_F(ShippedTables, EveryTableLoadsWithoutAnError) {
    engine::Log::Capture log;
    const TableDataManager& t = LoadAll();
    for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
    EXPECT_FALSE(t.m_LocalizingData.empty());
    EXPECT_FALSE(t.m_GateWay.empty());
    EXPECT_FALSE(t.m_GoldBoxStage.empty());
    EXPECT_FALSE(t.m_Foodtruck.empty());
    EXPECT_FALSE(t.m_cp.empty());
}

TEST_F(ShippedTables, EveryTextInUseExistsInEveryLanguage) {
    const TableDataManager& t = LoadAll();
    std::map<int, const LocalizingT*> rows;
    for (const auto& row : t.m_LocalizingData) {
        EXPECT_TRUE(rows.emplace(row.index, &row).second) << "duplicate text id " << row.index;
    }
    for (int id : kTextIdsInUse) {
        SCOPED_TRACE(id);
        auto it = rows.find(id);
        ASSERT_NE(it, rows.end());
        const LocalizingT& row = *it->second;
        for (const std::string* text : {&row.kor, &row.eng, &row.ja, &row.zh_TW, &row.zh_CN, &row.de, &row.fr,
                                        &row.ru, &row.sp, &row.ar}) {
            EXPECT_FALSE(Blank(*text));
            if (id == 503) {
                EXPECT_NE(text->find("{0}"), std::string::npos) << *text;
            }
        }
    }
}

TEST_F(ShippedTables, RowsHoldWhatTheScreensReadByPosition) {
    const TableDataManager& t = LoadAll();

    ASSERT_EQ(t.m_DailyReward.size(), 11u);  // the popup draws row 0 to 10
    for (const auto& row : t.m_DailyReward) {
        if (row.type == 1) {
            EXPECT_TRUE(row.reward1 >= 0 && row.reward1 <= 2) << row.index;
        } else {
            EXPECT_TRUE(row.reward1 > 0 && row.reward2 >= row.reward1) << row.index;
        }
    }

    ASSERT_GE(t.m_ShopList.size(), 7u);  // six gold packs and the ad-removal price
    ASSERT_LE(t.m_ShopList.size(), 9u);  // one row object each
    for (int i = 1; i < 6; ++i) EXPECT_GT(t.m_ShopList[i].gold, t.m_ShopList[i - 1].gold);
    ASSERT_GE(t.m_packageitem.size(), 8u);

    ASSERT_GE(t.m_buyprice.size(), 14u);
    EXPECT_LT(t.m_buyprice[1].buyprice, t.m_buyprice[2].buyprice);
    EXPECT_LT(t.m_buyprice[2].buyprice, t.m_buyprice[3].buyprice);
    for (int row : {4, 5, 6, 7, 8, 9, 13}) EXPECT_GT(t.m_buyprice[row].buyprice, 0) << row;

    for (const auto& row : t.m_missiongold) {
        EXPECT_EQ(std::count_if(row.item.begin(), row.item.end(), [](int n) { return n > 0; }), 2) << row.index;
    }

    const std::map<AchievementType, std::size_t> perType = {
        {AchievementType::Stage, 7}, {AchievementType::Star, 9}, {AchievementType::Combo, 5}, {AchievementType::Score, 8}};
    std::map<AchievementType, std::vector<int>> thresholds;
    std::set<AchievementType> closed;
    for (std::size_t i = 0; i < t.m_achivement.size(); ++i) {
        const auto& row = t.m_achivement[i];
        if (i > 0 && t.m_achivement[i - 1].type != row.type) closed.insert(t.m_achivement[i - 1].type);
        EXPECT_EQ(closed.count(row.type), 0u) << "rows of one type stand together";
        thresholds[row.type].push_back(row.value);
    }
    for (const auto& [type, count] : perType) {
        const auto& values = thresholds[type];
        EXPECT_EQ(values.size(), count);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    }

    ASSERT_FALSE(t.m_FreeRewardlist.empty());
    for (const auto& row : t.m_FreeRewardlist) {
        EXPECT_GT(row.cooltime, 0);
        EXPECT_TRUE(row.type == 0 || row.type == 1);
        if (row.type == 1) {
            EXPECT_TRUE(row.kind >= 1 && row.kind <= 3) << row.index;
        }
    }

    int rate1 = 0, rate2 = 0;
    for (const auto& row : t.m_FreeBoxlist) {
        rate1 += row.rate1;
        rate2 += row.rate2;
        if (row.type == FreeBox::BoosterType) {
            EXPECT_TRUE(row.item >= 1 && row.item <= 3) << row.index;
        }
    }
    EXPECT_GT(rate1, 0);
    EXPECT_GT(rate2, 0);

    EXPECT_GT(ADPresentData::total_prob, 0);
    for (const auto& row : t.m_ADPresents) {
        const auto type = static_cast<int>(row.item_type);
        EXPECT_TRUE(type >= static_cast<int>(ItemType::Butterfly) && type <= static_cast<int>(ItemType::Rainbow));
    }

    ASSERT_FALSE(t.m_StarRewardlist.empty());
    for (std::size_t i = 0; i < t.m_StarRewardlist.size(); ++i) {
        EXPECT_GT(t.m_StarRewardlist[i].value, 0);
        if (i > 0) {
            EXPECT_GE(t.m_StarRewardlist[i].value, t.m_StarRewardlist[i - 1].value);
        }
    }
}

TEST_F(ShippedTables, LoadingSequenceFillsItsTablesAndStopsTheBarAtFourTenths) {
    TableLoadManager loader;
    EXPECT_EQ(TableLoadManager::instans, &loader);
    EXPECT_FLOAT_EQ(loader.m_ProgressFill, 0.0f);
    engine::Log::Capture log;
    loader.Init();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FLOAT_EQ(loader.m_ProgressFill, 0.4f);
    const TableDataManager& t = *TableDataManager::Instance();
    EXPECT_FALSE(t.m_LocalizingData.empty());
    EXPECT_FALSE(t.m_Foodtruck.empty());
    EXPECT_FALSE(t.m_achivement.empty());
    EXPECT_TRUE(t.m_FreeRewardlist.empty());  // not part of this sequence
    loader.CheckState();
    EXPECT_TRUE(loader.isStateEnd);
}

}  // namespace
