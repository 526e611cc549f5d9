// Line shots: the paths and times of the line and cross pieces, shots stopping at a spiral
// piece and at a tree block, jam carried along a shot, and line + line / cross + line.
#include <gtest/gtest.h>

#include "ability_fixture.h"
#include "pieces/S_TreePanel.h"
#include "pieces/LineXItem.h"

using namespace matchtest;

namespace {

constexpr std::int64_t kLinePause = 50000;   // 0.05 s per cell
constexpr std::int64_t kCrossPause = 80000;  // 0.08 s per cell

class LineShotTest : public AbilityTest {};

}  // namespace

TEST_F(LineShotTest, LinePiecesShootCellByCellFromTheirNeighbours) {
    struct Case {
        ItemType kind;
        int x;
        int y;
    };
    // A horizontal line in columns 0, 4 and 8, a vertical one in rows 0, 4 and 8.
    const Case cases[] = {{ItemType::Line_X, 0, 4}, {ItemType::Line_X, 4, 4}, {ItemType::Line_X, 8, 4},
                          {ItemType::Line_Y, 4, 0}, {ItemType::Line_Y, 4, 4}, {ItemType::Line_Y, 4, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.kind)) + " at " + At(c.x, c.y));
        TearDown();
        SetUp();
        PlayPattern();
        Put(c.x, c.y, c.kind, ColorType::PURPLE);
        const std::int64_t start = engine::Time::timeMicros();
        BurstAt(c.x, c.y);
        const auto hits = RecordHits(start, 0.6f);
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                const bool onLine = c.kind == ItemType::Line_X ? y == c.y : x == c.x;
                const int distance = c.kind == ItemType::Line_X ? std::abs(x - c.x) : std::abs(y - c.y);
                if (x == c.x && y == c.y) {
                    EXPECT_EQ(HitAt(hits, x, y), 0);
                } else if (onLine) {
                    // The first cell of each shot in the same frame, then one every 0.05 s.
                    EXPECT_EQ(HitAt(hits, x, y), (distance - 1) * kLinePause) << At(x, y);
                } else {
                    EXPECT_EQ(HitAt(hits, x, y), -1) << At(x, y);
                }
            }
        }
        EXPECT_EQ(Sounds("line"), 1);
        const auto flashes = EffectsNamed(c.kind == ItemType::Line_X ? "LineXEffect" : "LineYEffect");
        ASSERT_EQ(flashes.size(), 1u);
        EXPECT_EQ(flashes[0].color, ColorType::PURPLE);
        EXPECT_TRUE(SettleAll());
    }
}

TEST_F(LineShotTest, CrossShootsBothDiagonalsEveryEightyMilliseconds) {
    for (const auto& [cx, cy] : {std::pair{4, 4}, std::pair{0, 0}, std::pair{8, 3}}) {
        SCOPED_TRACE("cross at " + At(cx, cy));
        TearDown();
        SetUp();
        PlayPattern();
        Put(cx, cy, ItemType::Line_C, ColorType::ORANGE);
        const std::int64_t start = engine::Time::timeMicros();
        BurstAt(cx, cy);
        const auto hits = RecordHits(start, 0.8f);
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                const bool diagonal = std::abs(x - cx) == std::abs(y - cy);
                const int distance = std::abs(x - cx);
                if (x == cx && y == cy) continue;
                EXPECT_EQ(HitAt(hits, x, y), diagonal ? (distance - 1) * kCrossPause : -1) << At(x, y);
            }
        }
        EXPECT_EQ(Effects("LineCEffect"), 1);
        EXPECT_TRUE(SettleAll());
    }
}

TEST_F(LineShotTest, ShotsEndAfterASpiralAndAtATreeBlock) {
    const Legend legend = {{'s', Piece(ItemType::Spiral, ColorType::None)},
                           {'t', {ItemType::None, ColorType::None, {Layer(PanelType::S_Tree, 3)}, true}}};
    // Row 4: a spiral two cells right of the line (behind an empty cell, so that no burst
    // next to it breaks it first), a tree block three cells left of it.
    std::vector<std::string> rows = Pattern();
    rows[4] = "RGtBGP.sB";
    Play(PlayStage(rows, legend), false);
    CountingLayer<S_TreePanel>* tree = CountLayerHits<S_TreePanel>(Cell(2, 4), PanelType::S_Tree);
    ASSERT_NE(tree, nullptr);
    Put(5, 4, ItemType::Line_X, ColorType::PURPLE);
    const std::int64_t start = engine::Time::timeMicros();
    BurstAt(5, 4);
    const auto hits = RecordHits(start, 0.6f);
    // Right: (6, 4), then the spiral at (7, 4), which is hit; (8, 4) keeps its piece.
    EXPECT_EQ(HitAt(hits, 7, 4), kLinePause);
    EXPECT_EQ(HitAt(hits, 8, 4), -1);
    // Left: (4, 4), (3, 4), then the tree block (2, 4) takes the hit (the burst beside it may
    // hit it too) and the shot ends.
    EXPECT_EQ(HitAt(hits, 4, 4), 0);
    EXPECT_EQ(HitAt(hits, 3, 4), kLinePause);
    EXPECT_GE(tree->hits, 1);
    EXPECT_EQ(HitAt(hits, 1, 4), -1);
    EXPECT_EQ(HitAt(hits, 0, 4), -1);
    EXPECT_EQ(AbilityManager::PendingHits(), 0);
    EXPECT_NE(PieceAt(8, 4), nullptr);
    EXPECT_NE(PieceAt(0, 4), nullptr);
}

