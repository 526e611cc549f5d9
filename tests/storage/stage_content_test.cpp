// The shipped stages under data/Data/Stage: every stage that the world file lists loads
// cleanly through the stage reader and is a sound, playable board built only from what
// the match engine has: ordinary pieces, holes, fixed blocks, spawn columns and drop
// directions, warps, colour, score and special-piece goals, placed special pieces, the
// obstacles (layers, belts, steles, cakes, trees, creators and their goals), and the stage
// pieces (with their goals, spawn rules, bear starts and food exits).
//
// The board check follows the refill's rules: a cell takes its pieces from the side its
// drop direction names, passing through holes (a warp exit from its entrance); a cell whose
// way leaves the board heads a line and makes new pieces only when its column (and, with
// gravity, its row) spawns; a creator makes its own; a cell whose straight source is blocked
// or dry is fed diagonally by the cells beside that source when they fall the same way. A
// playable cell that nothing can ever feed would stay empty after its first burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "storage/ConveyerBeltInfo.h"
#include "storage/DataManager.h"
#include "storage/SecurityStageData.h"
#include "storage/Stage.h"
#include "storage/WorldData.h"

namespace {

constexpr int kLines = Stage::LineCount;
constexpr int kCells = Stage::CellCount;
constexpr int kFirstStages = 10;  // the stages that must ship at least

enum class Cell { Hole, Fixed, Playable };

// ---- the obstacles ----

// A layer an obstacle stage may put over a cell's background; blocks stand where a piece
// would (their cells hold none).
bool IsObstacleLayer(PanelType type, bool& block) {
    block = false;
    switch (type) {
        case PanelType::Wafer_floor:
        case PanelType::Jam:
        case PanelType::MagicColor:
        case PanelType::Stele:
        case PanelType::Stele_Hide:
        case PanelType::Ice_Cage:
        case PanelType::Lolly_Cage:
        case PanelType::Bottle_Cage:
        case PanelType::ConveyerBelt: return true;
        case PanelType::Bread_Block:
        case PanelType::Cracker:
        case PanelType::IceCream_Block:
        case PanelType::IceCream_Creator:
        case PanelType::S_Tree:
        case PanelType::Ring:
        case PanelType::Creator_Empty:
        case PanelType::Creator_Food:
        case PanelType::Creator_Sprial:
        case PanelType::Creator_TimeBomb:
        case PanelType::Creator_Food_Sprial:
        case PanelType::Creator_Food_TimeBomb:
        case PanelType::Creator_Sprial_TimeBomb:
        case PanelType::Creator_Key:
        case PanelType::Creator_Key_Food:
        case PanelType::Creator_Key_TimeBomb:
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D:
        case PanelType::GlimmetTree_A:
        case PanelType::GlimmetTree_B:
        case PanelType::GlimmetTree_C:
        case PanelType::GlimmetTree_D: block = true; return true;
        default: return false;
    }
}

// ---- the stage pieces ----

// A stage piece a stage may place; colourless ones stand with colour None.
bool IsStagePiece(ItemType kind, bool& colourless) {
    switch (kind) {
        case ItemType::Mystery:
        case ItemType::Key:
        case ItemType::TimeBomb:
        case ItemType::JellyBear:
        case ItemType::JellyMon:
        case ItemType::Chameleon: colourless = false; return true;
        case ItemType::Donut:
        case ItemType::Spiral:
        case ItemType::Ghost:
        case ItemType::Misson_Food1:
        case ItemType::Misson_Food2:
        case ItemType::Misson_Food3:
        case ItemType::Misson_Food4:
        case ItemType::Misson_Food5:
        case ItemType::Misson_Food6: colourless = true; return true;
        default: return false;
    }
}

// The goals of the obstacles, each with the layer it counts.
std::optional<PanelType> ObstacleGoalLayer(const MissionInfo& goal) {
    switch (goal.type) {
        case MissionType::OrderN:
            switch (goal.kind) {
                case MissionKind::Bread: return PanelType::Bread_Block;
                case MissionKind::LollyCage: return PanelType::Lolly_Cage;
                case MissionKind::IceCage: return PanelType::Ice_Cage;
                case MissionKind::Cracker: return PanelType::Cracker;
                case MissionKind::Bottle: return PanelType::Bottle_Cage;
                case MissionKind::S_Tree: return PanelType::S_Tree;
                default: return std::nullopt;
            }
        case MissionType::Wafer: return PanelType::Wafer_floor;
        case MissionType::IceCream: return PanelType::IceCream_Block;
        case MissionType::Jam: return PanelType::Jam;
        case MissionType::Stele: return PanelType::Stele;
        default: return std::nullopt;
    }
}

// A special piece a stage may place: the rainbow has no colour, the others one in play.
bool IsSpecialPiece(ItemType kind, bool& colourless) {
    colourless = kind == ItemType::Rainbow;
    switch (kind) {
        case ItemType::Butterfly:
        case ItemType::Line_X:
        case ItemType::Line_Y:
        case ItemType::Line_C:
        case ItemType::Bomb:
        case ItemType::Rainbow: return true;
        default: return false;
    }
}

// The goals of bursting special pieces and their combinations.
bool IsSpecialPieceGoal(const MissionInfo& goal) {
    const int kind = static_cast<int>(goal.kind);
    return goal.type == MissionType::OrderS && kind >= static_cast<int>(MissionKind::Line) &&
           kind <= static_cast<int>(MissionKind::Rainbow_Rainbow);
}

// The goals of the stage pieces: donuts and spirals, defused time bombs, bears, food.
bool IsStagePieceGoal(const MissionInfo& goal) {
    const int kind = static_cast<int>(goal.kind);
    switch (goal.type) {
        case MissionType::OrderN: return goal.kind == MissionKind::Donut || goal.kind == MissionKind::Spiral;
        case MissionType::OrderS: return goal.kind == MissionKind::TimeBomb;
        case MissionType::Bear: return goal.kind == MissionKind::Bear;
        case MissionType::Food:
            return kind >= static_cast<int>(MissionKind::StrawberryCake) && kind <= static_cast<int>(MissionKind::Hamburger);
        default: return false;
    }
}

// Markers a cell may carry over its background.
bool IsStagePieceMarker(PanelType type) { return type == PanelType::JellyBearStart || type == PanelType::FoodArrive; }
bool IsWarp(PanelType type) { return type == PanelType::Warp_In || type == PanelType::Warp_Out; }

// The pair number of a cell's warp end of that kind, 0 for none.
int WarpPair(const Pannels& layers, PanelType end) {
    for (const auto& layer : layers.listinfo) {
        if (layer.paneltype == end) return layer.value;
    }
    return 0;
}

Cell KindOf(const Pannels& layers) {
    Cell kind = Cell::Playable;
    for (const auto& layer : layers.listinfo) {
        if (layer.paneltype == PanelType::Default_Empty) return Cell::Hole;
        if (layer.paneltype == PanelType::Fixed_Block) kind = Cell::Fixed;
    }
    return kind;
}

// The neighbour on a side, -1 off the board.
int Neighbour(int cell, DROP_DIR side) {
    int x = cell % kLines;
    int y = cell / kLines;
    switch (side) {
        case DROP_DIR::U: --y; break;
        case DROP_DIR::D: ++y; break;
        case DROP_DIR::L: --x; break;
        case DROP_DIR::R: ++x; break;
        case DROP_DIR::List: return -1;
    }
    return (x < 0 || y < 0 || x >= kLines || y >= kLines) ? -1 : x + kLines * y;
}

// The two cells beside a cell, seen along a direction (the diagonal sources of the cell
// that takes from it).
std::array<int, 2> Beside(int cell, DROP_DIR along) {
    const bool vertical = along == DROP_DIR::U || along == DROP_DIR::D;
    return vertical ? std::array<int, 2>{Neighbour(cell, DROP_DIR::L), Neighbour(cell, DROP_DIR::R)}
                    : std::array<int, 2>{Neighbour(cell, DROP_DIR::U), Neighbour(cell, DROP_DIR::D)};
}

std::string CellName(int cell) {
    return "cell (" + std::to_string(cell % kLines) + ", " + std::to_string(cell / kLines) + ")";
}

// What is wrong with a stage's board as a refillable field; empty when it is sound.
std::vector<std::string> BoardFaults(const Stage& stage) {
    std::vector<std::string> faults;
    std::array<Cell, kCells> kind;
    std::array<DROP_DIR, kCells> dir;
    for (int i = 0; i < kCells; ++i) {
        kind[i] = KindOf(stage.panels[i]);
        // The board uses the file's directions when it has them, else every cell falls down.
        dir[i] = stage.DropDirs.empty() ? DROP_DIR::U : stage.DropDirs[i].front();
    }

    // Straight source of each cell: -1 heads a line, -2 a loop. A warp exit takes its pieces
    // from its entrance only.
    std::array<int, kCells> source;
    for (int i = 0; i < kCells; ++i) {
        if (const int pair = WarpPair(stage.panels[i], PanelType::Warp_Out); pair != 0) {
            source[i] = -2;
            for (int in = 0; in < kCells; ++in) {
                if (WarpPair(stage.panels[in], PanelType::Warp_In) == pair) source[i] = in;
            }
            continue;
        }
        int at = i;
        source[i] = -2;
        for (int step = 0; step <= kCells; ++step) {
            at = Neighbour(at, dir[at]);
            if (at < 0 || kind[at] != Cell::Hole) {
                source[i] = at;
                break;
            }
        }
    }
    // Following the sources from any cell ends at a line head or a block, never in a loop
    // (the refill walks these chains).
    for (int i = 0; i < kCells; ++i) {
        if (kind[i] == Cell::Hole) continue;
        int at = i;
        for (int step = 0; at >= 0 && kind[at] == Cell::Playable && step <= kCells; ++step) at = source[at];
        if (at == -2 || (at >= 0 && kind[at] == Cell::Playable)) faults.push_back(CellName(i) + ": its drop directions loop");
    }

    auto spawns = [&](int cell) {
        const bool column = stage.defaultSpawnLine[cell % kLines];
        const bool row = !stage.isUseGravity || !stage.defaultSpawnLineY || (*stage.defaultSpawnLineY)[cell / kLines];
        return column && row;
    };

    // Every spawning column has a line head where new pieces appear.
    for (int x = 0; x < kLines; ++x) {
        if (!stage.defaultSpawnLine[x]) continue;
        bool head = false;
        for (int y = 0; y < kLines; ++y) {
            const int i = x + kLines * y;
            head = head || (kind[i] == Cell::Playable && source[i] == -1 && spawns(i));
        }
        if (!head) faults.push_back("column " + std::to_string(x) + " spawns but has no line head that can");
    }

    // A creator block makes the pieces it feeds below.
    auto creator = [&](int cell) {
        for (const auto& layer : stage.panels[cell].listinfo) {
            const int t = static_cast<int>(layer.paneltype);
            if (layer.paneltype == PanelType::Creator_Empty ||
                (t <= static_cast<int>(PanelType::Creator_Food) && t >= static_cast<int>(PanelType::Creator_Key_TimeBomb))) {
                return true;
            }
        }
        return false;
    };
    std::array<bool, kCells> fed{};
    for (int i = 0; i < kCells; ++i) {
        fed[i] = kind[i] == Cell::Playable && ((source[i] == -1 && spawns(i)) || creator(i));
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < kCells; ++i) {
            if (kind[i] != Cell::Playable || fed[i] || source[i] < 0) continue;
            bool now = kind[source[i]] == Cell::Playable && fed[source[i]];
            if (const int drop = Neighbour(i, dir[i]); !now && drop >= 0) {
                for (int side : Beside(drop, dir[i])) {
                    now = now || (side >= 0 && kind[side] == Cell::Playable && dir[side] == dir[i] && fed[side]);
                }
            }
            if (now) fed[i] = changed = true;
        }
    }
    for (int i = 0; i < kCells; ++i) {
        if (kind[i] == Cell::Playable && !fed[i]) faults.push_back(CellName(i) + ": no piece can ever reach it");
    }
    return faults;
}

