// The refill's queries on the drop lines: a cell's source (through holes and warps), the
// cells that take their pieces from a cell, the landing test, and the diagonal line test.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "match/MatchingStep.h"
#include "refill_fixture.h"

using namespace matchtest;
using Coord = std::pair<int, int>;

namespace {

const Legend kLegend = {
    {'I', {ItemType::None, ColorType::None, {Layer(PanelType::Warp_In, 1, 1)}, true}},
    {'E', {ItemType::None, ColorType::None, {Layer(PanelType::Warp_Out, 1, 1)}, true}},
    {'C', {ItemType::None, ColorType::None, {Layer(PanelType::Creator_Empty)}, true}},
};

}  // namespace

TEST_F(RefillTest, TheSourceOfACellSkipsHolesAndCrossesWarps) {
    // Column 2: a hole at row 3. Column 0: a hole on the edge. Column 5: a hole whose upper
    // neighbour has two directions. (7, 6) is the exit of the entrance (7, 2).
    Stage stage = MakeStage({"#????????", ".????????", "????????I", "??#??#???", "?????.???", "???????#?",
                             "???????E?", "?????????", "?????????"},
                            kLegend);
    stage.DropDirs[5 + 9 * 2] = {DROP_DIR::U, DROP_DIR::L};
    BuildLines(stage);
    EXPECT_EQ(Cell(2, 4)->GetDropBoard(), Cell(2, 2));
    EXPECT_EQ(Cell(0, 1)->GetDropBoard(), nullptr);
    EXPECT_EQ(Cell(5, 4)->GetDropBoard(), Cell(5, 3));
    EXPECT_EQ(Cell(7, 6)->GetDropBoard(), Cell(8, 2)) << "the exit's source is its entrance";
    EXPECT_EQ(Cell(4, 4)->GetDropBoard(), Cell(4, 3));
    EXPECT_EQ(Cell(2, 4)->GetTopBoard(), Cell(2, 2));
    EXPECT_EQ(Cell(7, 6)->GetTopBoard(), Cell(8, 2));
}

TEST_F(RefillTest, TheSourceOfACellFollowsLaterChangesToHoles) {
    // Column 2: a hole at row 3. Column 5: a hole at row 3 that may take from above or the left.
    Stage stage = MakeStage({"?????????", "?????????", "?????????", "??#??#???", "?????????", "?????????",
                             "?????????", "?????????", "?????????"});
    stage.DropDirs[5 + 9 * 3] = {DROP_DIR::U, DROP_DIR::L};
    BuildLines(stage);
    EXPECT_EQ(Cell(2, 4)->GetDropBoard(), Cell(2, 2));
    EXPECT_EQ(Cell(5, 4)->GetDropBoard(), Cell(5, 2));

    Cell(2, 2)->ItemDestroy();
    Cell(2, 2)->GenPanel(PanelType::Default_Empty, -1, 0, "");
    EXPECT_EQ(Cell(2, 4)->GetDropBoard(), Cell(2, 1)) << "a new hole is passed over";
    Cell(2, 3)->PanelDestroy(PanelType::Default_Empty);
    EXPECT_EQ(Cell(2, 4)->GetDropBoard(), Cell(2, 3)) << "a cell that is no longer a hole feeds again";

    Cell(5, 3)->SetDrop_Dir(DROP_DIR::L);
    EXPECT_EQ(Cell(5, 4)->GetDropBoard(), Cell(4, 3)) << "the line through a hole follows the hole's direction";
    Cell(5, 3)->SetDrop_Dir(DROP_DIR::U);
    EXPECT_EQ(Cell(5, 4)->GetDropBoard(), Cell(5, 2));
}

TEST_F(RefillTest, TheRefillWalkFollowsLaterChangesToItsLine) {
    // Column 2: a hole at row 3, so the line from the bottom passes from (2, 4) to (2, 2).
    BuildLines(MakeStage({"?????????", "?????????", "?????????", "??#??????", "?????????", "?????????",
                          "?????????", "?????????", "?????????"}));
    const Board* bottom = Cell(2, 8);
    EXPECT_FALSE(bottom->RefillWalkActs()) << "a full line only looks";
    Cell(2, 2)->ItemDestroy();
    EXPECT_TRUE(bottom->RefillWalkActs()) << "the cell above the hole waits";
    Cell(2, 2)->GenPanel(PanelType::Default_Empty, -1, 0, "");
    EXPECT_FALSE(bottom->RefillWalkActs()) << "the new hole is passed over to a full cell";
    Cell(2, 3)->PanelDestroy(PanelType::Default_Empty);
    EXPECT_TRUE(bottom->RefillWalkActs()) << "the old hole is a cell of the line again, and it waits";
}

