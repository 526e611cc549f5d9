// The board outline: labelling of the grid model, the contours around the playable cells
// and the holes, corner rounding, the line strip, and the mesh the stage start shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "match/BoardDisplay.h"
#include "match/Border.h"
#include "platform/render/Mesh.h"
#include "support/BoardFixture.h"

using engine::Vector3;

namespace {

constexpr float kPitch = 0.72f;

std::vector<Point> Cells(const std::vector<std::string>& rows) {
    std::vector<Point> cells;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
            if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#') cells.push_back({x, y});
        }
    }
    return cells;
}

// The grid model of CreateBorderMesh for a picture ('#' a cell of the set).
ListMeshInfo Grid(const std::vector<std::string>& rows) {
    ListMeshInfo grid;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
            grid.emplace_back(x, y);
            grid.back().Exist = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
        }
    }
    return grid;
}

std::set<std::pair<int, int>> PointSet(const std::vector<Point>& contour) {
    std::set<std::pair<int, int>> s;
    for (const Point& p : contour) s.insert({p.x, p.y});
    return s;
}

}  // namespace

TEST(BoardOutline, CellsTouchingAtACornerAreOneComponentAndHolesTouchingAtACornerAreTwo) {
    ListMeshInfo cells = Grid({"#..", ".#.", "..#"});
    EXPECT_EQ(Border::ConnectedComponentLabeling(cells, true), 1);
    ListMeshInfo apart = Grid({"#..", ".#.", "..#"});
    EXPECT_EQ(Border::ConnectedComponentLabeling(apart, false), 3);
    // A U shape joins its two arms through the equivalence table.
    ListMeshInfo u = Grid({"#.#", "#.#", "###"});
    EXPECT_EQ(Border::ConnectedComponentLabeling(u, false), 1);
    for (const MeshInfo& c : u) EXPECT_EQ(c.Label, c.Exist ? 1 : 0);
    ListMeshInfo none = Grid({"...", "..."});
    EXPECT_EQ(Border::ConnectedComponentLabeling(none, true), 0);
}

TEST(BoardOutline, ADiagonalPairIsTracedAsOneContourThroughTheSharedCorner) {
    ListMeshInfo grid = Grid({"#.", ".#"});
    ASSERT_EQ(Border::ConnectedComponentLabeling(grid, true), 1);
    const auto contour = Border::DetectingMarchingSquares(grid, 1);
    ASSERT_TRUE(contour.has_value());
    EXPECT_EQ(contour->front(), contour->back());
    // Two squares of four edges each, through the shared corner (0, 0) twice.
    EXPECT_EQ(contour->size(), 9u);
    EXPECT_EQ(std::count(contour->begin(), contour->end(), Point{0, 0}), 2);
}

TEST(BoardOutline, AFullBoardHasOneContourWithFourRoundedCorners) {
    std::vector<Point> full;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) full.push_back({x, y});
    }
    const auto mesh = Border::CreateBorderMesh(full, kPitch, 0.07f, 0.15f, 3.0f);
    // 36 edges, 37 points with the repeat; four corners become three points each: 45.
    EXPECT_EQ(mesh->vertices.size(), 2u * 45u);
    EXPECT_EQ(mesh->triangles.size(), 6u * 44u);
    EXPECT_EQ(mesh->uv.size(), mesh->vertices.size());
    // The strip is centred on the board's edge, a line width across, in the board's space
    // (rows go down): from x = -0.36 - 0.075 to 8.36 * 0.72 + 0.075, y from 0.36 down.
    EXPECT_NEAR(mesh->boundsMin.x, -0.36f - 0.075f, 1e-3);
    EXPECT_NEAR(mesh->boundsMax.x, 8 * kPitch + 0.36f + 0.075f, 1e-3);
    EXPECT_NEAR(mesh->boundsMax.y, 0.36f + 0.075f, 1e-3);
    EXPECT_NEAR(mesh->boundsMin.y, -(8 * kPitch + 0.36f) - 0.075f, 1e-3);
}

TEST(BoardOutline, AnLShapedBoardWithAHoleGetsAnOuterContourAndOneAroundTheHole) {
    // '#' playable; the cell at (1, 1) is a hole inside; the notch at the top right reaches
    // the grid's edge, so it is outside.
    const std::vector<std::string> rows = {"###.", "#.#.", "####", "####"};
    ListMeshInfo grid = Grid(rows);
    ASSERT_EQ(Border::ConnectedComponentLabeling(grid, true), 1);
    const auto outer = Border::DetectingMarchingSquares(grid, 1);
    ASSERT_TRUE(outer.has_value());
    // Window points are corner points less one: the L's corners run from (-1, -1) round to
    // (3, 3); every lattice point of its rim once, 16 edges.
    EXPECT_EQ(outer->size(), 17u);
    const std::set<std::pair<int, int>> rim = PointSet(*outer);
    for (const auto& corner : {std::pair{-1, -1}, std::pair{2, -1}, std::pair{2, 1}, std::pair{3, 1}, std::pair{3, 3},
                               std::pair{-1, 3}}) {
        EXPECT_EQ(rim.count(corner), 1u) << corner.first << "," << corner.second;
    }
    const auto mesh = Border::CreateBorderMesh(Cells(rows), kPitch, 0.07f, 0.15f, 3.0f);
    // The outer contour has six right-angle corners, the hole's four: (17 + 12) + (5 + 8)
    // points, two vertices each.
    EXPECT_EQ(mesh->vertices.size(), 2u * (17u + 12u + 5u + 8u));
    // The hole's strip runs round the edges of cell (1, 1): its corners at x 0.36 and 1.08,
    // y -0.36 and -1.08.
    bool holeCorner = false;
    for (const Vector3& v : mesh->vertices) holeCorner = holeCorner || ((v - Vector3(0.36f + 0.07f, -0.36f, 0)).magnitude() < 0.08f);
    EXPECT_TRUE(holeCorner);
}