// A line of three or a 2 by 2 square of fixed-colour pieces at the start would burst
// without a move (the set-up only recolours random pieces).
std::vector<std::string> ReadyMatchFaults(const Stage& stage) {
    auto colour = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kLines || y >= kLines) return ColorType::None;
        const ColorType c = stage.colors[x + kLines * y];
        return (c == ColorType::Rnd || stage.items[x + kLines * y] != ItemType::Normal) ? ColorType::None : c;
    };
    std::vector<std::string> faults;
    for (int y = 0; y < kLines; ++y) {
        for (int x = 0; x < kLines; ++x) {
            const ColorType c = colour(x, y);
            if (c == ColorType::None) continue;
            const bool row = colour(x + 1, y) == c && colour(x + 2, y) == c;
            const bool column = colour(x, y + 1) == c && colour(x, y + 2) == c;
            const bool square = colour(x + 1, y) == c && colour(x, y + 1) == c && colour(x + 1, y + 1) == c;
            if (row || column || square) faults.push_back(CellName(x + kLines * y) + ": fixed colours match at the start");
        }
    }
    return faults;
}

class StageContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Read the way the game reads them, secured-stage check included.
        SecurityStageData::Install();
        s_World = DataManager::LoadWorld(0);
        for (const auto& [key, type] : s_World.m_DicMissionType) {
            engine::Log::Capture log;
            const int number = std::stoi(key);
            auto stage = DataManager::LoadStage(number, 0);
            s_Errors[number] = log.Count(engine::LogLevel::Error);
            if (stage) s_Stages.emplace(number, std::move(*stage));
        }
        DataManager::SecuredStageLoad = nullptr;
        DataManager::SecureStage = nullptr;
    }
    static void TearDownTestSuite() {
        s_Stages.clear();
        s_Errors.clear();
        s_World = {};
    }

    static inline WorldData s_World;
    static inline std::map<int, Stage> s_Stages;
    static inline std::map<int, int> s_Errors;
};

