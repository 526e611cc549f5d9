// Match finding around a cell: runs, squares, the combined test of the swap, and what stops
// a walk.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/BoardFixture.h"

using namespace matchtest;
using Coord = std::pair<int, int>;

// Each case asks the same cell for its horizontal and its vertical run, so a case also proves that
// the other direction stays empty. Coordinates are column first, and the centre cell is not part
// of the expected lists.
TEST_F(BoardTest, RunsThroughACell) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        Coord cell;
        std::vector<Coord> horizontal;
        std::vector<Coord> vertical;
    };
    const std::vector<Case> cases = {
        {"R R x R R: left part nearest first, then right part", {"RRRRR"}, {2, 0}, {{1, 0}, {0, 0}, {3, 0}, {4, 0}}, {}},
        {"R x G: one partner is no run", {"RRG"}, {1, 0}, {}, {}},
        {"a column of four", {"G", "R", "R", "R", "R", "G"}, {0, 2}, {}, {{0, 1}, {0, 3}, {0, 4}}},
        {"a run of colour None also matches", {"nnn"}, {1, 0}, {{0, 0}, {2, 0}}, {}},
        {"a hole ends the run", {"RR#RR"}, {1, 0}, {}, {}},
    };
    const Legend legend = {{'n', Piece(ItemType::Normal, ColorType::None)}};
    // The list starts with a cell that belongs to no expected run, so the first case holds only if
    // the search empties the list it is given. Later calls reuse the previous result in the same
    // way.
    std::vector<Board*> list = {Cell(8, 8)};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Build(k.picture, legend);
        Board* c = Cell(k.cell.first, k.cell.second);
        c->FindMatchesHorizontal(list);
        EXPECT_EQ(Coords(list), k.horizontal);
        c->FindMatchesVertical(list);
        EXPECT_EQ(Coords(list), k.vertical);
    }
}

// The centre (2, 0) has two reds on either side, so either pair alone still makes a run when the
// other side is cut off.
TEST_F(BoardTest, BurstingFallingOrLockedCellsStopTheWalk) {
    const Legend legend = {{'b', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Bottle_Cage)})}};
    std::vector<Board*> list;
    Build({"RRRRR"}, legend);
    Cell(3, 0)->m_ItemBrusting = true;
    Cell(2, 0)->FindMatchesHorizontal(list);
    EXPECT_EQ(Coords(list), (std::vector<Coord>{{1, 0}, {0, 0}}));
    // The burst flag is taken back first, so that the falling flag alone explains the next result:
    // the walk left ends at (1, 0) and does not reach the red at (0, 0) behind it.
    Cell(3, 0)->m_ItemBrusting = false;
    Cell(1, 0)->m_DropAnim = true;
    Cell(2, 0)->FindMatchesHorizontal(list);
    EXPECT_EQ(Coords(list), (std::vector<Coord>{{3, 0}, {4, 0}}));

    // A layer that forbids matching stops the walk too.
    Build({"RRbRR"}, legend);
    // From (1, 0) only (0, 0) is left as a partner, because the caged red at (2, 0) ends the walk
    // to the right. One partner is too few.
    Cell(1, 0)->FindMatchesHorizontal(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Coords(Cell(1, 0)->FindMatchesAround(2)), std::vector<Coord>{});
    // The combined test does not consult the centre's own layers, only its piece.
    EXPECT_EQ(Coords(Cell(2, 0)->FindMatchesAround(2)), (std::vector<Coord>{{1, 0}, {0, 0}, {3, 0}, {4, 0}}));
}

