// The board cell: grid queries, drop directions, predicates over the layer stack, layers,
// registries, pieces and area queries, on boards built from text pictures.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "pieces/BottleCagePanel.h"
#include "pieces/ConveyerBeltPanel.h"
#include "pieces/FoodArvPanel.h"
#include "pieces/NormalItem.h"
#include "pieces/RingPanel.h"
#include "pieces/StelePanel.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Belts.h"
#include "support/BoardFixture.h"

using namespace matchtest;
using Coord = std::pair<int, int>;

namespace {

// Nine rows of nine equal letters, for tests that look at the grid and its cells and not at
// particular pieces.
const std::vector<std::string> kFullBoard(9, "?????????");

}  // namespace

// Cells are stored row by row, so a cell's index is x + 9 * y and the last one, 80, is (8, 8). A
// lookup outside 0 to 8 gives null, which callers have to test for.
TEST_F(BoardTest, GridLookupIsNullOffTheBoardAndCellsSitOnTheirPitch) {
    Build(kFullBoard);
    EXPECT_EQ(scene->match->GetBoard(-1, 0), nullptr);
    EXPECT_EQ(scene->match->GetBoard(9, 0), nullptr);
    EXPECT_EQ(scene->match->GetBoard(0, 9), nullptr);
    EXPECT_EQ(scene->match->GetBoard(8, 8), scene->match->m_ListBoard.back());
    for (int i = 0; i < 81; ++i) {
        const Board* cell = scene->match->m_ListBoard[static_cast<std::size_t>(i)];
        EXPECT_EQ(cell->Index(), i);
    }
    // The pitch is 0.72 in both directions. Rows count downward while world y points up, so column
    // 3, row 2 lies at 3 * 0.72 = 2.16 and -2 * 0.72 = -1.44.
    const engine::Vector3 local = Cell(3, 2)->transform()->localPosition;
    EXPECT_FLOAT_EQ(local.x, 2.16f);
    EXPECT_FLOAT_EQ(local.y, -1.44f);
    EXPECT_TRUE(Cell(3, 2)->Equals(Cell(3, 2)));
    EXPECT_FALSE(Cell(3, 2)->Equals(Cell(2, 3)));
}

// The same neighbours can be reached by named methods, by SQR_DIR, by DROP_DIR and by number. Each
// way is checked from the middle cell (4, 4), where all eight neighbours exist, and the corners
// then show the null results.
TEST_F(BoardTest, NeighboursAndIndexers) {
    Build(kFullBoard);
    Board* c = Cell(4, 4);
    EXPECT_EQ(c->Top(), Cell(4, 3));
    EXPECT_EQ(c->Bottom(), Cell(4, 5));
    EXPECT_EQ(c->TopLeft(), Cell(3, 3));
    EXPECT_EQ(c->BottomRight(), Cell(5, 5));
    const std::vector<std::pair<SQR_DIR, Board*>> sqr = {
        {SQR_DIR::NONE, nullptr},          {SQR_DIR::TOP, Cell(4, 3)},      {SQR_DIR::BOTTOM, Cell(4, 5)},
        {SQR_DIR::LEFT, Cell(3, 4)},       {SQR_DIR::RIGHT, Cell(5, 4)},    {SQR_DIR::TOPRIGHT, Cell(5, 3)},
        {SQR_DIR::TOPLEFT, Cell(3, 3)},    {SQR_DIR::BOTTOMLEFT, Cell(3, 5)}, {SQR_DIR::BOTTOMRIGHT, Cell(5, 5)}};
    for (const auto& [dir, expected] : sqr) EXPECT_EQ((*c)[dir], expected) << engine::EnumName(dir);
    EXPECT_EQ((*c)[DROP_DIR::U], Cell(4, 3));
    EXPECT_EQ((*c)[DROP_DIR::D], Cell(4, 5));
    EXPECT_EQ((*c)[DROP_DIR::L], Cell(3, 4));
    EXPECT_EQ((*c)[DROP_DIR::R], Cell(5, 4));
    // List is a mark inside a direction list and not a direction, so it has no neighbour.
    EXPECT_EQ((*c)[DROP_DIR::List], nullptr);
    // The number indexer puts right before left.
    EXPECT_EQ((*c)[0], Cell(4, 3));
    EXPECT_EQ((*c)[1], Cell(4, 5));
    EXPECT_EQ((*c)[2], Cell(5, 4));
    EXPECT_EQ((*c)[3], Cell(3, 4));
    // Numbers outside 0 to 3 give null, on both sides of the range.
    EXPECT_EQ((*c)[4], nullptr);
    EXPECT_EQ((*c)[-1], nullptr);
    // Corners: everything off the grid is null.
    EXPECT_EQ(Cell(0, 0)->Top(), nullptr);
    EXPECT_EQ(Cell(0, 0)->Left(), nullptr);
    EXPECT_EQ(Cell(0, 0)->TopRight(), nullptr);
    EXPECT_EQ(Cell(0, 0)->BottomLeft(), nullptr);
    EXPECT_EQ(Cell(8, 8)->Right(), nullptr);
    EXPECT_EQ(Cell(8, 8)->BottomRight(), nullptr);
}