TEST_F(StageContentTest, WorldListsStagesOneToNAndEachLoadsWithoutError) {
    ASSERT_GE(s_World.m_DicMissionType.size(), static_cast<std::size_t>(kFirstStages));
    int expected = 1;
    for (const auto& [key, type] : s_World.m_DicMissionType) {
        EXPECT_EQ(key, std::to_string(expected)) << "the world's stages are numbered 1 to N without gaps";
        ++expected;
        const int number = std::stoi(key);
        EXPECT_EQ(s_Errors[number], 0) << "stage " << number << " logs errors while loading";
        ASSERT_TRUE(s_Stages.count(number)) << "stage " << number << " does not load";
        const Stage& stage = s_Stages.at(number);
        EXPECT_EQ(stage.DropDirs.size(), static_cast<std::size_t>(kCells)) << "stage " << number;
        EXPECT_EQ(type, stage.missionType) << "stage " << number << ": the world's goal family differs";
    }
}

TEST_F(StageContentTest, GoalsMovesStarsAndColoursAreSound) {
    for (const auto& [number, stage] : s_Stages) {
        SCOPED_TRACE("stage " + std::to_string(number));
        int colours = 0;
        for (bool on : stage.appearColor) colours += on ? 1 : 0;
        EXPECT_GE(colours, 3);
        EXPECT_GT(stage.limit_Move, 0);
        EXPECT_GT(stage.scoreStar1, 0);
        EXPECT_LT(stage.scoreStar1, stage.scoreStar2);
        EXPECT_LT(stage.scoreStar2, stage.scoreStar3);

        ASSERT_GE(stage.missionInfo.size(), 1u);
        EXPECT_LE(stage.missionInfo.size(), 4u);
        EXPECT_EQ(stage.missionType, stage.missionInfo.front().type);
        bool colourGoal = false;
        bool scoreGoal = false;
        std::set<MissionType> obstacleGoals;
        std::set<MissionType> pieceGoals;
        for (const auto& goal : stage.missionInfo) {
            EXPECT_GT(goal.count, 0);
            if (const auto layer = ObstacleGoalLayer(goal)) {
                obstacleGoals.insert(goal.type);
                if (goal.type == MissionType::OrderN) colourGoal = true;
                bool there = false;
                for (const auto& cell : stage.panels) {
                    for (const auto& entry : cell.listinfo) there = there || entry.paneltype == *layer;
                }
                EXPECT_TRUE(there) << "an obstacle goal without its obstacle on the board";
            } else if (IsStagePieceGoal(goal) || IsSpecialPieceGoal(goal)) {
                pieceGoals.insert(goal.type);
                if (goal.type == MissionType::OrderN) colourGoal = true;
            } else if (goal.type == MissionType::OrderN) {
                colourGoal = true;
                const int kind = static_cast<int>(goal.kind);
                ASSERT_TRUE(kind >= 1 && kind <= 6) << "a colour goal needs a colour kind";
                EXPECT_TRUE(stage.appearColor[kind - 1]) << "goal colour " << kind << " is not in play";
            } else if (goal.type == MissionType::Score) {
                scoreGoal = true;
                EXPECT_EQ(goal.kind, MissionKind::Score);
                EXPECT_GT(stage.scoreStar2, goal.count) << "reaching the goal alone should not give two stars";
            } else {
                ADD_FAILURE() << "goal family " << static_cast<int>(goal.type) << " has nothing on the board yet";
            }
        }
        EXPECT_EQ(stage.isOrderNMission, colourGoal);
        EXPECT_EQ(stage.isScoreMission, scoreGoal);
        EXPECT_EQ(stage.isOrderSMission, pieceGoals.count(MissionType::OrderS) == 1);
        EXPECT_EQ(stage.isFoodMission, pieceGoals.count(MissionType::Food) == 1);
        EXPECT_EQ(stage.isBearMission, pieceGoals.count(MissionType::Bear) == 1);
        EXPECT_EQ(stage.isWaferMission, obstacleGoals.count(MissionType::Wafer) == 1);
        EXPECT_EQ(stage.isIceCreamMission, obstacleGoals.count(MissionType::IceCream) == 1);
        EXPECT_EQ(stage.isJamMission, obstacleGoals.count(MissionType::Jam) == 1);
    }
}

