// Bomb abilities: the rings of the square blast and its completion, bomb + bomb, the lanes
// and freeze windows of bomb + line and bomb + cross, and the board shake.
#include <gtest/gtest.h>

#include "ability_fixture.h"
#include "effects/LineEffect.h"
#include "platform/render/SpriteRenderer.h"

using namespace matchtest;

namespace {

// Each test fills the board with a pattern that has no matches, puts special pieces on chosen
// cells, and bursts one or combines two. It then steps the clock in 10 ms frames and compares when
// each cell was first seen bursting with times worked out from the cell's coordinates. Game time
// moves only while a helper steps the backend, so every measurement in a test shares the clock.
// Times are therefore taken against a start read before the burst, and a later helper carries on
// from the frame where the previous one stopped.
class BombTest : public AbilityTest {
protected:
    // Follows SpecialEffect frame by frame for `seconds`: the times (from start) at which it
    // was first and last seen raised (-1: never).
    std::pair<std::int64_t, std::int64_t> FreezeWindow(std::int64_t start, float seconds) {
        std::int64_t first = -1;
        std::int64_t last = -1;
        const std::int64_t end = start + Micros(seconds);
        while (engine::Time::timeMicros() < end) {
            // The flag is sampled before the step, so a freeze raised by the combination itself is
            // seen at time 0, and the last sighting lies one frame before the first frame without
            // the flag.
            if (scene->match->SpecialEffect) {
                const std::int64_t now = engine::Time::timeMicros() - start;
                if (first < 0) first = now;
                last = now;
            }
            backend->Step();
        }
        return {first, last};
    }
};

}  // namespace

TEST_F(BombTest, TheSquareBlastHitsTheRingAndCompletesAtSixTenths) {
    struct Case {
        int x;
        int y;
        int neighbours;
    };
    // A corner, an edge, the centre and the opposite corner: the ring is clipped by the board, so
    // (0, 0) has only (1, 0), (0, 1) and (1, 1).
    for (const Case& c : {Case{0, 0, 3}, Case{4, 0, 5}, Case{4, 4, 8}, Case{8, 8, 3}}) {
        SCOPED_TRACE("bomb at " + At(c.x, c.y));
        // The fixture is rebuilt by hand for each case, because the counts below expect exactly
        // one flash, blast and sound per bomb.
        TearDown();
        SetUp();
        PlayPattern();
        Put(c.x, c.y, ItemType::Bomb, ColorType::PURPLE);
        const std::int64_t start = engine::Time::timeMicros();
        BurstAt(c.x, c.y);
        // The bomb's cell completes when its ring bursts.
        EXPECT_EQ(CompletedAfter(Cell(c.x, c.y), start), Micros(0.6f));
        // The clock already stands at 0.6 s here. RecordHits looks once before it steps, which is
        // how the ring that bursts in this very frame still gets 0.6 s.
        const auto hits = RecordHits(start, 0.8f);
        int hit = 0;
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (x == c.x && y == c.y) continue;
                const bool ring = std::abs(x - c.x) <= 1 && std::abs(y - c.y) <= 1;
                EXPECT_EQ(HitAt(hits, x, y), ring ? Micros(0.6f) : -1) << At(x, y);
                hit += ring ? 1 : 0;
            }
        }
        EXPECT_EQ(hit, c.neighbours);
        // The flash at once, the tinted blast at 0.3 s, the sound with the ring.
        EXPECT_EQ(Effects("SignEffect"), 1);
        const auto blast = EffectsNamed("BombEffect");
        ASSERT_EQ(blast.size(), 1u);
        EXPECT_EQ(blast[0].color, ColorType::PURPLE);
        EXPECT_EQ(Sounds("bomb"), 1);
        // Bombs do not freeze the board.
        EXPECT_FALSE(scene->match->SpecialEffect);
        EXPECT_TRUE(SettleAll());
    }
}