TEST(BoardOutline, EmptyCellsReachingTheGridsEdgeAreOutsideAndAShiftedBoardGivesTheSameOutline) {
    // The gap in column 0 opens onto the edge: no hole strip.
    const auto open = Border::CreateBorderMesh(Cells({"###", ".##", "###"}), kPitch, 0.07f, 0.15f, 3.0f);
    const auto closed = Border::CreateBorderMesh(Cells({"###", "#.#", "###"}), kPitch, 0.07f, 0.15f, 3.0f);
    const auto square = Border::CreateBorderMesh(Cells({"###", "###", "###"}), kPitch, 0.07f, 0.15f, 3.0f);
    EXPECT_GT(closed->vertices.size(), square->vertices.size());
    EXPECT_GT(open->vertices.size(), square->vertices.size());
    EXPECT_EQ(closed->vertices.size() - square->vertices.size(), 2u * (5u + 8u));
    // The same board two columns to the right: the same outline, two cells further right.
    const auto shifted = Border::CreateBorderMesh(Cells({"..###", "..#.#", "..###"}), kPitch, 0.07f, 0.15f, 3.0f);
    ASSERT_EQ(shifted->vertices.size(), closed->vertices.size());
    for (std::size_t i = 0; i < closed->vertices.size(); ++i) {
        EXPECT_NEAR(shifted->vertices[i].x, closed->vertices[i].x + 2 * kPitch, 1e-4);
        EXPECT_NEAR(shifted->vertices[i].y, closed->vertices[i].y, 1e-4);
    }
}

TEST(BoardOutline, RoundingCutsOnlyRightAngledCornersAndTheStripKeepsItsWidth) {
    // A 2 by 1 rectangle with a point in the middle of each long side.
    const std::vector<Vector3> path = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    const std::vector<Vector3> round = Border::MakeRound(path, 0.1f);
    ASSERT_EQ(round.size(), 4u * 3u + 2u + 1u);
    auto near = [](const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 1e-5f; };
    EXPECT_TRUE(near(round.front(), Vector3(0, 0.1f, 0)));
    EXPECT_TRUE(near(round[1], Vector3(0.03f, 0.03f, 0)));
    EXPECT_TRUE(near(round[2], Vector3(0.1f, 0, 0)));
    EXPECT_TRUE(near(round[3], Vector3(1, 0, 0)));
    EXPECT_EQ(round.back(), round.front());
    const auto strip = Border::CreateLineMesh(path, 0.2f, 1.0f, false, true, Border::LineOffset::Centered);
    // Along the straight bottom edge the two sides lie 0.1 either side of the path.
    EXPECT_NEAR(std::fabs(strip->vertices[2].y - strip->vertices[3].y), 0.2f, 1e-4);
    EXPECT_NEAR(strip->vertices[2].x, 1.0f, 1e-4);
    // u runs along the path in proportion to the distance: 6 units, rounded, times 1.
    EXPECT_NEAR(strip->uv[6].x, 3.0f, 1e-4);
    EXPECT_NEAR(strip->uv.back().x, 6.0f, 1e-4);
}

using OutlineStageTest = matchtest::BoardTest;

TEST_F(OutlineStageTest, TheStageStartShowsTheOutlineOfTheUsedCells) {
    Border* border = BoardDisplay::BuildOutline(scene->field, BoardDisplay::Outline{});
    scene->match->m_Border = border;
    Stage stage = matchtest::MakeStage({"???", "?#?", "???"});
    stage.limit_Move = 5;
    stage.isScoreMission = true;
    stage.missionInfo = {MissionInfo{MissionType::Score, MissionKind::Score, 100}};
    ASSERT_TRUE(scene->match->StartGame(stage));
    ASSERT_TRUE(border->mesh);
    EXPECT_EQ(border->GetComponent<engine::MeshFilter>()->sharedMesh, border->mesh);
    EXPECT_EQ(scene->match->List_BorderPoint.size(), 8u);
    const std::shared_ptr<engine::Mesh> first = border->mesh;
    // A new play rebuilds it: one outline mesh at a time.
    ASSERT_TRUE(scene->match->StartGame(stage));
    EXPECT_NE(border->mesh, first);
    EXPECT_FALSE(border->mesh->vertices.empty());
}
