// The map's data agrees with the stages that ship: the world file lists the map's 292
// stages; every gate stands before a stage of the map and asks for no more stars than the
// stages before it give; every gold box rewards a stage of the map, once; the special
// missions of the mission table's first part (the one the map plays) have their five stages,
// and every special stage that ships belongs to a part of the table; and the first stage that
// brings in an idea (an obstacle, a stage piece, a goal family, a drop direction, a warp, a
// belt) shows tutorial pages, each page with a text of the text table.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonDocument.h"
#include "storage/DataManager.h"
#include "storage/SecurityStageData.h"
#include "storage/Stage.h"
#include "storage/TableDataManager.h"
#include "storage/WorldData.h"

namespace {

constexpr int kMapStages = 292;
constexpr int kFirstSpecialStage = 10001;
constexpr int kSpecialStagesPerPart = 5;

// The ideas a stage record shows, by name; a stage brings in those no earlier stage showed.
std::set<std::string> IdeasOf(const Stage& stage) {
    std::set<std::string> ideas;
    for (const Pannels& cell : stage.panels) {
        for (const PanelData& layer : cell.listinfo) {
            switch (layer.paneltype) {
                case PanelType::Default_Full: break;
                case PanelType::Default_Empty: ideas.insert("hole"); break;
                case PanelType::Cake_A:
                case PanelType::Cake_B:
                case PanelType::Cake_C:
                case PanelType::Cake_D: ideas.insert("cake"); break;
                case PanelType::GlimmetTree_A:
                case PanelType::GlimmetTree_B:
                case PanelType::GlimmetTree_C:
                case PanelType::GlimmetTree_D: ideas.insert("glimmet tree"); break;
                case PanelType::Stele_Hide: ideas.insert("Stele"); break;
                case PanelType::Warp_Out: ideas.insert("Warp_In"); break;
                // Bear starts and food exits come with their goals.
                case PanelType::JellyBearStart:
                case PanelType::FoodArrive: break;
                // A dispenser of two kinds is one idea, whichever two.
                case PanelType::Creator_Food_Sprial:
                case PanelType::Creator_Food_TimeBomb:
                case PanelType::Creator_Sprial_TimeBomb:
                case PanelType::Creator_Key_Food:
                case PanelType::Creator_Key_TimeBomb: ideas.insert("double dispenser"); break;
                default: ideas.insert(std::string(engine::EnumName(layer.paneltype)));
            }
        }
    }
    for (ItemType item : stage.items) {
        switch (item) {
            case ItemType::None:
            case ItemType::Normal: break;
            case ItemType::Misson_Food1:
            case ItemType::Misson_Food2:
            case ItemType::Misson_Food3:
            case ItemType::Misson_Food4:
            case ItemType::Misson_Food5:
            case ItemType::Misson_Food6: ideas.insert("food"); break;
            // Special pieces made by the player are taught by the early stages' goals.
            case ItemType::Butterfly:
            case ItemType::Line_X:
            case ItemType::Line_Y:
            case ItemType::Line_C:
            case ItemType::Bomb:
            case ItemType::Rainbow: ideas.insert("special piece"); break;
            default: ideas.insert(std::string(engine::EnumName(item)));
        }
    }
    for (const MissionInfo& goal : stage.missionInfo) ideas.insert("goal " + std::string(engine::EnumName(goal.type)));
    if (stage.isUseGravity) {
        for (const auto& dirs : stage.DropDirs) {
            if (!dirs.empty() && dirs.front() != DROP_DIR::U) ideas.insert("drop " + std::string(engine::EnumName(dirs.front())));
        }
    }
    return ideas;
}

class WorldContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SecurityStageData::Install();
        s_World = DataManager::LoadWorld(0);
        engine::Log::Capture quiet;
        for (int n = 1; n <= kMapStages; ++n) {
            if (auto stage = DataManager::LoadStage(n, 0)) s_Stages.emplace(n, std::move(*stage));
        }
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root() / "Data" / "Stage", ec)) {
            const std::string stem = entry.path().stem().string();
            if (entry.path().extension() != ".txt" || stem.empty() || stem.find_first_not_of("0123456789") != std::string::npos) continue;
            const int n = std::stoi(stem);
            if (n >= kFirstSpecialStage) s_Special[n] = DataManager::LoadStage(n, 0).has_value();
        }
        DataManager::SecuredStageLoad = nullptr;
        DataManager::SecureStage = nullptr;
        TableDataManager::ResetStatics();
        TableDataManager& t = *TableDataManager::Instance();
        t.Load_LocalizingTable();
        t.Load_GateWay();
        t.Load_GoldBox();
        t.Load_MissionGold();
        s_Gates = t.m_GateWay;
        s_GoldBoxes = t.m_GoldBoxStage;
        s_Missions = t.m_missiongold;
        for (const auto& row : t.m_LocalizingData) s_Texts.insert(row.index);
        TableDataManager::ResetStatics();
    }
    static void TearDownTestSuite() {
        s_Stages.clear();
        s_Special.clear();
    }

    static inline WorldData s_World;
    static inline std::map<int, Stage> s_Stages;
    static inline std::map<int, bool> s_Special;  // stage number: it loads
    static inline std::vector<GateWay> s_Gates;
    static inline std::vector<GoldBoxStage> s_GoldBoxes;
    static inline std::vector<MissionGold> s_Missions;
    static inline std::set<int> s_Texts;
};