TEST_F(BombTest, BombPlusBombBlastsTheFiveByFiveAroundTheSecondPiece) {
    PlayPattern();
    Put(3, 4, ItemType::Bomb, ColorType::PURPLE);
    Put(4, 4, ItemType::Bomb, ColorType::ORANGE);
    const std::int64_t start = engine::Time::timeMicros();
    Board* decider = Combine(3, 4, 4, 4);
    // The pressed piece decides, although the blast is centred on the second piece at (4, 4).
    ASSERT_EQ(decider, Cell(3, 4));
    const auto hits = RecordHits(start, 1.5f);
    // One frame and 0.9 s to the first ring, 0.1 s more to the second; the second bomb
    // bursts with the first ring.
    const std::int64_t ring1 = kFrameMicros + Micros(0.9f);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            // The larger of the two offsets gives square rings: (6, 5) has offsets 2 and 1, so it
            // is in ring 2 and bursts at 1,010,000 microseconds, while (7, 4) is in ring 3 and
            // stays whole.
            const int r = std::max(std::abs(x - 4), std::abs(y - 4));
            // The deciding cell is left out of the ring times; the next test times its completion.
            if (x == 3 && y == 4) continue;
            const std::int64_t expected = r == 0 ? ring1 : r == 1 ? ring1 : r == 2 ? ring1 + Micros(0.1f) : -1;
            EXPECT_EQ(HitAt(hits, x, y), expected) << At(x, y);
        }
    }
    EXPECT_EQ(Effects("BombBigEffect"), 1);
    EXPECT_EQ(EffectsNamed("BombBigEffect")[0].pos, Cell(4, 4)->GetBoardPos());
    EXPECT_EQ(Sounds("rainbow_rainbow"), 1);
    EXPECT_FALSE(scene->match->SpecialEffect);
    EXPECT_TRUE(SettleAll());
}

TEST_F(BombTest, BombPlusBombCompletesWithItsFirstRing) {
    PlayPattern();
    Put(3, 4, ItemType::Bomb, ColorType::PURPLE);
    Put(4, 4, ItemType::Bomb, ColorType::ORANGE);
    const std::int64_t start = engine::Time::timeMicros();
    Board* decider = Combine(3, 4, 4, 4);
    EXPECT_EQ(CompletedAfter(decider, start), kFrameMicros + Micros(0.9f));
    EXPECT_TRUE(SettleAll());
}

TEST_F(BombTest, BombPlusLineAndCrossFreezeTheBoardUntilTheirLanesStart) {
    struct Case {
        ItemType partner;
        float freezeEnd;  // after the start: 1.6 s, plus 0.1 s (line) or 0.3 s (cross)
    };
    for (const Case& c : {Case{ItemType::Line_X, 1.7f}, Case{ItemType::Line_Y, 1.7f}, Case{ItemType::Line_C, 1.9f}}) {
        SCOPED_TRACE(std::string(engine::EnumName(c.partner)));
        TearDown();
        SetUp();
        PlayPattern();
        // The line (or cross) is pressed; the bomb decides in either order.
        Put(4, 3, c.partner, ColorType::ORANGE);
        Put(4, 4, ItemType::Bomb, ColorType::PURPLE);
        const std::int64_t start = engine::Time::timeMicros();
        Board* decider = Combine(4, 3, 4, 4);
        ASSERT_EQ(decider, Cell(4, 4));
        // The 2.2 s watched outlast the longer freeze of 1.9 s, so the last sighting is the real
        // end of the freeze and not the end of the watch.
        const auto [first, last] = FreezeWindow(start, 2.2f);
        EXPECT_EQ(first, 0);
        // For a line, 1,700,000 - 10,000 = 1,690,000 microseconds: at 1.7 s the flag is already
        // down.
        EXPECT_EQ(last, Micros(c.freezeEnd) - kFrameMicros);
        EXPECT_TRUE(SettleAll());
    }
}

