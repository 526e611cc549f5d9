// The refill of drop lines: straight lines keep their order and spawn at their heads, spawn
// lines switched off leave their cells empty, pieces pass holes, slide in diagonally under
// blocks, cells with several directions pick a side that can deliver, and the top spawn's
// tutorial colours and stage-piece rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pieces/Item.h"
#include "platform/core/Log.h"
#include "refill_fixture.h"

using namespace matchtest;

namespace {

const std::vector<std::string> kEmptyBoard(9, ".........");

}  // namespace

TEST_F(RefillTest, ALineFallsInOrderAndItsHeadSpawns) {
    std::vector<std::string> rows(9, "?????????");
    rows[0][0] = 'R';
    rows[1][0] = 'G';
    rows[2][0] = 'B';
    for (int y = 3; y < 9; ++y) rows[static_cast<std::size_t>(y)][0] = '.';
    BuildLines(rows);
    Item* red = PieceAt(0, 0);
    Item* green = PieceAt(0, 1);
    Item* blue = PieceAt(0, 2);

    ASSERT_TRUE(Settle());
    EXPECT_EQ(PieceAt(0, 8), blue);
    EXPECT_EQ(PieceAt(0, 7), green);
    EXPECT_EQ(PieceAt(0, 6), red);
    for (int y = 0; y < 9; ++y) EXPECT_EQ(Row(y).find('.'), std::string::npos) << "row " << y;
    ExpectPiecesInPlace();
    // Every cell that received a piece is marked for the next matching pass.
    for (int y = 0; y < 9; ++y) EXPECT_TRUE(Cell(0, y)->m_MatchingCheck) << y;
    EXPECT_FALSE(Cell(1, 8)->m_MatchingCheck);
}

TEST_F(RefillTest, SpawnLinesSwitchedOffLeaveTheirCellsEmpty) {
    // Column patterns: '.' empty, '#' hole, '*' any piece.
    struct Case {
        const char* name;
        bool gravity;
        int columnOff;  // -1: none
        int rowOff;     // -1: none
        bool holesBeside;  // columns 2 and 4 are holes
        std::string column3;
        std::string column5;
    };
    const std::vector<Case> cases = {
        {"column 3 off, alone", true, 3, -1, true, ".........", "*********"},
        // The head never spawns; the cells below it are still reached diagonally.
        {"column 3 off, beside full columns", true, 3, -1, false, ".********", "*********"},
        // On a gravity stage a head needs its row on as well: every head is in row 0.
        {"row 0 off on a gravity stage", true, -1, 0, false, ".........", "........."},
        {"rows are ignored without gravity", false, -1, 0, false, "*********", "*********"},
    };
    auto matches = [](const std::string& pattern, const std::string& column) {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const bool piece = column[i] != '.' && column[i] != '#' && column[i] != 'X';
            if (pattern[i] == '*' ? !piece : pattern[i] != column[i]) return false;
        }
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage = MakeStage(c.holesBeside ? std::vector<std::string>(9, "..#.#....") : kEmptyBoard);
        stage.isUseGravity = c.gravity;
        if (c.columnOff >= 0) stage.defaultSpawnLine[static_cast<std::size_t>(c.columnOff)] = false;
        if (c.rowOff >= 0) (*stage.defaultSpawnLineY)[static_cast<std::size_t>(c.rowOff)] = false;
        BuildLines(stage);
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(matches(c.column3, Column(3))) << Column(3);
        EXPECT_TRUE(matches(c.column5, Column(5))) << Column(5);
        ExpectPiecesInPlace();
    }
}

TEST_F(RefillTest, PiecesPassThroughAHoleAndNeverStopOnIt) {
    std::vector<std::string> rows(9, "?????????");
    const std::string column = "RGB#.....";
    for (int y = 0; y < 9; ++y) rows[static_cast<std::size_t>(y)][2] = column[static_cast<std::size_t>(y)];
    BuildLines(rows);
    Item* red = PieceAt(2, 0);
    Item* blue = PieceAt(2, 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PieceAt(2, 8), blue);
    EXPECT_EQ(PieceAt(2, 6), red);
    EXPECT_EQ(Column(2)[3], '#');
    EXPECT_EQ(Column(2).find('.'), std::string::npos) << Column(2);
    ExpectPiecesInPlace();
}