TEST_F(BoardTest, DropListMarkIsRemovedAndRemembered) {
    Stage s = MakeStage(kFullBoard);
    // Entry 4 + 9 * 4 = 40 belongs to cell (4, 4). The mark stands between two real directions to
    // show that taking it out keeps their order.
    s.DropDirs[4 + 9 * 4] = {DROP_DIR::L, DROP_DIR::List, DROP_DIR::U};
    scene->BuildBoard(s);
    Board* c = Cell(4, 4);
    EXPECT_EQ(c->PossibleDrop_Dirs, (std::vector<DROP_DIR>{DROP_DIR::L, DROP_DIR::U}));
    EXPECT_EQ(c->Drop_Dir(), DROP_DIR::L);
    EXPECT_TRUE(c->isListDrop);
    EXPECT_FALSE(Cell(4, 3)->isListDrop);
    // Drops() gives the feeder cells in the order of PossibleDrop_Dirs, while Drop() gives the one
    // for the direction now selected, at first entry 0.
    EXPECT_EQ(c->Drops(), (std::vector<Board*>{Cell(3, 4), Cell(4, 3)}));
    EXPECT_EQ(c->Drop(), Cell(3, 4));
    // Selecting a direction stores its position in the cell's own list: U is the second entry of
    // {L, U}, so the index becomes 1.
    c->SetDrop_Dir(DROP_DIR::U);
    EXPECT_EQ(c->SeleteDropIndex, 1);
    EXPECT_EQ(c->Drop(), Cell(4, 3));
    engine::Log::Capture cap;
    // R is not in this cell's list. The call logs an error and the earlier choice, U, stays
    // selected.
    c->SetDrop_Dir(DROP_DIR::R);
    EXPECT_EQ(c->Drop_Dir(), DROP_DIR::U);
    EXPECT_TRUE(cap.Contains("is not one of the cell's", engine::LogLevel::Error));
}

// Left and right are meant as seen when facing the feeder, not the screen. A cell fed from below
// looks down, so its left side is (5, 5), at the greater x. The vector also points at the feeder,
// in world axes where up is +y.
TEST_F(BoardTest, DropSidesFollowTheDirectionOfFall) {
    struct Case {
        DROP_DIR dir;
        Coord drop, left, right;
        engine::Vector3 vector;
    };
    const std::vector<Case> cases = {
        {DROP_DIR::U, {4, 3}, {3, 3}, {5, 3}, {0, 1, 0}},
        {DROP_DIR::D, {4, 5}, {5, 5}, {3, 5}, {0, -1, 0}},
        {DROP_DIR::L, {3, 4}, {3, 5}, {3, 3}, {-1, 0, 0}},
        {DROP_DIR::R, {5, 4}, {5, 3}, {5, 5}, {1, 0, 0}},
    };
    for (const Case& k : cases) {
        Stage s = MakeStage(kFullBoard);
        // Entry 40 is cell (4, 4). Its whole list is replaced by one direction, so the selected
        // direction is certain.
        s.DropDirs[40] = {k.dir};
        scene->BuildBoard(s);
        const Board* c = Cell(4, 4);
        SCOPED_TRACE(std::string(engine::EnumName(k.dir)));
        EXPECT_EQ(c->Drop(), Cell(k.drop.first, k.drop.second));
        EXPECT_EQ(c->DropLeft(), Cell(k.left.first, k.left.second));
        EXPECT_EQ(c->DropRight(), Cell(k.right.first, k.right.second));
        EXPECT_EQ(c->GetDropVector(), k.vector);
    }
    // At the edge there is no feeder and so no side.
    EXPECT_EQ(Cell(0, 0)->Drop(), nullptr);
    EXPECT_EQ(Cell(0, 0)->DropLeft(), nullptr);
    EXPECT_EQ(Cell(0, 0)->DropRight(), nullptr);
}

// Two kinds of bad stage data are told apart. Cells with no entry at all get an error and fall
// back to U; a cell whose entry holds no real direction gets a warning and stays without one.
TEST_F(BoardTest, MissingDropDirectionsAreLoggedAndSafe) {
    Stage s = MakeStage(kFullBoard);
    // Entries 0 to 39 remain, so the cells from 40, which is (4, 4), up to 80 have no list of
    // their own.
    s.DropDirs.resize(40);
    s.DropDirs[0] = {DROP_DIR::List};
    // The capture must exist before the board is built, because the messages are logged during the
    // build.
    engine::Log::Capture cap;
    scene->BuildBoard(s);
    EXPECT_TRUE(cap.Contains("gives no drop directions", engine::LogLevel::Error));
    EXPECT_EQ(Cell(8, 8)->PossibleDrop_Dirs, std::vector<DROP_DIR>{DROP_DIR::U});
    // A cell whose list held only the drop-list mark has no direction and no feeder.
    EXPECT_TRUE(cap.Contains("has no drop direction", engine::LogLevel::Warning));
    EXPECT_TRUE(Cell(0, 0)->isListDrop);
    // List doubles as the answer for "no direction", so code that reads Drop_Dir() has to expect
    // it besides the four real directions.
    EXPECT_EQ(Cell(0, 0)->Drop_Dir(), DROP_DIR::List);
    EXPECT_EQ(Cell(0, 0)->Drop(), nullptr);
    EXPECT_TRUE(Cell(0, 0)->Drops().empty());
}