TEST_F(StageContentTest, UsesOnlyPiecesAndPanelsTheEngineBuilds) {
    for (const auto& [number, stage] : s_Stages) {
        SCOPED_TRACE("stage " + std::to_string(number));
        for (int i = 0; i < kCells; ++i) {
            SCOPED_TRACE(CellName(i));
            const Cell kind = KindOf(stage.panels[i]);
            ASSERT_FALSE(stage.panels[i].listinfo.empty());
            bool block = false;
            for (const auto& layer : stage.panels[i].listinfo) {
                bool blockLayer = false;
                EXPECT_TRUE(layer.paneltype == PanelType::Default_Full || layer.paneltype == PanelType::Default_Empty ||
                            layer.paneltype == PanelType::Fixed_Block || IsObstacleLayer(layer.paneltype, blockLayer) ||
                            IsStagePieceMarker(layer.paneltype) || IsWarp(layer.paneltype));
                block = block || blockLayer;
                // Only a belt segment carries data: its record, which must read.
                if (layer.paneltype == PanelType::ConveyerBelt) {
                    EXPECT_TRUE(ConveyerBeltInfo::Parse(layer.addData).has_value()) << layer.addData;
                } else {
                    EXPECT_TRUE(layer.addData.empty());
                }
            }
            // A playable cell stands on a background; a hole has nothing else.
            if (kind == Cell::Hole) EXPECT_EQ(stage.panels[i].listinfo.size(), 1u);
            else EXPECT_EQ(stage.panels[i].listinfo.front().paneltype, PanelType::Default_Full);

            bool colourless = false;
            const bool placed = IsStagePiece(stage.items[i], colourless) || IsSpecialPiece(stage.items[i], colourless);
            if (kind == Cell::Playable && !block && placed && colourless) {
                EXPECT_EQ(stage.colors[i], ColorType::None);
            } else if (kind == Cell::Playable && !block) {
                EXPECT_TRUE(stage.items[i] == ItemType::Normal || placed);
                const ColorType c = stage.colors[i];
                const int index = static_cast<int>(c);
                EXPECT_TRUE(c == ColorType::Rnd || (index >= 1 && index <= 6 && stage.appearColor[index - 1]))
                    << "a piece's colour is neither random nor in play";
            } else {
                EXPECT_EQ(stage.items[i], ItemType::None);
                EXPECT_EQ(stage.colors[i], ColorType::None);
            }
            EXPECT_EQ(stage.DropDirs[i].size(), 1u);
        }
        // A stage-piece kind has spawn columns only when it spawns, and only where pieces spawn.
        const std::pair<const Stage::LineFlags*, int> spawns[] = {
            {&stage.foodSpawnLine, stage.food_MaxExist},           {&stage.SpiralSpawnLine, stage.Spiral_MaxExist},
            {&stage.DonutSpawnLine, stage.Donut_MaxExist},         {&stage.TimeBombSpawnLine, stage.TimeBomb_MaxExist},
            {&stage.MysterySpawnLine, stage.Mystery_MaxExist},     {&stage.ChameleonSpawnLine, stage.Chameleon_MaxExist},
            {&stage.KeySpawnLine, stage.Key_MaxExist},
        };
        for (const auto& [columns, most] : spawns) {
            for (int x = 0; x < kLines; ++x) {
                EXPECT_TRUE(!(*columns)[x] || (most > 0 && stage.defaultSpawnLine[x])) << "spawn column " << x;
            }
        }
        EXPECT_EQ(stage.food_MaxExist > 0, stage.isFoodMission);
        bool bearStart = false;
        bool foodExit = false;
        for (const auto& layers : stage.panels) {
            for (const auto& layer : layers.listinfo) {
                bearStart = bearStart || layer.paneltype == PanelType::JellyBearStart;
                foodExit = foodExit || layer.paneltype == PanelType::FoodArrive;
            }
        }
        EXPECT_TRUE(stage.Bear_MaxExist == 0 || bearStart) << "bears spawn without a bear start";
        EXPECT_TRUE(!stage.isFoodMission || foodExit) << "food goals without a food exit";
        for (int cell : stage.focus) {
            EXPECT_EQ(stage.items[cell], ItemType::Normal) << "focus on " << CellName(cell) << ", which holds no piece";
        }
    }
}

