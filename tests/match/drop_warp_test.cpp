// Warps: a piece entering an entrance sinks into it and a copy with the same speed drops out
// of the paired exit; lines keep their order through a warp; a piece that has passed as many
// warps as the board has entrances stays put; an exit without a partner spawns like a head.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pieces/Item.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "refill_fixture.h"

using namespace matchtest;
using engine::Vector3;

namespace {

// Column 4 (rows 0-3) ends in the entrance (4, 3); its exit (6, 5) heads column 6 (rows 5-8).
const std::vector<std::string> kWarpBoard = {"####R####", "####G####", "####B####", "####I####", "#########",
                                             "######E##", "######.##", "######.##", "######.##"};

Legend WarpLegend(int exitValue = 1) {
    return {
        {'I', Piece(ItemType::Normal, ColorType::YELLOW, {Layer(PanelType::Warp_In, 1, 1)})},
        {'E', {ItemType::None, ColorType::None, {Layer(PanelType::Warp_Out, 1, exitValue)}, true}},
        {'J', {ItemType::None, ColorType::None, {Layer(PanelType::Warp_In, 1, 2)}, true}},
        {'K', {ItemType::None, ColorType::None, {Layer(PanelType::Warp_Out, 1, 2)}, true}},
    };
}

}  // namespace

TEST_F(RefillTest, ALineKeepsItsOrderThroughAWarp) {
    BuildLines(kWarpBoard, WarpLegend());
    ASSERT_EQ(Cell(6, 5)->GetDropBoard(), Cell(4, 3));
    Item* yellow = PieceAt(4, 3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Column(6), "#####RGBY");
    // The pieces below the exit are copies, each having passed one warp.
    EXPECT_NE(PieceAt(6, 8), yellow);
    for (int y = 5; y < 9; ++y) EXPECT_EQ(PieceAt(6, y)->m_WarpPassCount, 1) << y;
    // The entrance's column refilled from its head, and the fresh pieces wait there.
    EXPECT_EQ(Column(4).substr(0, 4).find('.'), std::string::npos) << Column(4);
    EXPECT_EQ(PieceAt(4, 3)->m_WarpPassCount, 0);
    ExpectPiecesInPlace();
}

TEST_F(RefillTest, AWarpKeepsTheFallSpeed) {
    Stage stage = MakeStage(kWarpBoard, WarpLegend());
    SpawnColumnsOff(stage, {4, 6});
    BuildLines(stage);
    Board* entrance = Cell(4, 3);
    Board* exit = Cell(6, 5);
    Item* yellow = PieceAt(4, 3);
    // The piece arrives at the entrance at speed and falls on.
    yellow->m_ItemDrop.E_Speed = 3.0f;
    yellow->m_ItemDrop.Accel = 0.4f;
    yellow->m_ItemDrop.FirstBoardDrop = false;

    ASSERT_TRUE(exit->CreatorSpawnItem(entrance));
    Item* copy = PieceAt(6, 5);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, yellow);
    EXPECT_EQ(copy->m_Color, ColorType::YELLOW);
    EXPECT_EQ(copy->m_WarpPassCount, 1);
    EXPECT_TRUE(exit->m_DropAnim);
    // The copy fell its first frame on at the entering piece's speed.
    EXPECT_NEAR(copy->m_ItemDrop.E_Speed, 3.08f, 1e-4f);
    EXPECT_FLOAT_EQ(copy->m_ItemDrop.Accel, 0.4f);
    EXPECT_FALSE(copy->m_ItemDrop.FirstBoardDrop);
    // It comes out one pitch above the exit, slightly in front.
    const Vector3 appear = exit->GetBoardPos() + Vector3(0.0f, 0.72f, -0.02f);
    EXPECT_NEAR(Vector3::Distance(copy->transform()->position(), appear), 3.08f * engine::Time::deltaTime(), 1e-4f);

    // The entrance is empty; its piece sinks one pitch past the entrance and is gone.
    EXPECT_EQ(entrance->m_Item.get(), nullptr);
    ASSERT_TRUE(backend->RunUntil([&] { return !yellow->gameObject()->activeSelf(); }, 2.0f));
    EXPECT_EQ(yellow->transform()->position(), entrance->GetBoardPos() + Vector3(0.0f, -0.72f, 0.02f));
    const std::vector<std::string> clips = recorded::EffectClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "Warp"), clips.end());

    ASSERT_TRUE(backend->RunUntil([&] { return !exit->m_DropAnim; }, 2.0f));
    EXPECT_EQ(copy->transform()->position(), exit->GetBoardPos());
    EXPECT_TRUE(exit->m_MatchingCheck);
}

TEST_F(RefillTest, APieceThatPassedEveryWarpStaysOnTheEntrance) {
    // A second warp pair makes two entrances on the board.
    std::vector<std::string> rows = kWarpBoard;
    rows[0][0] = 'J';
    rows[2][1] = 'K';
    Stage stage = MakeStage(rows, WarpLegend());
    SpawnColumnsOff(stage, {0, 1, 4, 6});
    BuildLines(stage);
    ASSERT_EQ(Board::m_WarpCount, 2);
    Item* yellow = PieceAt(4, 3);

    yellow->m_WarpPassCount = 2;
    EXPECT_FALSE(Cell(4, 3)->IsNowItemDrop());
    EXPECT_FALSE(Cell(6, 5)->CreatorSpawnItem(Cell(4, 3)));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PieceAt(4, 3), yellow);
    EXPECT_EQ(Column(6), "#####....");

    yellow->m_WarpPassCount = 1;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PieceAt(6, 8)->m_WarpPassCount, 2);
}

TEST_F(RefillTest, AnExitWithoutPartnerSpawnsLikeTheHeadOfALine) {
    BuildLines(kWarpBoard, WarpLegend(7));
    EXPECT_EQ(Cell(6, 5)->m_WarpInBoard, nullptr);
    EXPECT_EQ(Cell(6, 5)->GetDropBoard(), nullptr);
    Item* yellow = PieceAt(4, 3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Column(6).substr(5).find('.'), std::string::npos) << Column(6);
    EXPECT_EQ(PieceAt(4, 3), yellow);
    ExpectPiecesInPlace();
}