// One row of the table stands for one cell of the picture. The first five answers depend on the
// layers alone; the "now" answers also need a piece in the cell, so a cell can allow matching and
// still have nothing to match.
TEST_F(BoardTest, PredicatesOverTheLayerStack) {
    const Legend legend = {
        {'l', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Lolly_Cage)})},
        {'i', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Ice_Cage)})},
        {'b', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Bottle_Cage)})},
    };
    // Spaces merely separate the letters, so this is one row of seven cells, x = 0 to 6, in the
    // order of the table below.
    Build({"R # X l i b ."}, legend);
    struct Row {
        const char* name;
        int x;
        bool exist, drop, match, swap, brust, cage, fixed, empty, nowMatch, nowSwitch, nowDrop, nowBrust, brustDestroy;
    };
    // exist/drop/match/swap/brust: every layer allows it.
    const std::vector<Row> rows = {
        {"no layer", 0, true, true, true, true, true, false, false, false, true, true, true, true, false},
        {"hole", 1, false, false, false, false, false, false, true, false, false, false, false, false, false},
        {"fixed block", 2, false, false, false, false, false, false, true, false, false, false, false, false, false},
        {"lolly cage", 3, true, false, true, false, false, true, false, false, true, false, false, false, true},
        {"ice cage", 4, true, false, true, false, false, true, false, false, true, false, false, false, true},
        {"bottle cage", 5, true, false, false, false, false, true, false, false, false, false, false, false, false},
        {"empty cell", 6, true, true, true, true, true, false, false, true, false, false, false, false, false},
    };
    // Compare "no layer" with "empty cell": the layer answers are equal and just the "now" answers
    // differ. A hole and a fixed block are not empty in this sense, since no piece may exist
    // there. The lolly and ice cages hold their piece still but let it match, while the bottle
    // cage stops that too.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Board* c = Cell(r.x, 0);
        EXPECT_EQ(c->IsPanelItemExist(), r.exist);
        EXPECT_EQ(c->IsPanelItemDrop(), r.drop);
        EXPECT_EQ(c->IsPanelItemMatch(), r.match);
        EXPECT_EQ(c->IsPanelItemSwitch(), r.swap);
        EXPECT_EQ(c->IsPanelItemBrust(), r.brust);
        EXPECT_EQ(c->IsPanelCage(), r.cage);
        EXPECT_EQ(c->IsPanelFixed(), r.fixed);
        EXPECT_EQ(c->IsNowItemEmpty(), r.empty);
        EXPECT_EQ(c->IsNowItemMatch(), r.nowMatch);
        EXPECT_EQ(c->IsNowItemSwitch(), r.nowSwitch);
        EXPECT_EQ(c->IsNowItemDrop(), r.nowDrop);
        EXPECT_EQ(c->IsNowItemBrust(), r.nowBrust);
        EXPECT_EQ(c->IsPanelBrustDestroy(), r.brustDestroy);
    }
    // An empty stack: every "some layer" test is false.
    const Board* plain = Cell(0, 0);
    // A test that asks whether every layer allows something is true for an empty stack, since no
    // layer objects. That is why these two are true while the others are false.
    EXPECT_TRUE(plain->IsPanelAllBrust());
    EXPECT_TRUE(plain->IsPanelDestory());
    EXPECT_FALSE(plain->IsPanelArountBrust());
    EXPECT_FALSE(plain->IsPanelTogetherMission());
    EXPECT_FALSE(plain->IsPanelNeverMission());
    EXPECT_FALSE(plain->IsNowPanelBrust());
    // The hole serves as the opposite case: it has a layer for which this test is true.
    EXPECT_TRUE(Cell(1, 0)->IsPanelNeverMission());
}

// The busy marks differ in reach. A bursting piece can neither burst again nor fall, while a cell
// in its drop animation merely refuses a new fall and may still burst. Each mark is lowered before
// the next is raised, so one cause is seen at a time.
TEST_F(BoardTest, BusyCellsNeitherFallNorBurst) {
    Build({"R R"});
    Board* c = Cell(0, 0);
    c->m_ItemBrusting = true;
    EXPECT_FALSE(c->IsNowItemBrust());
    EXPECT_FALSE(c->IsNowItemDrop());
    c->m_ItemBrusting = false;
    c->m_DropAnim = true;
    EXPECT_FALSE(c->IsNowItemDrop());
    EXPECT_TRUE(c->IsNowItemBrust());
    c->m_DropAnim = false;
    // A piece on a warp entrance that has passed every warp may not fall into it again.
    c->m_IsWarpInBoard = true;
    // The warp count is static and shared by all cells. This picture has no warps, so the test
    // sets it by hand: with a count of 1, a piece that has passed 1 warp is held, and one that has
    // passed 0 may fall.
    Board::m_WarpCount = 1;
    c->m_Item->m_WarpPassCount = 1;
    EXPECT_FALSE(c->IsNowItemDrop());
    EXPECT_FALSE(c->IsCondItemDrop());
    c->m_Item->m_WarpPassCount = 0;
    EXPECT_TRUE(c->IsNowItemDrop());
    EXPECT_TRUE(c->IsCondItemDrop());
    // An inactive piece (handed back to the pool) does not exist for the board.
    c->m_Item->gameObject()->SetActive(false);
    EXPECT_FALSE(c->IsItemExist());
    EXPECT_TRUE(c->IsNowItemEmpty());
}

