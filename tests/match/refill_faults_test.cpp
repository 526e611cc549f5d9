// Faults the refill must survive: a fall whose piece is inactive, a spawn that makes no
// piece, and stage data whose drop directions, holes or warps run in a circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pieces/Item.h"
#include "pieces/ItemManager.h"
#include "platform/core/Log.h"
#include "refill_fixture.h"

using namespace matchtest;

namespace {

std::size_t ErrorsContaining(const engine::Log::Capture& log, const std::string& fragment) {
    return static_cast<std::size_t>(std::count_if(log.Lines().begin(), log.Lines().end(), [&](const engine::LogLine& l) {
        return l.level == engine::LogLevel::Error && l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace

TEST_F(RefillTest, AFallThatCannotStartSetsThePieceInPlaceAndTheBoardSettles) {
    Stage stage = MakeStage({"R########", ".########", ".########"});
    SpawnColumnsOff(stage, {0});
    BuildLines(stage);
    Item* red = PieceAt(0, 0);
    red->gameObject()->SetActive(false);
    engine::Log::Capture log;
    Cell(0, 2)->GravityDropItemRow(nullptr);
    // The piece moved into (0, 1) without a fall: the cell is not left falling.
    EXPECT_EQ(Cell(0, 1)->m_Item.get(), red);
    EXPECT_EQ(red->m_Board.get(), Cell(0, 1));
    EXPECT_FALSE(Cell(0, 1)->m_DropAnim);
    EXPECT_TRUE(Cell(0, 1)->m_MatchingCheck);
    EXPECT_EQ(red->transform()->position(), Cell(0, 1)->GetBoardPos());
    EXPECT_TRUE(log.Contains("inactive", engine::LogLevel::Info));
    EXPECT_TRUE(Settle());
}

TEST_F(RefillTest, ASpawnThatMakesNoPieceStartsNoFall) {
    // Without a template for plain pieces the heads cannot make anything.
    std::erase_if(scene->items->List_Item, [](const ItemObj& row) { return row.m_ItemType == ItemType::Normal; });
    BuildLines(std::vector<std::string>(3, "........."));
    engine::Log::Capture log;
    EXPECT_FALSE(Cell(0, 0)->TopSpawnItem());
    EXPECT_FALSE(Cell(0, 0)->m_DropAnim);
    EXPECT_TRUE(log.Contains("made no piece", engine::LogLevel::Error));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Row(0), ".........");
    EXPECT_EQ(Row(2), ".........");
}

TEST_F(RefillTest, DropDirectionsInACircleEndTheRefillWithOneErrorPerCell) {
    // (0, 0) takes its pieces from below and (0, 1) from above: each is the other's source.
    for (const char* picture : {"..", "RG"}) {
        SCOPED_TRACE(picture);
        Stage stage = MakeStage({std::string(1, picture[0]) + "########", std::string(1, picture[1]) + "########"});
        stage.DropDirs[0] = {DROP_DIR::D};
        BuildLines(stage);
        engine::Log::Capture log;
        Cell(0, 1)->GravityDropItemRow(nullptr);
        Cell(0, 1)->GravityDropItemRow(nullptr);
        EXPECT_EQ(ErrorsContaining(log, "circle"), 1u);
        EXPECT_FALSE(AnyFalling());
    }
}

TEST_F(RefillTest, HolesInACircleEndTheSourceWalk) {
    // (0, 0) takes from below, through the holes (0, 1) and (0, 2) that feed each other.
    Stage stage = MakeStage({".########", "#########", "#########", ".########"});
    stage.DropDirs[0] = {DROP_DIR::D};
    stage.DropDirs[9] = {DROP_DIR::D};
    stage.DropDirs[18] = {DROP_DIR::U};
    BuildLines(stage);
    engine::Log::Capture log;
    EXPECT_EQ(Cell(0, 0)->GetDropBoard(), nullptr);
    EXPECT_EQ(ErrorsContaining(log, "circle"), 1u);
    // The cell has no source and spawns like a head.
    EXPECT_TRUE(Settle());
    EXPECT_NE(PieceAt(0, 0), nullptr);
}

TEST_F(RefillTest, WarpsInACircleEndTheLandingTest) {
    // (0, 0) and (2, 0) are each the other's entrance and exit.
    const Legend legend = {
        {'A', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Warp_In, 1, 1), Layer(PanelType::Warp_Out, 1, 2)})},
        {'B', Piece(ItemType::Normal, ColorType::BLUE, {Layer(PanelType::Warp_In, 1, 2), Layer(PanelType::Warp_Out, 1, 1)})},
    };
    Stage stage = MakeStage({"A#B######"}, legend);
    SpawnColumnsOff(stage, {0, 2});
    BuildLines(stage);
    engine::Log::Capture log;
    EXPECT_TRUE(Cell(0, 0)->CheckLastDrop());
    EXPECT_EQ(ErrorsContaining(log, "circle"), 1u);
    EXPECT_TRUE(Settle());
}

TEST_F(RefillTest, AWarpThatFeedsItsOwnLineEndsTheRefill) {
    // The bottom of column 0 is an entrance whose exit heads the same column.
    const Legend legend = {
        {'I', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Warp_In, 1, 1)})},
        {'E', {ItemType::None, ColorType::None, {Layer(PanelType::Warp_Out, 1, 1)}, true}},
    };
    Stage stage = MakeStage({"E########", ".########", "I########"}, legend);
    SpawnColumnsOff(stage, {0});
    BuildLines(stage);
    engine::Log::Capture log;
    for (int frame = 0; frame < 3; ++frame) {
        Cell(0, 1)->GravityDropItemRow(nullptr);
        backend->Step();
    }
    EXPECT_EQ(ErrorsContaining(log, "circle"), 1u);
    // The piece goes round once and then stays on the entrance.
    EXPECT_TRUE(Settle());
    EXPECT_EQ(Column(0).substr(0, 3), "..R");
    EXPECT_EQ(PieceAt(0, 2)->m_WarpPassCount, 1);
}

TEST_F(RefillTest, APieceDoesNotSwingForEverBetweenTwoCellsThatTakeFromEachOther) {
    // (0, 1) takes from above or from below; (0, 2) below it takes from (0, 1).
    Stage stage = MakeStage({"R########", ".########", ".########"});
    stage.DropDirs[9] = {DROP_DIR::U, DROP_DIR::D};
    SpawnColumnsOff(stage, {0});
    BuildLines(stage);
    engine::Log::Capture log;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Column(0).substr(0, 3), "..R");
    EXPECT_EQ(ErrorsContaining(log, "circle"), 1u);
}
