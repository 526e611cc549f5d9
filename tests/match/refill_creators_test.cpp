// Creators feed the cell below them: an empty creator spawns like a line head (its cell's
// spawn lines apply), the stage-piece creators make their kind when the rule allows and a
// plain piece otherwise; an empty creator beside a hole feeds the cell diagonally below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pieces/Item.h"
#include "refill_fixture.h"

using namespace matchtest;

namespace {

CellSpec Creator(PanelType kind) { return {ItemType::None, ColorType::None, {Layer(kind)}, true}; }

const Legend kCreators = {
    {'C', Creator(PanelType::Creator_Empty)},
    {'S', Creator(PanelType::Creator_Sprial)},
    {'T', Creator(PanelType::Creator_Sprial_TimeBomb)},
    {'F', Creator(PanelType::Creator_Food)},
};

}  // namespace

TEST_F(RefillTest, AnEmptyCreatorSpawnsUnderTheSpawnLinesOfTheCellBelow) {
    for (const bool columnOn : {true, false}) {
        SCOPED_TRACE(columnOn ? "column on" : "column off");
        Stage stage = MakeStage({"#C#######", "#.#######", "#.#######", "#.#######"}, kCreators);
        stage.defaultSpawnLine[1] = columnOn;
        BuildLines(stage);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Column(1)[0], 'X');
        EXPECT_EQ(Column(1).substr(1, 3).find('.'), columnOn ? std::string::npos : 0u) << Column(1);
        EXPECT_EQ(PieceAt(1, 0), nullptr);
        ExpectPiecesInPlace();
    }
}

TEST_F(RefillTest, StagePieceCreatorsMakeTheirKindWhenTheRuleAllowsAndAPlainPieceOtherwise) {
    // Spirals are allowed once; creators ignore the spiral spawn columns (all off here).
    Stage stage = MakeStage({"#S#T#F###", "#.#.#.###", "#.#.#.###"}, kCreators);
    stage.Spiral_MaxExist = 1;
    stage.Spiral_MinExist = 1;
    BuildLines(stage);
    ASSERT_TRUE(Settle());
    // The spiral creator came first in index order and took the one spiral; the spiral and
    // time-bomb creator then found no rule saying yes; the food creator has no food goal.
    EXPECT_EQ(Column(1)[0], 'X');
    EXPECT_EQ(Column(1)[2], 's') << Column(1);
    EXPECT_EQ(PieceAt(1, 1)->m_ItemType, ItemType::Normal);
    for (int x : {3, 5}) {
        EXPECT_EQ(Column(x)[0], 'X');
        for (int y = 1; y < 3; ++y) EXPECT_EQ(PieceAt(x, y)->m_ItemType, ItemType::Normal) << x << "," << y;
    }
    ExpectPiecesInPlace();
}

TEST_F(RefillTest, AnEmptyCellBelowAHoleTakesItsPieceFromAnEmptyCreatorBeside) {
    // (1, 2) is fed through the hole (1, 1) by (1, 0), which cannot spawn (row 0 is off);
    // the empty creator (2, 1) beside the hole makes a piece for (1, 2) instead.
    Stage stage = MakeStage({"#.#######", "##C######", "#.#######"}, kCreators);
    (*stage.defaultSpawnLineY)[0] = false;
    BuildLines(stage);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Column(1).substr(0, 2), ".#");
    ASSERT_NE(PieceAt(1, 2), nullptr);
    EXPECT_EQ(PieceAt(1, 2)->m_ItemType, ItemType::Normal);
    EXPECT_EQ(PieceAt(1, 0), nullptr);
    ExpectPiecesInPlace();
}

TEST_F(RefillTest, FoodComesFromTheTopSpawnAndFoodCreatorsWhileTheGoalKeeperSuppliesIt) {
    struct Case {
        const char* name;
        MissionKind goal;
        ItemType made;
    };
    // A food goal of a kind that is no food makes ordinary pieces: the slot creates nothing.
    for (const Case& c : {Case{"strawberry cake", MissionKind::StrawberryCake, ItemType::Misson_Food1},
                          Case{"no food kind", MissionKind::Red, ItemType::Normal}}) {
        SCOPED_TRACE(c.name);
        Stage stage = MakeStage({"...F.....", "........."}, kCreators);
        stage.isFoodMission = true;
        stage.foodSpawnLine[0] = true;
        stage.food_MaxExist = 2;
        stage.food_SpawnCnt = 2;
        stage.missionInfo = {{MissionType::Food, c.goal, 2}};
        BuildLines(stage);
        scene->mission->MissionSetting(scene->match->m_CSD);
        ASSERT_TRUE(Cell(0, 0)->TopSpawnItem());
        ASSERT_TRUE(Cell(3, 1)->CreatorSpawnItem(Cell(3, 0)));
        ASSERT_TRUE(Cell(1, 0)->TopSpawnItem());
        EXPECT_EQ(PieceAt(0, 0)->m_ItemType, c.made);
        EXPECT_EQ(PieceAt(3, 1)->m_ItemType, c.made);
        // Column 1 is no food column.
        EXPECT_EQ(PieceAt(1, 0)->m_ItemType, ItemType::Normal);
        ASSERT_TRUE(Settle());
        ExpectPiecesInPlace();
    }
}