// Area queries give cells row by row, left to right, and leave out places off the grid, so near an
// edge the result is shorter than the full shape.
TEST_F(BoardTest, AreaQueries) {
    Build(kFullBoard);
    EXPECT_EQ(Coords(Cell(0, 0)->GetBoardAround(1, false)), (std::vector<Coord>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    // With true, just the outer edge of the square is given: 5 * 5 cells less the inner 3 * 3
    // makes 16.
    const std::vector<Coord> ring = Coords(Cell(4, 4)->GetBoardAround(2, true));
    ASSERT_EQ(ring.size(), 16u);
    EXPECT_EQ(ring.front(), Coord(2, 2));
    // Entries 0 to 4 are the full top row, y = 2. The next row gives its two ends alone, so entry
    // 5 is (2, 3) and entry 6 jumps to (6, 3).
    EXPECT_EQ(ring[5], Coord(2, 3));
    EXPECT_EQ(ring[6], Coord(6, 3));
    EXPECT_EQ(ring.back(), Coord(6, 6));
    for (const Coord& c : ring) EXPECT_TRUE(c.first == 2 || c.first == 6 || c.second == 2 || c.second == 6);
    // At distance 0 the edge and the square are the same single cell.
    EXPECT_EQ(Coords(Cell(4, 4)->GetBoardAround(0, true)), (std::vector<Coord>{{4, 4}}));
    EXPECT_EQ(Cell(4, 4)->GetBoardAround(1, false).size(), 9u);
    // The 2 x 2 block has the asked cell at its top left. At x = 8 its right half is off the grid,
    // which leaves two cells.
    EXPECT_EQ(Coords(Cell(3, 3)->GetBoardAround2X2(0, false)), (std::vector<Coord>{{3, 3}, {4, 3}, {3, 4}, {4, 4}}));
    EXPECT_EQ(Coords(Cell(8, 2)->GetBoardAround2X2(0, false)), (std::vector<Coord>{{8, 2}, {8, 3}}));
    // One step around the 2 x 2 block makes a 4 x 4 square; its edge is 16 - 4 = 12 cells.
    EXPECT_EQ(Cell(3, 3)->GetBoardAround2X2(1, true).size(), 12u);
    // The length counts the starting cell, so 3 asks for x = 7, 8 and 9, and the last is off the
    // grid.
    EXPECT_EQ(Coords(Cell(7, 0)->GetBoardDir(SQR_DIR::RIGHT, 3)), (std::vector<Coord>{{7, 0}, {8, 0}}));
    // A length of 0 means no limit: the line runs from x = 2 to the edge at x = 8, seven cells.
    EXPECT_EQ(Cell(2, 0)->GetBoardDir(SQR_DIR::RIGHT, 0).size(), 7u);
    EXPECT_EQ(Coords(Cell(0, 0)->GetBoardDir(SQR_DIR::BOTTOMRIGHT, 2)), (std::vector<Coord>{{0, 0}, {1, 1}}));
    // Without a direction the line cannot move on, so even with no limit it ends after the
    // starting cell.
    EXPECT_EQ(Coords(Cell(0, 0)->GetBoardDir(SQR_DIR::NONE, 0)), (std::vector<Coord>{{0, 0}}));
}

// An entrance and an exit belong together when the last number of their layers is equal: a with b,
// c with d. The exit e has the number 3, which no entrance shares, so it stays unpaired.
TEST_F(BoardTest, WarpsPairByValue) {
    const Legend legend = {
        {'a', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Warp_In, 1, 1)})},
        {'b', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Warp_Out, 1, 1)})},
        {'c', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Warp_In, 1, 2)})},
        {'d', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Warp_Out, 1, 2)})},
        {'e', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Warp_Out, 1, 3)})},
    };
    Stage s = MakeStage({"a . . c", "", "", ". d . . b", "", ". e"}, legend);
    // Entry 3 is cell (3, 0), where c stands. It is fed from the right, to test the turned marker
    // further down.
    s.DropDirs[3] = {DROP_DIR::R};
    scene->BuildBoard(s);
    const Board* a = Cell(0, 0);
    const Board* b = Cell(4, 3);
    const Board* c = Cell(3, 0);
    const Board* d = Cell(1, 3);
    const Board* e = Cell(1, 5);
    EXPECT_TRUE(a->m_IsWarpInBoard);
    EXPECT_EQ(a->m_WarpOutBoard, b);
    EXPECT_EQ(b->m_WarpInBoard, a);
    EXPECT_TRUE(b->m_IsWarpOutBoard);
    EXPECT_EQ(c->m_WarpOutBoard, d);
    EXPECT_EQ(d->m_WarpInBoard, c);
    EXPECT_EQ(e->m_WarpInBoard, nullptr);
    // RealDrop follows the warp: the exit b takes its pieces from the entrance a. An exit without
    // a partner has no real feeder.
    EXPECT_EQ(b->RealDrop(), a);
    EXPECT_EQ(e->RealDrop(), nullptr);
    // The count matches the two pairs, while the list holds all five markers, the lone exit's
    // included. The markers are kept in this list and not in the layer stack of their cell.
    EXPECT_EQ(Board::m_WarpCount, 2);
    EXPECT_EQ(Board::m_ListWarpPanel.size(), 5u);
    EXPECT_TRUE(a->m_ListPanel.empty());
    // The entrance marker on the downstream edge, the exit marker on the upstream edge.
    const engine::Transform* inMarker = Board::m_ListWarpPanel[0]->transform();
    EXPECT_FLOAT_EQ(inMarker->localPosition.y, -0.36f);
    EXPECT_FLOAT_EQ(inMarker->localPosition.z, Board::PanelDepth(PanelType::Warp_In));
    const engine::Transform* outMarker = Board::m_ListWarpPanel[3]->transform();
    EXPECT_EQ(Board::m_ListWarpPanel[3]->m_Board.get(), b);
    EXPECT_FLOAT_EQ(outMarker->localPosition.y, 0.36f);
    // A cell that takes pieces from the right turns its marker by -90 degrees.
    const engine::Transform* turned = Board::m_ListWarpPanel[1]->transform();
    EXPECT_EQ(Board::m_ListWarpPanel[1]->m_Board.get(), c);
    // Pieces come from the right here, so the downstream edge is the left one and the offset moves
    // from y to x.
    EXPECT_FLOAT_EQ(turned->localPosition.x, -0.36f);
    EXPECT_FLOAT_EQ(turned->localEulerAngles.z, -90.0f);

    // The object is remembered before the rebuild, because the static list is emptied by it. The
    // marker is switched off, and the count and the cell's warp flag are reset, so nothing of the
    // old stage reaches the new one.
    engine::GameObject* marker = Board::m_ListWarpPanel[0]->gameObject();
    Build(kFullBoard);
    EXPECT_TRUE(Board::m_ListWarpPanel.empty());
    EXPECT_EQ(Board::m_WarpCount, 0);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(Cell(0, 0)->m_IsWarpInBoard);
}