TEST_F(WorldContentTest, TheMapListsItsStagesAndEachLoads) {
    EXPECT_EQ(s_World.m_DicMissionType.size(), static_cast<std::size_t>(kMapStages));
    for (int n = 1; n <= kMapStages; ++n) {
        EXPECT_TRUE(s_World.m_DicMissionType.count(std::to_string(n))) << "stage " << n << " is not on the map";
        EXPECT_TRUE(s_Stages.count(n)) << "stage " << n << " does not load";
    }
}

TEST_F(WorldContentTest, GatesStandBeforeStagesOfTheMapAndAskForReachableStars) {
    ASSERT_FALSE(s_Gates.empty());
    int lastStage = 1;
    int lastStars = 0;
    for (const GateWay& gate : s_Gates) {
        SCOPED_TRACE("gate " + std::to_string(gate.index));
        EXPECT_GT(gate.stage, lastStage) << "gates stand in stage order, none before stage 2";
        EXPECT_LE(gate.stage, kMapStages);
        EXPECT_GT(gate.needstar, lastStars) << "each gate asks for more stars than the one before";
        EXPECT_LE(gate.needstar, 3 * (gate.stage - 1)) << "more stars than the stages before the gate give";
        lastStage = gate.stage;
        lastStars = gate.needstar;
    }
}

TEST_F(WorldContentTest, GoldBoxesRewardStagesOfTheMapOnce) {
    ASSERT_FALSE(s_GoldBoxes.empty());
    std::set<int> stages;
    for (const GoldBoxStage& box : s_GoldBoxes) {
        SCOPED_TRACE("gold box " + std::to_string(box.index));
        EXPECT_GE(box.stage, 1);
        EXPECT_LE(box.stage, kMapStages);
        EXPECT_NE(box.gold, 0);
        EXPECT_TRUE(stages.insert(box.stage).second) << "two gold boxes on stage " << box.stage;
    }
}

TEST_F(WorldContentTest, SpecialMissionsHaveTheirStages) {
    ASSERT_FALSE(s_Missions.empty());
    // The map plays the first part of the mission table: its five stages ship and load.
    for (int level = 0; level < kSpecialStagesPerPart; ++level) {
        const int n = kFirstSpecialStage + level;
        EXPECT_TRUE(s_Special.count(n) && s_Special.at(n)) << "special stage " << n << " does not load";
    }
    for (const auto& [n, loads] : s_Special) {
        EXPECT_TRUE(loads) << "special stage " << n << " does not load";
        const int part = (n - kFirstSpecialStage) / 10;
        const int level = (n - kFirstSpecialStage) % 10;
        EXPECT_LT(part, static_cast<int>(s_Missions.size())) << "special stage " << n << " has no row of the mission table";
        EXPECT_LT(level, kSpecialStagesPerPart) << "special stage " << n << " is past the mission's five";
        EXPECT_FALSE(s_World.m_DicMissionType.count(std::to_string(n))) << "special stage " << n << " is on the map";
    }
}

TEST_F(WorldContentTest, StagesThatBringInAnIdeaShowTutorialPages) {
    std::string source;
    std::string error;
    const auto doc = engine::json::LoadDocument("Config/TutorialInfo", source, error);
    ASSERT_TRUE(doc.has_value()) << error;
    std::map<int, int> pages;
    for (const auto& page : doc->at("List_TutoInfo")) {
        const int stage = page.at("m_Stage").get<int>();
        ++pages[stage];
        EXPECT_TRUE(s_Texts.count(page.at("m_TextTableIndex").get<int>())) << "stage " << stage << ": a page's text is not in the table";
        EXPECT_TRUE(s_Stages.count(stage)) << "pages for stage " << stage << ", which is not on the map";
    }
    std::set<std::string> seen;
    for (const auto& [n, stage] : s_Stages) {
        std::vector<std::string> fresh;
        for (const std::string& idea : IdeasOf(stage)) {
            if (seen.insert(idea).second) fresh.push_back(idea);
        }
        if (fresh.empty()) continue;
        std::string names;
        for (const auto& idea : fresh) names += " " + idea;
        EXPECT_GT(pages[n], 0) << "stage " << n << " brings in" << names << " without a tutorial";
    }
}

}  // namespace
