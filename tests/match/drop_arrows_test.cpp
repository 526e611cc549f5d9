// Drop-direction arrows and the masks that keep pieces where the board is: the wave of
// arrows down the drop lines, arrows on fixed cells, restarts; the spawn masks beyond the
// cells that take pieces from off the grid, and the holes' masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "match/BoardDisplay.h"
#include "match/GravityDisplayer.h"
#include "match/SpawnMask.h"
#include "pieces/EmptyPanel.h"
#include "platform/core/Transform.h"
#include "platform/render/DepthMask.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardFixture.h"
#include "support/DropLists.h"

using namespace matchtest;

namespace {

class ArrowTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        const BoardDisplay values = BoardDisplay::Load();
        for (Board* cell : scene->match->m_ListBoard) BoardDisplay::BuildArrow(cell->gameObject(), values.arrows);
    }
    GravityDisplayer* Arrow(int x, int y) const { return Cell(x, y)->m_GravityDisplayer.get(); }
    float Alpha(int x, int y) const { return Arrow(x, y)->target->color.a; }
};

}  // namespace

TEST_F(ArrowTest, AnArrowSetsOffTheArrowsOfTheCellsItFeedsAMomentLater) {
    Build({"?", "?", "?"});
    ASSERT_NE(Arrow(0, 0), nullptr);
    Arrow(0, 0)->Play();
    EXPECT_TRUE(Arrow(0, 0)->target->enabled());
    EXPECT_EQ(Arrow(0, 0)->target->sprite->name, "drop_arrow_u");
    backend->StepSeconds(0.10f);
    EXPECT_FALSE(Arrow(0, 1)->IsPlaying());
    backend->StepSeconds(0.04f);
    EXPECT_TRUE(Arrow(0, 1)->IsPlaying());
    EXPECT_FALSE(Arrow(0, 2)->IsPlaying());
    backend->StepSeconds(0.16f);
    EXPECT_TRUE(Arrow(0, 2)->IsPlaying());
    // The arrow travels the way the pieces fall, in front of the board, and fades out.
    EXPECT_LT(Arrow(0, 0)->target->transform()->localPosition.y, -0.1f);
    EXPECT_FLOAT_EQ(Arrow(0, 0)->target->transform()->localPosition.z, -10.0f);
    EXPECT_GT(Alpha(0, 0), 0.5f);
    backend->StepSeconds(0.6f);
    EXPECT_FALSE(Arrow(0, 0)->IsPlaying());
    EXPECT_FALSE(Arrow(0, 0)->target->enabled());
    EXPECT_FLOAT_EQ(Alpha(0, 0), 0.0f);
}

TEST_F(ArrowTest, AnArrowOnAFixedCellPlaysUnseenAndAReplayRestartsIt) {
    Build({"X", "?"});
    Arrow(0, 0)->Play();
    backend->StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha(0, 0), 0.0f);
    EXPECT_TRUE(Arrow(0, 0)->IsPlaying());
    backend->StepSeconds(0.6f);
    EXPECT_FALSE(Arrow(0, 0)->target->enabled());
    // A play while playing starts again from the beginning.
    Arrow(0, 1)->Play();
    backend->StepSeconds(0.5f);
    Arrow(0, 1)->Play();
    EXPECT_EQ(Arrow(0, 1)->target->transform()->localPosition, Arrow(0, 1)->offset);
    backend->StepSeconds(0.5f);
    EXPECT_TRUE(Arrow(0, 1)->IsPlaying());
}

TEST_F(ArrowTest, AnArrowShowsTheSideItsCellTakesPiecesFrom) {
    Stage stage = MakeStage({"??"});
    stage.DropDirs[1] = {DROP_DIR::L};
    scene->BuildBoard(stage);
    GravityDisplayer::useDefaultGravity = true;
    Arrow(1, 0)->Play();
    EXPECT_EQ(Arrow(1, 0)->target->sprite->name, "drop_arrow_l");
    EXPECT_FALSE(GravityDisplayer::useDefaultGravity);
    backend->StepSeconds(0.4f);
    EXPECT_GT(Arrow(1, 0)->target->transform()->localPosition.x, 0.1f);
}

TEST_F(BoardTest, NewPiecesWaitUnderAMaskAndHolesHideWhatFallsThroughThem) {
    auto* masks = BoardDisplay::BuildSpawnMasks(scene->field, BoardDisplay::Masks{});
    // Row 0 takes pieces from off the grid; (1, 1) takes them through the hole above it;
    // (2, 0) is a fixed block.
    Build({"??X", "?#?", "???"});
    masks->SetSpawnMasks(scene->match->m_ListBoard);
    std::vector<std::pair<int, int>> masked;
    for (const auto& mask : masks->m_Masks) {
        if (!mask || !mask->gameObject()->activeSelf()) continue;
        const engine::Vector3 at = mask->transform()->position();
        // The mask covers the cell-sized place one pitch above the cell it serves.
        const int x = static_cast<int>(std::lround((at.x + 0.36f) / 0.72f));
        const int y = static_cast<int>(std::lround(-(at.y + 0.36f) / 0.72f));
        masked.emplace_back(x, y);
        EXPECT_FLOAT_EQ(mask->size.x, 0.72f);
    }
    std::sort(masked.begin(), masked.end());
    // Pictures leave the other columns' top cells as holes: only columns 0 and 1 wait.
    EXPECT_EQ(masked, (std::vector<std::pair<int, int>>{{0, -1}, {1, -1}}));
    // The hole's mask lies over its cell, half its depth from the cell.
    auto* hole = dynamic_cast<EmptyPanel*>(Cell(1, 1)->m_ListPanel[0].get());
    ASSERT_NE(hole, nullptr);
    ASSERT_NE(hole->m_Mask, nullptr);
    EXPECT_TRUE(hole->m_Mask->isActiveAndEnabled());
    const engine::Vector3 at = hole->m_Mask->transform()->position() - Cell(1, 1)->GetBoardPos();
    EXPECT_NEAR(at.x, -0.36f, 1e-5);
    EXPECT_NEAR(at.y, -0.36f, 1e-5);
    EXPECT_NEAR(at.z, hole->m_Mask->depth * 0.5f, 1e-5);
    // A later board reuses the masks it needs and puts the rest away.
    Build({"???"});
    masks->SetSpawnMasks(scene->match->m_ListBoard);
    int active = 0;
    for (const auto& mask : masks->m_Masks) active += mask && mask->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 3);
}