// A smaller z is nearer to the viewer. Each kind has a fixed depth, which is added to the z of its
// cell, so the drawing order does not depend on the order in which layers were made.
TEST_F(BoardTest, LayersLieAtTheDepthOfTheirKind) {
    const std::vector<std::pair<PanelType, float>> depths = {
        {PanelType::Default_Full, 1.0f}, {PanelType::Wafer_floor, 0.8f},     {PanelType::Fixed_Block, 0.19f},
        {PanelType::Lolly_Cage, -0.6f},  {PanelType::Creator_Sprial, -0.71f}, {PanelType::Warp_In, -0.8f}};
    for (const auto& [type, depth] : depths) EXPECT_FLOAT_EQ(Board::PanelDepth(type), depth) << engine::EnumName(type);
    Build({"w l"}, {{'w', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Wafer_floor)})},
                    {'l', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Lolly_Cage)})}});
    const float cellZ = Cell(0, 0)->GetBoardPos().z;
    EXPECT_FLOAT_EQ(Cell(0, 0)->m_DefaultPanel->transform()->position().z, cellZ + 1.0f);
    EXPECT_FLOAT_EQ(Cell(0, 0)->m_ListPanel[0]->transform()->position().z, cellZ + 0.8f);
    EXPECT_FLOAT_EQ(Cell(1, 0)->m_ListPanel[0]->transform()->position().z, cellZ - 0.6f);
    // The cage is drawn in front of the piece, the floor behind it.
    EXPECT_LT(Cell(1, 0)->m_ListPanel[0]->transform()->position().z, PieceAt(1, 0)->transform()->position().z);
}

// Things of 2 x 2 cells are one layer object that four cells point to, not four copies. A change
// made through one cell is therefore seen from the other three.
TEST_F(BoardTest, TreesAndStelesShareOneLayerObject) {
    const Legend legend = {
        {'A', {ItemType::None, ColorType::None, {Layer(PanelType::GlimmetTree_A)}, true}},
        {'b', {ItemType::None, ColorType::None, {Layer(PanelType::GlimmetTree_B)}, true}},
        {'c', {ItemType::None, ColorType::None, {Layer(PanelType::GlimmetTree_C)}, true}},
        {'d', {ItemType::None, ColorType::None, {Layer(PanelType::GlimmetTree_D)}, true}},
        {'S', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Stele, 3, 50)})},
        {'s', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Stele, 3, 50)})},
    };
    Build({"", "", "..Ab", "..cd", "", ".....Ss", ".....ss"}, legend);
    // The A part is the top left corner of the tree. The cells of B, C and D must each hold one
    // layer, and it must be this same object.
    const Panel* tree = Cell(2, 2)->GetPanel(PanelType::GlimmetTree_A);
    ASSERT_NE(tree, nullptr);
    for (Coord c : {Coord{3, 2}, Coord{2, 3}, Coord{3, 3}}) {
        ASSERT_EQ(Cell(c.first, c.second)->m_ListPanel.size(), 1u);
        EXPECT_EQ(Cell(c.first, c.second)->m_ListPanel[0].get(), tree);
    }
    // Here the layer is looked up by its class instead of its kind. The stele also keeps its own
    // list of the cells it covers, row by row from the top left.
    auto* stele = Cell(5, 5)->GetPanel<StelePanel>();
    ASSERT_NE(stele, nullptr);
    for (Coord c : {Coord{6, 5}, Coord{5, 6}, Coord{6, 6}}) EXPECT_EQ(Cell(c.first, c.second)->GetPanel<StelePanel>(), stele);
    EXPECT_EQ(Coords(stele->m_ListSteleBoard), (std::vector<Coord>{{5, 5}, {6, 5}, {5, 6}, {6, 6}}));
}