TEST_F(StageContentTest, EveryCellRefillsAndNoFixedColoursMatchAtStart) {
    for (const auto& [number, stage] : s_Stages) {
        SCOPED_TRACE("stage " + std::to_string(number));
        for (const auto& fault : BoardFaults(stage)) ADD_FAILURE() << fault;
        for (const auto& fault : ReadyMatchFaults(stage)) ADD_FAILURE() << fault;
    }
}

// The board check itself: boards with a dead spawn head, a pocket sealed by fixed blocks
// and looping drop directions are caught; holes that pieces fall through are not faults.
TEST(StageContentCheck, FindsCellsThatCanNeverRefill) {
    auto plain = [] {
        Stage s;
        s.CreateGravity();
        for (auto& layers : s.panels) layers.listinfo = {{PanelType::Default_Full, -1, 0, ""}};
        s.defaultSpawnLine.fill(true);
        return s;
    };
    EXPECT_TRUE(BoardFaults(plain()).empty());

    Stage holes = plain();
    for (int x = 2; x < 7; ++x) holes.panels[x + kLines * 4].listinfo = {{PanelType::Default_Empty, -1, 0, ""}};
    EXPECT_TRUE(BoardFaults(holes).empty()) << "pieces fall through a row of holes";

    Stage deadHead = plain();
    deadHead.defaultSpawnLine[4] = false;
    EXPECT_EQ(BoardFaults(deadHead), std::vector<std::string>{"cell (4, 0): no piece can ever reach it"});

    Stage sealed = plain();
    for (int x = 0; x < kLines; ++x) sealed.panels[x + kLines * 3].listinfo.push_back({PanelType::Fixed_Block, 1, 0, ""});
    const auto sealedFaults = BoardFaults(sealed);
    ASSERT_EQ(sealedFaults.size(), 45u) << "the five rows under the blocks";
    EXPECT_EQ(sealedFaults.front(), "cell (0, 4): no piece can ever reach it");

    Stage loop = plain();
    loop.isUseGravity = true;
    loop.DropDirs[3 + kLines * 4] = {DROP_DIR::R};
    loop.DropDirs[4 + kLines * 4] = {DROP_DIR::L};
    const auto loopFaults = BoardFaults(loop);
    EXPECT_NE(std::find(loopFaults.begin(), loopFaults.end(), "cell (3, 4): its drop directions loop"), loopFaults.end());

    Stage noHead = plain();
    for (int y = 0; y < 2; ++y) noHead.panels[kLines * y].listinfo.push_back({PanelType::Fixed_Block, 1, 0, ""});
    for (int y = 2; y < kLines; ++y) noHead.panels[kLines * y].listinfo = {{PanelType::Default_Empty, -1, 0, ""}};
    EXPECT_EQ(BoardFaults(noHead), std::vector<std::string>{"column 0 spawns but has no line head that can"});

    // A column head that does not spawn is fed through a warp from the foot of its neighbour.
    Stage warped = plain();
    warped.defaultSpawnLine[8] = false;
    EXPECT_EQ(BoardFaults(warped), std::vector<std::string>{"cell (8, 0): no piece can ever reach it"});
    warped.panels[7 + kLines * 8].listinfo.push_back({PanelType::Warp_In, 1, 1, ""});
    warped.panels[8].listinfo.push_back({PanelType::Warp_Out, 1, 1, ""});
    EXPECT_TRUE(BoardFaults(warped).empty());

    Stage readyMatch = plain();
    for (int x = 0; x < 3; ++x) readyMatch.colors[x] = ColorType::RED;
    EXPECT_EQ(ReadyMatchFaults(readyMatch).size(), 1u);
}

}  // namespace