// The colour comes from the argument and not from the start cell, so the walk works from the gap
// at (0, 0) as well as from the green at (4, 0).
TEST_F(BoardTest, TheWalkStartsNextToAnyCellWithAnyColour) {
    Build({".BBBG"});
    std::vector<Board*> list;
    Cell(0, 0)->FindMatches_Dir_Recursive(ColorType::BLUE, list, SQR_DIR::RIGHT);
    EXPECT_EQ(Coords(list), (std::vector<Coord>{{1, 0}, {2, 0}, {3, 0}}));
    // The directional walk does not empty the list, unlike the run searches: three blues from the
    // left and three from the right make six entries, with the same cells listed twice.
    Cell(4, 0)->FindMatches_Dir_Recursive(ColorType::BLUE, list, SQR_DIR::LEFT);
    EXPECT_EQ(list.size(), 6u);  // appended, nearest first
    EXPECT_TRUE(Cell(0, 0)->CheckColorMatch(ColorType::BLUE, SQR_DIR::RIGHT));
    // A successful colour check leaves the neighbour it looked at in checkboard. To the left of
    // column 0 there is no cell, and the check answers false.
    EXPECT_EQ(Cell(0, 0)->checkboard, Cell(1, 0));
    EXPECT_FALSE(Cell(0, 0)->CheckColorMatch(ColorType::BLUE, SQR_DIR::LEFT));
}

// The block is three wide and two high, so (4, 4) is a corner of two squares, and only the one
// above-left is reported. A square lists the vertical neighbour, then the horizontal one, then the
// diagonal.
TEST_F(BoardTest, SquaresAreTriedInTheirOrderAndOnlyOneIsReported) {
    Build({"", "", "", "...RRR", "...RRR"});
    std::vector<Board*> square;
    Cell(4, 4)->FindMatchesSquare(square);
    EXPECT_EQ(Coords(square), (std::vector<Coord>{{4, 3}, {3, 4}, {3, 3}}));
    Cell(5, 4)->FindMatchesSquare(square);
    EXPECT_EQ(Coords(square), (std::vector<Coord>{{5, 3}, {4, 4}, {4, 3}}));
    Cell(3, 3)->FindMatchesSquare(square);
    EXPECT_EQ(Coords(square), (std::vector<Coord>{{3, 4}, {4, 3}, {4, 4}}));
    // Three red corners and a green one make no square, and the square found before is cleared
    // from the list.
    Build({"RG", "RR"});
    Cell(0, 1)->FindMatchesSquare(square);
    EXPECT_TRUE(square.empty());
}

TEST_F(BoardTest, FindMatchesAroundJoinsRunsAndSquaresWithoutDuplicates) {
    // (4,4) lies in a column of three and in the square above-left of it.
    Build({"", "", "....R", "...RR", "...RRG"});
    Board* c = Cell(4, 4);
    const std::vector<Board*>& found = c->FindMatchesAround(2);
    // (4, 3) is in both the column and the square but appears once, at its place in the run; the
    // square then adds just (3, 4) and (3, 3).
    EXPECT_EQ(Coords(found), (std::vector<Coord>{{4, 3}, {4, 2}, {3, 4}, {3, 3}}));
    // The same list object comes back; a second call overwrites it.
    const std::vector<Board*>& again = Cell(3, 4)->FindMatchesAround(2);
    // The two cells hand out different lists, so a result survives a search from the other cell
    // but not another search from its own.
    EXPECT_NE(&again, &found);
    EXPECT_EQ(&c->FindMatchesAround(2), &found);
    // With (4, 2) blue the column has one partner left and is no run. (4, 3) stays in the result
    // through the square alone.
    Cell(4, 2)->m_Item->m_Color = ColorType::BLUE;
    EXPECT_EQ(Coords(c->FindMatchesAround(2)), (std::vector<Coord>{{4, 3}, {3, 4}, {3, 3}}));
}

TEST_F(BoardTest, FindMatchesAroundNeedsAMatchablePiece) {
    // Both pieces have colour None, so a comparison of colours alone would join the rainbow with
    // its neighbours.
    const Legend legend = {{'w', Piece(ItemType::Rainbow, ColorType::None)}, {'n', Piece(ItemType::Normal, ColorType::None)}};
    Build({"RR.RR", "nnwnn"}, legend);
    EXPECT_TRUE(Cell(2, 0)->FindMatchesAround(2).empty());
    // A rainbow never matches, whatever stands around it.
    EXPECT_TRUE(Cell(2, 1)->FindMatchesAround(2).empty());
    // (1, 1) has one partner at (0, 1); the rainbow at (2, 1) ends the walk although its colour is
    // equal.
    EXPECT_EQ(Cell(1, 1)->FindMatchesAround(2).size(), 0u);
}