// Making a layer also raises a flag on its cell or files it in a static list, so other code can
// find such cells without a search. Some lists hold panels and others hold cells, as the magic
// colour list does.
TEST_F(BoardTest, LayersFileThemselvesInTheRegistries) {
    const Legend legend = {
        {'r', {ItemType::None, ColorType::None, {Layer(PanelType::Ring, 1)}, true}},
        {'m', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::MagicColor)})},
        {'b', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Bottle_Cage)})},
        {'j', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Jam)})},
        {'k', {ItemType::None, ColorType::None, {Layer(PanelType::Cake_A)}, true}},
        {'e', {ItemType::None, ColorType::None, {Layer(PanelType::Creator_Empty)}, true}},
        {'t', {ItemType::None, ColorType::None, {Layer(PanelType::Creator_Key_TimeBomb)}, true}},
        {'v', Piece(ItemType::Normal, ColorType::RED,
                     {BeltLayer(ConveyerBeltType::Mid, ConveyerBeltDir::Left, ConveyerBeltDir::Right, 0)})},
        {'f', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::FoodArrive)})},
        {'u', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::JellyBearStart)})},
    };
    Build({"rmbjketv", "fu"}, legend);
    EXPECT_TRUE(Cell(0, 0)->m_IsRingBoard);
    ASSERT_EQ(Board::m_ListRingPanel.size(), 1u);
    EXPECT_EQ(Board::m_ListRingPanel[0].get(), Cell(0, 0)->GetPanel<RingPanel>());
    EXPECT_EQ(Board::m_ListMagicColorBoard, std::vector<Board*>{Cell(1, 0)});
    ASSERT_EQ(Board::m_ListBottlePanel.size(), 1u);
    EXPECT_TRUE(Cell(3, 0)->m_IsJamBoard);
    EXPECT_TRUE(Cell(4, 0)->m_IsCakeBoard);
    EXPECT_TRUE(Cell(5, 0)->m_IsCreatorEmpty);
    EXPECT_TRUE(Cell(5, 0)->isCreator());
    EXPECT_TRUE(Cell(6, 0)->m_IsCreatorKeyTimeBomb);
    // The creator kinds have separate flags: the time bomb key does not raise the flag of the
    // plain key.
    EXPECT_FALSE(Cell(6, 0)->m_IsCreatorKey);
    EXPECT_TRUE(Cell(7, 0)->m_IsConveyerBeltBoard);
    ASSERT_NE(Cell(7, 0)->GetConveyerBeltPanel(), nullptr);
    EXPECT_EQ(Cell(6, 0)->GetConveyerBeltPanel(), nullptr);
    EXPECT_FLOAT_EQ(Cell(7, 0)->GetConveyerBeltPanel()->transform()->position().z, Cell(7, 0)->GetBoardPos().z + 0.23f);
    // A belt is reached by its own getter and stays out of the layer stack, so loops over
    // m_ListPanel do not meet it.
    EXPECT_TRUE(Cell(7, 0)->m_ListPanel.empty());
    ASSERT_EQ(Board::m_ListFoodArvPanel.size(), 1u);
    EXPECT_EQ(Cell(0, 1)->m_FoodArrive.get(), Board::m_ListFoodArvPanel[0].get());
    ASSERT_EQ(Board::m_ListBearStartPanel.size(), 1u);
    EXPECT_FLOAT_EQ(Board::m_ListBearStartPanel[0]->transform()->localPosition.y, -0.28f);

    // A new stage starts with empty registries; an unknown marker kind makes nothing.
    Build(kFullBoard);
    EXPECT_TRUE(Board::m_ListRingPanel.empty());
    EXPECT_TRUE(Board::m_ListMagicColorBoard.empty());
    EXPECT_TRUE(Board::m_ListBottlePanel.empty());
    EXPECT_TRUE(Board::m_ListConveyerBeltPanel.empty());
    EXPECT_TRUE(Board::m_ListFoodArvPanel.empty());
    EXPECT_FALSE(Cell(3, 0)->m_IsJamBoard);
    engine::Log::Capture cap;
    // The pool size is read before the refused call. If it is the same afterwards, the call
    // neither took an object from the pool nor added one.
    const int before = scene->pool->PoolSize("Panel_Bread_Block");
    Cell(0, 0)->GenSpecialPanel(PanelType::Bread_Block, 1, 0, "");
    EXPECT_TRUE(cap.Contains("특수한 패널 추가 ..", engine::LogLevel::Error));
    EXPECT_EQ(scene->pool->PoolSize("Panel_Bread_Block"), before);
}

// The background picture is hidden while at least one covering layer is left. Two covers are laid,
// so that removing the first proves the cell looks at what remains and does not simply switch the
// picture on.
TEST_F(BoardTest, CoveringLayersHideTheBackgroundUntilTheyGo) {
    Build({"R"});
    Board* c = Cell(0, 0);
    const engine::GameObject* picture = c->m_DefaultPanel->m_SpriteRender->gameObject();
    ASSERT_TRUE(picture->activeSelf());
    c->GenPanel(PanelType::Wafer_floor, 2, 0, "");
    c->GenPanel(PanelType::Jam, 1, 0, "");
    EXPECT_FALSE(picture->activeSelf());
    c->PanelDestroy(PanelType::Wafer_floor);
    EXPECT_FALSE(picture->activeSelf());  // the jam still covers it
    EXPECT_EQ(c->GetPanel(PanelType::Wafer_floor), nullptr);
    // A layer can be removed by kind, as above, or by pointer, as here; both ways update the
    // background.
    c->PanelDestroy(c->GetPanel(PanelType::Jam));
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_TRUE(c->m_ListPanel.empty());
}

namespace {
// A plain piece that counts its goal reports, registered in front of a kind's template row.
class ReportingItem : public NormalItem {
public:
    // Static, so one count covers every piece made from the templates; the test has no access to a
    // piece's counter before the piece exists.
    static inline int reports = 0;
    // The base version is not called, so a report changes nothing but this count.
    void MissionApply() override { ++reports; }
};
}  // namespace