TEST_F(RefillTest, DiagonalSlidesFillTheCellsUnderABlock) {
    std::vector<std::string> rows(9, "?????????");
    rows[2][4] = 'X';
    for (int y = 3; y < 9; ++y) rows[static_cast<std::size_t>(y)][4] = '.';
    BuildLines(rows);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Column(4)[2], 'X') << Column(4);
    EXPECT_EQ(Column(4).find('.'), std::string::npos) << Column(4);
    ExpectPiecesInPlace();
}

TEST_F(RefillTest, ADiagonalSlideWaitsUntilTheStraightFlowBelowItsSourceIsFilled) {
    // Columns 3 and 4 only, nothing spawns; (4, 0) is a block, so column 4 can fill only
    // diagonally from column 3.
    Stage stage = MakeStage({"###.X####", "###R.####", "###..####"});
    SpawnColumnsOff(stage, {3, 4});
    BuildLines(stage);
    Item* red = PieceAt(3, 1);

    // (3, 2) below the red piece is still empty: the red piece may not slide into (4, 2).
    Cell(4, 2)->GravityDropItemRow(nullptr);
    EXPECT_EQ(PieceAt(3, 1), red);
    EXPECT_EQ(PieceAt(4, 2), nullptr);
    EXPECT_FALSE(AnyFalling());

    // Once the cell below it is filled, it slides.
    Cell(3, 2)->GenItem(ItemType::Normal, ColorType::GREEN, 0, false, false, false);
    Cell(4, 2)->GravityDropItemRow(nullptr);
    EXPECT_EQ(PieceAt(4, 2), red);
    EXPECT_EQ(PieceAt(3, 1), nullptr);
    EXPECT_TRUE(Cell(4, 2)->m_DropAnim);
    EXPECT_EQ(red->m_ItemDrop.consecutively, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Column(3).substr(0, 3), "..G");
    EXPECT_EQ(Column(4).substr(0, 3), "X.R");
    ExpectPiecesInPlace();
}

TEST_F(RefillTest, SideDropKeepsItsSideWhileItDeliversAndFlipsWhenTheOtherStepsIn) {
    BuildLines({"?????????", "?????????", "???.XR???", "????.????"});
    Board* cell = Cell(4, 3);
    cell->Side_Dir = SQR_DIR::TOPLEFT;
    // The left source (3, 2) is empty: the right one steps in and becomes the preference.
    EXPECT_EQ(cell->SideDrop(cell), Cell(5, 2));
    EXPECT_EQ(cell->Side_Dir, SQR_DIR::TOPRIGHT);
    // With both sides able to deliver, the preferred side is kept.
    Cell(3, 2)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    EXPECT_EQ(cell->SideDrop(cell), Cell(5, 2));
    EXPECT_EQ(cell->Side_Dir, SQR_DIR::TOPRIGHT);
    cell->Side_Dir = SQR_DIR::TOPLEFT;
    EXPECT_EQ(cell->SideDrop(cell), Cell(3, 2));
    EXPECT_EQ(cell->Side_Dir, SQR_DIR::TOPLEFT);
}