TEST_F(BombTest, BombPlusLineShootsThreeRowsAndThreeColumnsFromTheSecondCell) {
    PlayPattern();
    Put(4, 4, ItemType::Bomb, ColorType::PURPLE);
    Put(5, 4, ItemType::Line_X, ColorType::ORANGE);
    const std::int64_t start = engine::Time::timeMicros();
    Board* decider = Combine(4, 4, 5, 4);
    ASSERT_EQ(decider, Cell(4, 4));
    EXPECT_EQ(CompletedAfter(decider, start), Micros(1.6f));
    // The 2.5 s count from the start, so about 0.9 s remain to be stepped after the completion at
    // 1.6 s.
    const auto hits = RecordHits(start, 2.5f);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            // Columns 4 to 6 and rows 3 to 5, centred on the line's cell (5, 4) and not on the
            // deciding bomb: (0, 3) is hit, (0, 2) is not.
            const bool lane = std::abs(x - 5) <= 1 || std::abs(y - 4) <= 1;
            EXPECT_EQ(HitAt(hits, x, y) >= 0, lane) << At(x, y);
        }
    }
    // The first cells of the lanes with the completion, the next 0.015 s later (two frames).
    EXPECT_EQ(HitAt(hits, 5, 3), Micros(1.6f));
    // A wait of 0.015 s ends between two frames, so the hit shows at 1,620,000 microseconds.
    EXPECT_EQ(HitAt(hits, 5, 2), Micros(1.6f) + 2 * kFrameMicros);
    EXPECT_EQ(HitAt(hits, 5, 1), Micros(1.6f) + 2 * kFrameMicros + Micros(0.05f));
    const auto big = EffectsNamed("LineShotBigEffect");
    ASSERT_EQ(big.size(), 2u);
    EXPECT_EQ(big[0].color, ColorType::PURPLE);
    EXPECT_EQ(big[0].pos, Cell(5, 4)->GetBoardPos());
    // The requests are compared in the order they were recorded: the horizontal shot comes before
    // the vertical one.
    EXPECT_EQ(big[0].index, static_cast<int>(LineType::LineX));
    EXPECT_EQ(big[1].index, static_cast<int>(LineType::LineY));
    EXPECT_EQ(Sounds("bigLineSound"), 1);
    EXPECT_EQ(Sounds("bigshot"), 1);
    EXPECT_TRUE(SettleAll());
}

TEST_F(BombTest, BombPlusCrossShootsThreeDiagonalsEachWay) {
    PlayPattern();
    Put(4, 4, ItemType::Line_C, ColorType::ORANGE);
    Put(4, 5, ItemType::Bomb, ColorType::PURPLE);
    Board* decider = Combine(4, 4, 4, 5);
    ASSERT_EQ(decider, Cell(4, 5));
    // Combine steps no frames, so the clock read here is still the moment of the combination.
    const auto hits = RecordHits(engine::Time::timeMicros(), 2.5f);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            // x - y is constant along one diagonal and x + y along the other. Around (4, 5) these
            // are -1 and 9, each with one lane on either side: (0, 0) differs by 1 in x - y and is
            // hit, (2, 0) differs by 3 and 7 and is not.
            const bool lane = std::abs((x - y) - (4 - 5)) <= 1 || std::abs((x + y) - (4 + 5)) <= 1;
            EXPECT_EQ(HitAt(hits, x, y) >= 0, lane) << At(x, y);
        }
    }
    const auto sprite = EffectsNamed("CombineBrust_Sprite1");
    ASSERT_EQ(sprite.size(), 1u);
    EXPECT_EQ(sprite[0].index, 1);
    EXPECT_EQ(sprite[0].color, ColorType::PURPLE);
    EXPECT_EQ(Sounds("bigshot"), 0);
    EXPECT_TRUE(SettleAll());
}

TEST_F(BombTest, TheShakeMovesOnlyThePicturesAndPutsThemBack) {
    PlayPattern();
    const engine::Vector3 cellPos = PieceAt(2, 2)->transform()->position();
    abilities->StartCoroutine(abilities->Co_Shake(0.05f));
    for (int frame = 0; frame < 6; ++frame) {
        // The first pass reads the offset before any step, so the coroutine must displace the
        // pictures as soon as it starts. The six passes cover 0 to 50 ms, and the pictures must be
        // back at 60 ms.
        const engine::Vector3 offset = PieceAt(2, 2)->m_SpriteRender[0]->transform()->localPosition;
        // The lower bound shows that the picture really moves in each frame, to either side; the
        // tiny margin absorbs float rounding.
        EXPECT_GE(std::abs(offset.x), 0.02f - 1e-6f);
        EXPECT_LE(std::abs(offset.x), 0.05f + 1e-6f);
        EXPECT_GE(std::abs(offset.y), 0.02f - 1e-6f);
        // The same offset for every piece.
        EXPECT_EQ(PieceAt(7, 7)->m_SpriteRender[0]->transform()->localPosition, offset);
        backend->Step();
    }
    EXPECT_EQ(PieceAt(2, 2)->m_SpriteRender[0]->transform()->localPosition, engine::Vector3::zero());
    // The shake may touch only the sprite's local position; the piece's own transform must keep
    // the place saved before it.
    EXPECT_EQ(PieceAt(2, 2)->transform()->position(), cellPos);
}