// GenItem on an occupied cell replaces the piece, and the old piece normally reports to the goals.
// Two replacements are exempt: a bear that becomes a plain piece and a time bomb that becomes a
// Line_X. The other cases cross these kinds to show that the old and the new kind decide together.
TEST_F(BoardTest, GenItemReportsTheReplacedPieceExceptForTheGoalsOwnReplacements) {
    for (ItemType kind : {ItemType::Normal, ItemType::JellyBear, ItemType::TimeBomb}) {
        engine::GameObject* go = engine::GameObject::Create("Test_" + std::string(engine::EnumName(kind)), scene->templates);
        go->AddComponent<ReportingItem>()->List_KindSprite.resize(6);
        // The row goes to the front so that it is found before the regular one of the same kind.
        // Line_X needs no counting template, as it appears here just as the replacement.
        scene->items->List_Item.insert(scene->items->List_Item.begin(), ItemObj{kind, go});
    }
    Build({"."});
    Board* c = Cell(0, 0);
    struct Case {
        ItemType old, replacement;
        bool reported;
    };
    const std::vector<Case> cases = {{ItemType::JellyBear, ItemType::Normal, false},
                                     {ItemType::JellyBear, ItemType::Line_X, true},
                                     {ItemType::TimeBomb, ItemType::Line_X, false},
                                     {ItemType::TimeBomb, ItemType::Normal, true},
                                     {ItemType::Normal, ItemType::Normal, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(k.old)) + " -> " + std::string(engine::EnumName(k.replacement)));
        // The cell is emptied first, so that making the old piece replaces nothing.
        c->ItemDestroy();
        Item* old = c->GenItem(k.old, ColorType::RED, 0, false, false, false);
        ASSERT_NE(old, nullptr);
        // The count is cleared after the old piece is made, so it holds just what the replacement
        // causes.
        ReportingItem::reports = 0;
        Item* made = c->GenItem(k.replacement, ColorType::BLUE, 0, false, false, false);
        EXPECT_EQ(ReportingItem::reports, k.reported ? 1 : 0);
        EXPECT_EQ(c->m_Item.get(), made);
        EXPECT_EQ(made->m_ItemType, k.replacement);
        // The new piece may be the very object that was just handed back. It is then active again,
        // so the check for a switched-off old piece applies to two different objects alone.
        if (made != old) {
            EXPECT_FALSE(old->gameObject()->activeSelf());
        }
    }
    // None makes nothing and leaves the piece in place.
    Item* kept = c->m_Item.get();
    // The result is null, so callers that may pass None must not use it unchecked.
    EXPECT_EQ(c->GenItem(ItemType::None, ColorType::RED, 0, false, false, false), nullptr);
    EXPECT_EQ(c->m_Item.get(), kept);
}

TEST_F(BoardTest, GenItemPlacesThePieceAndPopsANewOne) {
    Build({".", "."});
    Board* c = Cell(0, 1);
    // With all three switches off, the piece stands on its cell at once. Its transform hangs under
    // the field and not under the cell, so its place is compared in world coordinates.
    Item* still = c->GenItem(ItemType::Line_X, ColorType::GREEN, 7, false, false, false);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->m_Board.get(), c);
    EXPECT_EQ(still->m_Value, 7);
    EXPECT_EQ(still->transform()->position(), c->GetBoardPos());
    EXPECT_EQ(still->transform()->parent(), scene->field->transform());

    Item* falling = Cell(0, 0)->GenItem(ItemType::Normal, ColorType::Rnd, 0, true, true, false);
    ASSERT_NE(falling, nullptr);
    // The start is read before time moves on: 0.72 above the cell, since the cell is fed from
    // above. The piece begins at a scale of 0.3.
    const engine::Vector3 start = falling->transform()->position();
    EXPECT_FLOAT_EQ(start.y, Cell(0, 0)->GetBoardPos().y + 0.72f);  // one pitch toward its source
    EXPECT_TRUE(falling->m_CreateAnim);
    EXPECT_FLOAT_EQ(falling->transform()->localScale.x, 0.3f);
    // The score goes to the cell with the colour asked for, not the drawn one.
    ASSERT_EQ(recorded::ScoreTexts().size(), 1u);
    EXPECT_EQ(recorded::ScoreTexts()[0].color, ColorType::Rnd);
    // The random colour is settled while the piece is made, so the piece itself does not keep Rnd.
    EXPECT_NE(falling->m_Color, ColorType::Rnd);
    // After 0.2 seconds the pop is over: the mark is down and the scale is back at 1.
    backend->StepSeconds(0.2f);
    EXPECT_FALSE(falling->m_CreateAnim);
    EXPECT_FLOAT_EQ(falling->transform()->localScale.x, 1.0f);
}

// The link goes one way. The free piece knows the cell, whose place it takes, but the cell keeps
// its own piece, so two pieces stand at one position and m_Item does not lead to the new one.
TEST_F(BoardTest, CreateItemMakesAFreePiece) {
    Build({"R"});
    Board* c = Cell(0, 0);
    Item* onCell = c->m_Item.get();
    Item* free = c->CreateItem(ItemType::Bomb, ColorType::YELLOW);
    ASSERT_NE(free, nullptr);
    EXPECT_NE(free, onCell);
    EXPECT_EQ(c->m_Item.get(), onCell);
    EXPECT_EQ(free->m_Board.get(), c);
    EXPECT_EQ(free->m_Color, ColorType::YELLOW);
    EXPECT_EQ(free->transform()->position(), c->GetBoardPos());
}

// A cell is used again for the next stage, so Init has to undo everything the last one left:
// piece, layers, background, creator flag, busy marks and counter.
TEST_F(BoardTest, InitClearsTheCellForANewStage) {
    Build({"w"}, {{'w', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Wafer_floor)})}});
    Board* c = Cell(0, 0);
    c->GenPanel(PanelType::Creator_Key, 1, 0, "");
    ASSERT_TRUE(c->m_IsCreatorKey);
    // The pointers are saved first because Init clears them in the cell. The objects are switched
    // off rather than deleted, so they can still be examined afterwards.
    Item* piece = c->m_Item.get();
    Panel* wafer = c->m_ListPanel[0].get();
    c->m_ItemBrusting = c->m_DropAnim = c->m_PanelBrusting = true;
    c->m_PanelBrusting_Ctn = 2;
    c->Init(0, 0, scene->match->m_CSD);
    EXPECT_EQ(c->m_Item.get(), nullptr);
    EXPECT_FALSE(piece->gameObject()->activeSelf());
    EXPECT_FALSE(wafer->gameObject()->activeSelf());
    EXPECT_TRUE(c->m_ListPanel.empty());
    EXPECT_EQ(c->m_DefaultPanel.get(), nullptr);
    EXPECT_FALSE(c->m_IsCreatorKey);
    EXPECT_FALSE(c->m_ItemBrusting || c->m_DropAnim || c->m_PanelBrusting);
    EXPECT_EQ(c->m_PanelBrusting_Ctn, 0);
    // Both upper diagonals are accepted, so nothing may rely on one particular side after Init.
    EXPECT_TRUE(c->Side_Dir == SQR_DIR::TOPLEFT || c->Side_Dir == SQR_DIR::TOPRIGHT);
}