TEST_F(RefillTest, TheCellsThatTakeFromACell) {
    // (5, 4) takes from above or from the left; (4, 5) is a block; (3, 5) an empty creator.
    Stage stage = MakeStage({"?????????", "?????????", "?????????", "?????????", "?????????", "???CX????",
                             "?????????", "?????????", "?????????"},
                            kLegend);
    stage.DropDirs[5 + 9 * 4] = {DROP_DIR::U, DROP_DIR::L};
    stage.DropDirs[3 + 9 * 5] = {DROP_DIR::R};
    BuildLines(stage);
    // A fixed neighbour does not count for the refill, but does for the fall.
    EXPECT_EQ(Coords(Cell(4, 4)->DropReference()), (std::vector<Coord>{{5, 4}}));
    EXPECT_EQ(Coords(Cell(4, 4)->GravityReference()), (std::vector<Coord>{{4, 5}, {5, 4}}));
    // A fixed cell has none for the refill; an empty creator (3, 5), although it takes from
    // (4, 5), is never one for the fall.
    EXPECT_TRUE(Cell(4, 5)->DropReference().empty());
    EXPECT_EQ(Coords(Cell(4, 5)->GravityReference()), (std::vector<Coord>{{4, 6}}));
}

TEST_F(RefillTest, TheLandingTestLooksAtTheCellsThatTakeFromTheCell) {
    BuildLines({"?????????", "?????????", "??.??????", "??I??????", "?????????", "?????????", "??E??????",
                "?????????", "?????????"},
               kLegend);
    // The bottom of a line: nothing takes from it.
    EXPECT_TRUE(Cell(0, 8)->CheckLastDrop());
    EXPECT_TRUE(Cell(0, 6)->CheckLastDrop()) << "(0, 7) below is filled";
    EXPECT_FALSE(Cell(2, 1)->CheckLastDrop()) << "(2, 2) below is empty";
    // (2, 3) is an entrance: the test goes on to its exit (2, 6).
    EXPECT_FALSE(Cell(2, 3)->CheckLastDrop());
    Cell(2, 6)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    EXPECT_TRUE(Cell(2, 3)->CheckLastDrop());
    // An empty cell below that is busy bursting counts as filled.
    Cell(2, 2)->m_ItemBrusting = true;
    EXPECT_TRUE(Cell(2, 1)->CheckLastDrop());
}

TEST_F(RefillTest, ADiagonalSourceIsOnALineWhenItFeedsOneOfTheCellsSources) {
    Stage stage = MakeStage(std::vector<std::string>(9, "?????????"));
    // (4, 4) takes from above or from the right; (5, 4) from above.
    stage.DropDirs[4 + 9 * 4] = {DROP_DIR::U, DROP_DIR::R};
    BuildLines(stage);
    EXPECT_TRUE(Cell(4, 4)->IsCheckDropLine(Cell(5, 3)));
    EXPECT_TRUE(Cell(4, 4)->IsCheckDropLine(Cell(4, 2)));
    EXPECT_FALSE(Cell(4, 4)->IsCheckDropLine(Cell(3, 3)));
}

TEST_F(RefillTest, TheStepsRefillSeesACellThatStartsWaitingAfterAFrameWhenNoneDid) {
    // Column 2 is full but for a block at row 4; each case makes one cell wait.
    enum class Way { PieceLeavesPlay, PieceTakenOff, BlockGoes };
    const std::pair<Way, Coord> cases[] = {
        {Way::PieceLeavesPlay, {2, 2}},
        {Way::PieceTakenOff, {2, 2}},
        {Way::BlockGoes, {2, 4}},
    };
    for (const auto& [way, at] : cases) {
        SCOPED_TRACE(static_cast<int>(way));
        BuildLines(MakeStage({"?????????", "?????????", "?????????", "?????????", "??X??????", "?????????",
                              "?????????", "?????????", "?????????"}));
        MatchingStep step;
        step.MatchMgr = scene->match;
        step.Drop();
        for (const Board* cell : scene->match->m_ListBoard) ASSERT_FALSE(cell->m_DropAnim) << "nothing waits";
        Board* cell = Cell(at.first, at.second);
        switch (way) {
            case Way::PieceLeavesPlay: PieceAt(at.first, at.second)->gameObject()->SetActive(false); break;
            case Way::PieceTakenOff: cell->m_Item = nullptr; break;
            case Way::BlockGoes: cell->PanelDestroy(PanelType::Fixed_Block); break;
        }
        step.Drop();
        EXPECT_TRUE(cell->IsItemExist());
        EXPECT_TRUE(cell->m_DropAnim) << "a piece falls into the cell";
    }
}