TEST_F(RefillTest, ACellWithSeveralDirectionsTakesASideThatCanDeliver) {
    // (4, 4) takes from above or from the left; above it is empty, on its left a piece.
    Stage stage = MakeStage({"?????????", "?????????", "?????????", "????.????", "???R.????"});
    stage.DropDirs[4 + 9 * 4] = {DROP_DIR::U, DROP_DIR::L};
    // (0, 4) takes from above or from the left, which is off the board.
    stage.DropDirs[0 + 9 * 4] = {DROP_DIR::U, DROP_DIR::L};
    BuildLines(stage);
    Board* cell = Cell(4, 4);
    for (int draw = 0; draw < 40; ++draw) {
        cell->ChangeDropDir(nullptr);
        EXPECT_EQ(cell->Drop_Dir(), DROP_DIR::L);
    }
    // A drawn side off the board stays drawn, even though the other side could deliver.
    int drawnOff = 0;
    for (int draw = 0; draw < 40; ++draw) {
        Cell(0, 4)->ChangeDropDir(nullptr);
        if (Cell(0, 4)->Drop_Dir() == DROP_DIR::L) ++drawnOff;
    }
    EXPECT_GT(drawnOff, 0);
    EXPECT_LT(drawnOff, 40);

    // Holding a piece, such a cell refills nothing upstream.
    cell->GenItem(ItemType::Normal, ColorType::BLUE, 0, false, false, false);
    Cell(4, 3)->ItemDestroy();
    Cell(4, 2)->GenItem(ItemType::Normal, ColorType::GREEN, 0, false, false, false);
    Item* green = PieceAt(4, 2);
    EXPECT_FALSE(cell->GravityDropItemRow(nullptr));
    EXPECT_EQ(PieceAt(4, 2), green);
    EXPECT_FALSE(Cell(4, 3)->m_DropAnim);
}

TEST_F(RefillTest, TutorialColoursComeFirstAtAnyTopSpawn) {
    BuildLines(kEmptyBoard);
    Board::isTutorialSeed = true;
    Board::List_Seed = {ColorType::RED, ColorType::BLUE};
    ASSERT_TRUE(Cell(6, 0)->TopSpawnItem());
    ASSERT_TRUE(Cell(2, 0)->TopSpawnItem());
    EXPECT_EQ(PieceAt(6, 0)->m_Color, ColorType::RED);
    EXPECT_EQ(PieceAt(2, 0)->m_Color, ColorType::BLUE);
    EXPECT_FALSE(Board::isTutorialSeed);
    ASSERT_TRUE(Cell(4, 0)->TopSpawnItem());
    EXPECT_EQ(PieceAt(4, 0)->m_ItemType, ItemType::Normal);

    // A seed flag whose colours have run out ends the seed; the spawn follows the rules.
    Board::isTutorialSeed = true;
    engine::Log::Capture log;
    ASSERT_TRUE(Cell(5, 0)->TopSpawnItem());
    EXPECT_FALSE(Board::isTutorialSeed);
    EXPECT_TRUE(log.Contains("scripted colours", engine::LogLevel::Warning));
    ASSERT_TRUE(Settle());
    ExpectPiecesInPlace();
}

TEST_F(RefillTest, TheTopSpawnAsksTheStagePieceRulesInOrder) {
    Stage stage = MakeStage(kEmptyBoard);
    // Spirals may come in column 1; one time bomb in column 1 or 2.
    stage.SpiralSpawnLine[1] = true;
    stage.Spiral_MaxExist = 1;
    stage.Spiral_MinExist = 1;
    stage.TimeBombSpawnLine[1] = true;
    stage.TimeBombSpawnLine[2] = true;
    stage.TimeBomb_MaxExist = 2;
    stage.TimeBomb_SpawnCnt = 1;
    BuildLines(stage);
    // Both rules would say yes on (1, 0): only the spiral rule is asked, so the one time
    // bomb of the window is still there for column 2.
    ASSERT_TRUE(Cell(1, 0)->TopSpawnItem());
    EXPECT_EQ(PieceAt(1, 0)->m_ItemType, ItemType::Spiral);
    EXPECT_EQ(PieceAt(1, 0)->m_Color, ColorType::None);
    ASSERT_TRUE(Cell(2, 0)->TopSpawnItem());
    EXPECT_EQ(PieceAt(2, 0)->m_ItemType, ItemType::TimeBomb);
    EXPECT_NE(PieceAt(2, 0)->m_Color, ColorType::Rnd);
    ASSERT_TRUE(Cell(2, 1)->TopSpawnItem());
    EXPECT_EQ(PieceAt(2, 1)->m_ItemType, ItemType::Normal);
    ASSERT_TRUE(Cell(3, 0)->TopSpawnItem());
    EXPECT_EQ(PieceAt(3, 0)->m_ItemType, ItemType::Normal);
}