// A mystery piece turns into something drawn by weight from a table. Three tables are tried: all
// outcomes equally likely, one outcome certain, and no outcome possible. InitTotal is called after
// each change of the weights, before the next draw.
TEST_F(BoardTest, MysteryOutcomesFollowTheTable) {
    Build({"v ."}, {{'v', Piece(ItemType::Mystery, ColorType::RED,
                                {BeltLayer(ConveyerBeltType::Mid, ConveyerBeltDir::Left, ConveyerBeltDir::Right, 0)})}});
    MysteryData table;
    table.List_Prob[0].assign(MysteryData::ColumnCount, 1);
    table.InitTotal();
    scene->items->m_MysteryData = table;
    // On a belt only bare pieces come: no cage, no bread, no ice cream, the cell keeps a piece.
    Board* belt = Cell(0, 0);
    // The draw is random, so one try proves little. Each round puts a new mystery on the belt in
    // place of the last result, and a failure names its round.
    for (int i = 0; i < 200; ++i) {
        belt->GenItem(ItemType::Mystery, ColorType::RED, 0, false, false, false);
        belt->MysteryChange(ColorType::RED);
        ASSERT_TRUE(belt->IsItemExist());
        ASSERT_TRUE(belt->m_ListPanel.empty()) << "draw " << i;
    }
    // Only Bread3 weighted: the piece goes and a bread block of 3 hits takes the cell.
    table.List_Prob[0].assign(MysteryData::ColumnCount, 0);
    // The one column with weight takes every draw, so this outcome is certain whatever the random
    // state.
    table.List_Prob[0][static_cast<std::size_t>(MysteryItemType::Bread3)] = 5;
    table.InitTotal();
    scene->items->m_MysteryData = table;
    Board* c = Cell(1, 0);
    c->GenItem(ItemType::Mystery, ColorType::BLUE, 0, false, false, false);
    c->MysteryChange(ColorType::BLUE);
    EXPECT_FALSE(c->IsItemExist());
    ASSERT_NE(c->GetPanel(PanelType::Bread_Block), nullptr);
    EXPECT_EQ(c->GetPanel(PanelType::Bread_Block)->Defence, 3);
    // No weight at all: a plain piece of the mystery's colour.
    c->PanelDestroy();
    // A default table has no weights, so there is nothing to draw from and the fallback decides.
    scene->items->m_MysteryData = MysteryData{};
    scene->items->m_MysteryData->InitTotal();
    c->GenItem(ItemType::Mystery, ColorType::BLUE, 0, false, false, false);
    c->MysteryChange(ColorType::BLUE);
    ASSERT_TRUE(c->IsItemExist());
    EXPECT_EQ(c->m_Item->m_ItemType, ItemType::Normal);
    EXPECT_EQ(c->m_Item->m_Color, ColorType::BLUE);
}

// The match pass skips the board while no flag is up anywhere, so the count of raised flags
// must follow every way a cell's flag is made, copied (cells cloned from a template),
// assigned and destroyed; a raise of a raised flag or a lowering of a lowered one counts
// nothing.
TEST(MatchFlagTest, RaisedFlagsAreCountedThroughCopiesAssignmentsAndDestruction) {
    // The count is shared by all flags in the program. The checks below are about zero or not
    // zero, so they mean something only if it starts at zero.
    ASSERT_TRUE(MatchFlag::NoneUp()) << "a cell with its flag up outlived an earlier test";
    MatchFlag a;
    a = true;
    // Raising twice must count once. Otherwise a single lowering would leave the count above zero
    // with no flag up.
    a = true;
    EXPECT_FALSE(MatchFlag::NoneUp());
    {
        // The copy counts for itself, so the count is 2 here. Lowering a makes it 1 and lowering
        // it again changes nothing; if it did, the count would reach 0 with the copy still up.
        const MatchFlag copy(a);
        a = false;
        a = false;
        EXPECT_FALSE(MatchFlag::NoneUp()) << "the copy is still up";
    }
    EXPECT_TRUE(MatchFlag::NoneUp()) << "the raised copy is gone";

    MatchFlag b;
    b = true;
    MatchFlag c;
    // Assignment takes over the state and the count follows: b and c make 2, lowering b leaves 1,
    // and assigning a lowered flag to c brings it to 0.
    c = b;
    b = false;
    EXPECT_FALSE(MatchFlag::NoneUp()) << "assigned from a raised flag";
    c = MatchFlag();
    EXPECT_TRUE(MatchFlag::NoneUp()) << "assigned from a lowered flag";
    {
        MatchFlag raised;
        // The flag is still up when its block ends, so its destructor has to take it out of the
        // count.
        raised = true;
    }
    EXPECT_TRUE(MatchFlag::NoneUp()) << "a raised flag destroyed";
}