TEST_F(LineShotTest, ALineOnJamCarriesJamUntilACellTakesNone) {
    const Legend legend = {{'j', Piece(ItemType::Normal, ColorType::PURPLE, {Layer(PanelType::Jam, -1)})},
                           {'c', Piece(ItemType::Normal, ColorType::GREEN, {Layer(PanelType::Ice_Cage)})}};
    std::vector<std::string> rows = Pattern();
    // Jam under the line; the caged piece at (1, 4) can take no jam and counts for goals, so
    // the left shot goes on without jam from there.
    rows[4] = "RcBGjRGBR";
    Play(PlayStage(rows, legend), false);
    ASSERT_TRUE(Cell(4, 4)->m_IsJamBoard);
    Put(4, 4, ItemType::Line_X, ColorType::PURPLE);
    BurstAt(4, 4);
    RecordHits(engine::Time::timeMicros(), 0.6f);
    for (int x : {2, 3, 5, 6, 7, 8}) EXPECT_TRUE(Cell(x, 4)->m_IsJamBoard) << At(x, 4);
    EXPECT_FALSE(Cell(1, 4)->m_IsJamBoard);
    EXPECT_FALSE(Cell(0, 4)->m_IsJamBoard);
    EXPECT_TRUE(Cell(0, 4)->m_ItemBrusting || PieceAt(0, 4) == nullptr);
    for (int x = 0; x < 9; ++x) EXPECT_FALSE(Cell(x, 3)->m_IsJamBoard) << At(x, 3);
}

TEST_F(LineShotTest, LinePlusLineShootsTheRowAndColumnOfTheSecondPiece) {
    for (const auto& [first, second] : {std::pair{ItemType::Line_X, ItemType::Line_Y},
                                        std::pair{ItemType::Line_Y, ItemType::Line_Y},
                                        std::pair{ItemType::Line_X, ItemType::Line_X}}) {
        SCOPED_TRACE(std::string(engine::EnumName(first)) + " + " + std::string(engine::EnumName(second)));
        TearDown();
        SetUp();
        PlayPattern();
        Put(3, 2, first, ColorType::PURPLE);
        Put(4, 2, second, ColorType::ORANGE);
        const std::int64_t start = engine::Time::timeMicros();
        ASSERT_EQ(Combine(3, 2, 4, 2), Cell(3, 2));
        const auto hits = RecordHits(start, 0.6f);
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                const bool crossed = x == 4 || y == 2;
                EXPECT_EQ(HitAt(hits, x, y) >= 0, crossed) << At(x, y);
            }
        }
        // Shot from the second piece's cell in its colour; the pressed piece is consumed.
        for (const char* flash : {"LineXEffect", "LineYEffect"}) {
            const auto shown = EffectsNamed(flash);
            ASSERT_EQ(shown.size(), 1u) << flash;
            EXPECT_EQ(shown[0].pos, Cell(4, 2)->GetBoardPos());
            EXPECT_EQ(shown[0].color, ColorType::ORANGE);
        }
        EXPECT_EQ(Effects("LineCEffect"), 0);
        EXPECT_TRUE(SettleAll());
    }
}

TEST_F(LineShotTest, CrossPlusLineShootsRowColumnAndDiagonals) {
    PlayPattern();
    Put(4, 4, ItemType::Line_Y, ColorType::PURPLE);
    Put(4, 5, ItemType::Line_C, ColorType::ORANGE);
    // The cross decides, though the line was pressed; all is centred on the second cell.
    ASSERT_EQ(Combine(4, 4, 4, 5), Cell(4, 5));
    const auto hits = RecordHits(engine::Time::timeMicros(), 1.0f);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const bool crossed = x == 4 || y == 5 || std::abs(x - 4) == std::abs(y - 5);
            EXPECT_EQ(HitAt(hits, x, y) >= 0, crossed) << At(x, y);
        }
    }
    EXPECT_EQ(Effects("LineCEffect"), 1);
    EXPECT_TRUE(SettleAll());
}
