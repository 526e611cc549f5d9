// Rainbow abilities: the colour strike (its targets held at 1.6 s and burst at 2.6 s, the
// pieces it passes over, a caged target), the colour a burst rainbow picks, the
// conversions, rainbow + rainbow, the clearing blast, and the rainbow piece itself.
#include <gtest/gtest.h>

#include <set>

#include "ability_fixture.h"
#include "pieces/RainbowItem.h"
#include "platform/render/SpriteRenderer.h"

using namespace matchtest;

namespace {

class RainbowTest : public AbilityTest {
protected:

    // Cells whose piece has that colour.
    std::vector<Board*> CellsOf(ColorType color) const {
        std::vector<Board*> out;
        for (Board* cell : scene->match->m_ListBoard) {
            if (cell->m_Item && cell->m_Item->m_Color == color) out.push_back(cell);
        }
        return out;
    }
};

}  // namespace

TEST_F(RainbowTest, RainbowPlusPlainStrikesThePartnersColourAtOneSixAndBurstsItAtTwoSix) {
    PlayPattern();
    Put(4, 4, ItemType::Rainbow, ColorType::None);
    // (3, 4) is GREEN in the pattern: the partner is struck with its colour.
    ASSERT_EQ(PieceAt(3, 4)->m_Color, ColorType::GREEN);
    const std::vector<Board*> greens = CellsOf(ColorType::GREEN);
    const std::int64_t start = engine::Time::timeMicros();
    Board* decider = Combine(4, 4, 3, 4);
    ASSERT_EQ(decider, Cell(4, 4));
    EXPECT_EQ(Sounds("line_ready"), 1);

    auto runTo = [&](float t) {
        while (engine::Time::timeMicros() - start < Micros(t)) backend->Step();
    };
    runTo(1.59f);
    for (const Board* cell : greens) EXPECT_FALSE(cell->m_ItemBrusting) << At(cell->X, cell->Y);
    runTo(1.6f);
    // Held at once, one bolt each, the piece still whole.
    for (const Board* cell : greens) {
        EXPECT_TRUE(cell->m_ItemBrusting) << At(cell->X, cell->Y);
        EXPECT_TRUE(cell->m_ItemScoreDelay) << At(cell->X, cell->Y);
    }
    EXPECT_EQ(Effects("SetInfo"), static_cast<int>(greens.size()));
    EXPECT_EQ(Sounds("lightning"), 1);
    runTo(2.59f);
    for (const Board* cell : greens) EXPECT_TRUE(cell->m_ItemScoreDelay) << At(cell->X, cell->Y);
    EXPECT_TRUE(decider->m_ItemScoreDelay);
    runTo(2.6f);
    for (const Board* cell : greens) EXPECT_FALSE(cell->m_ItemScoreDelay) << At(cell->X, cell->Y);
    EXPECT_FALSE(decider->m_ItemScoreDelay);
    EXPECT_EQ(Sounds("lightning1"), 1);
    // No other colour was touched, and the strike does not freeze the board.
    for (const Board* cell : CellsOf(ColorType::RED)) EXPECT_FALSE(cell->m_ItemBrusting);
    EXPECT_FALSE(scene->match->SpecialEffect);
    EXPECT_TRUE(SettleAll());
    for (const Board* cell : greens) EXPECT_EQ(cell->m_Item.get(), nullptr) << At(cell->X, cell->Y);
}

TEST_F(RainbowTest, TheStrikePassesOverBurstingPiecesAndHitsTheCageOfACagedOne) {
    const Legend legend = {{'c', Piece(ItemType::Normal, ColorType::GREEN, {Layer(PanelType::Ice_Cage)})}};
    std::vector<std::string> rows = Pattern();
    rows[0][1] = 'c';  // (1, 0) is GREEN in the pattern; now caged
    Play(PlayStage(rows, legend), false);
    CountingLayer<>* cage = CountLayerHits(Cell(1, 0), PanelType::Ice_Cage);
    ASSERT_NE(cage, nullptr);
    Put(4, 4, ItemType::Rainbow, ColorType::None);
    // A green piece already bursting when the strike comes (held by a long delay).
    Cell(2, 8)->Brust(false, 3.0f, true, false, ItemType::None);
    ASSERT_EQ(PieceAt(2, 8)->m_Color, ColorType::GREEN);
    const std::int64_t start = engine::Time::timeMicros();
    Combine(4, 4, 3, 4);
    while (engine::Time::timeMicros() - start < Micros(1.6f)) backend->Step();
    const int bolts = Effects("SetInfo");
    EXPECT_EQ(bolts, static_cast<int>(CellsOf(ColorType::GREEN).size()) - 1);
    for (const EffectManager::Request& r : EffectsNamed("SetInfo")) EXPECT_NE(r.pos, Cell(2, 8)->GetBoardPos());
    // The caged piece has its bolt; its cell is not held, and 1 s later the cage is hit.
    EXPECT_FALSE(Cell(1, 0)->m_ItemBrusting);
    while (engine::Time::timeMicros() - start < Micros(2.59f)) backend->Step();
    EXPECT_EQ(cage->hits, 0);
    backend->Step();
    EXPECT_EQ(cage->hits, 1);
    EXPECT_FALSE(Cell(1, 0)->m_ItemBrusting);
    EXPECT_NE(PieceAt(1, 0), nullptr);
}

TEST_F(RainbowTest, ABurstRainbowStrikesAColourInPlayAndHoldsItsCellMeanwhile) {
    // With one colour in play every burst rainbow strikes it.
    Stage stage = PlayStage(Pattern());
    stage.appearColor.fill(false);
    stage.appearColor[static_cast<std::size_t>(ColorType::BLUE) - 1] = true;
    Play(stage, false);
    ASSERT_EQ(scene->match->m_AppearColor, std::vector<ColorType>{ColorType::BLUE});
    Put(0, 0, ItemType::Rainbow, ColorType::None);
    const std::int64_t start = engine::Time::timeMicros();
    BurstAt(0, 0);
    EXPECT_TRUE(Cell(0, 0)->m_DropAnim);
    while (engine::Time::timeMicros() - start < Micros(2.59f)) {
        backend->Step();
        ASSERT_TRUE(Cell(0, 0)->m_DropAnim);
    }
    backend->Step();
    // The hold ends right after the strike's completion.
    EXPECT_FALSE(Cell(0, 0)->m_DropAnim);
    EXPECT_FALSE(Cell(0, 0)->m_ItemScoreDelay);
    std::set<ColorType> struck;
    for (const Board* cell : scene->match->m_ListBoard) {
        if (cell->m_ItemBrusting && cell->m_Item && cell->m_Item->m_Color != ColorType::None) {
            struck.insert(cell->m_Item->m_Color);
        }
    }
    EXPECT_EQ(struck, std::set<ColorType>{ColorType::BLUE});
    EXPECT_TRUE(SettleAll());
}

TEST_F(RainbowTest, RainbowPlusLineTurnsTheColoursPlainPiecesIntoLinesThatBurstInTurn) {
    // The partner (a horizontal line), five plain pieces and a vertical line of the
    // partner's colour (ORANGE), a bomb and a cross of that colour; the rest another colour.
    std::vector<std::string> rows(9, "RGBRGBRGB");
    Play(rows, false);
    Put(4, 4, ItemType::Rainbow, ColorType::None);
    Put(5, 4, ItemType::Line_X, ColorType::ORANGE);
    const std::vector<std::pair<int, int>> plain = {{0, 0}, {3, 1}, {8, 2}, {1, 6}, {6, 8}};
    for (const auto& [x, y] : plain) Put(x, y, ItemType::Normal, ColorType::ORANGE);
    Put(2, 7, ItemType::Line_Y, ColorType::ORANGE);
    Put(7, 0, ItemType::Bomb, ColorType::ORANGE);
    Put(0, 3, ItemType::Line_C, ColorType::ORANGE);
    Item* bomb = PieceAt(7, 0);
    Item* cross = PieceAt(0, 3);

    const std::int64_t start = engine::Time::timeMicros();
    Board* decider = Combine(4, 4, 5, 4);
    ASSERT_EQ(decider, Cell(4, 4));
    EXPECT_TRUE(scene->match->SpecialEffect);
    // Board order; the bomb at (7, 0) and the cross at (0, 3) are passed over.
    const std::vector<std::pair<int, int>> order = {{0, 0}, {3, 1}, {8, 2}, {5, 4}, {1, 6}, {2, 7}, {6, 8}};
    // When each cell's piece was converted (its change flash), held and burst (its line
    // piece completes as its burst starts).
    std::vector<std::int64_t> converted(order.size(), -1);
    std::vector<std::int64_t> held(order.size(), -1);
    std::vector<std::int64_t> burst(order.size(), -1);
    const std::int64_t walkEnd = static_cast<std::int64_t>(order.size()) * Micros(0.07f);
    const std::int64_t end = start + Micros(1.6f);
    while (engine::Time::timeMicros() < end) {
        const std::int64_t now = engine::Time::timeMicros() - start;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const Board* cell = Cell(order[i].first, order[i].second);
            if (converted[i] < 0) {
                for (const EffectManager::Request& r : EffectsNamed("ItemChangeEffect")) {
                    if (r.pos == cell->GetBoardPos()) converted[i] = now;
                }
                if (converted[i] >= 0) {
                    const ItemType kind = cell->m_Item ? cell->m_Item->m_ItemType : ItemType::None;
                    EXPECT_TRUE(kind == ItemType::Line_X || kind == ItemType::Line_Y) << At(cell->X, cell->Y);
                }
            }
            if (held[i] < 0 && cell->m_ItemBrusting) held[i] = now;
            if (now == walkEnd + Micros(0.6f)) {
                // The bomb and the cross of the colour are neither converted nor held.
                EXPECT_EQ(PieceAt(7, 0), bomb);
                EXPECT_EQ(PieceAt(0, 3), cross);
                EXPECT_FALSE(Cell(7, 0)->m_ItemBrusting);
                EXPECT_FALSE(Cell(0, 3)->m_ItemBrusting);
            }
            if (held[i] >= 0 && burst[i] < 0 && !cell->m_ItemScoreDelay) burst[i] = now;
        }
        backend->Step();
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(At(order[i].first, order[i].second));
        // Converted 0.07 s apart in board order; 0.6 s after the walk all are held at once
        // and burst 0.05 s apart.
        EXPECT_EQ(converted[i], static_cast<std::int64_t>(i) * Micros(0.07f));
        EXPECT_EQ(held[i], walkEnd + Micros(0.6f));
        EXPECT_EQ(burst[i], walkEnd + Micros(0.6f) + static_cast<std::int64_t>(i) * Micros(0.05f));
    }
    EXPECT_EQ(Sounds("tm"), static_cast<int>(order.size()));
    EXPECT_TRUE(SettleAll());
}

TEST_F(RainbowTest, TheConversionsBurstTheirPiecesWithTheirOwnAbilities) {
    struct Case {
        ItemType partner;
        const char* signature;  // an effect every converted piece plays
    };
    for (const Case& c : {Case{ItemType::Line_C, "LineCEffect"}, Case{ItemType::Bomb, "BombEffect"}}) {
        SCOPED_TRACE(std::string(engine::EnumName(c.partner)));
        TearDown();
        SetUp();
        Play(std::vector<std::string>(9, "RGBRGBRGB"), false);
        Put(0, 8, ItemType::Rainbow, ColorType::None);
        Put(1, 8, c.partner, ColorType::ORANGE);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{4, 2}, std::pair{8, 4}, std::pair{4, 6}}) {
            Put(x, y, ItemType::Normal, ColorType::ORANGE);
        }
        // Pressed second: the rainbow still decides.
        ASSERT_EQ(Combine(1, 8, 0, 8), Cell(0, 8));
        RecordHits(engine::Time::timeMicros(), 1.6f);
        // Partner plus four plain pieces, each of the partner's kind when it burst.
        EXPECT_EQ(Effects(c.signature), 5);
        EXPECT_TRUE(SettleAll());
        EXPECT_FALSE(scene->match->SpecialEffect);
    }
}

TEST_F(RainbowTest, RainbowPlusRainbowBlastsTheBoardInEightRingsAroundTheSecondCell) {
    struct Case {
        int ax, ay, bx, by;
        int rings;  // rings that reach a cell
    };
    for (const Case& c : {Case{1, 0, 0, 0, 8}, Case{4, 3, 4, 4, 4}}) {
        SCOPED_TRACE("second rainbow at " + At(c.bx, c.by));
        TearDown();
        SetUp();
        PlayPattern();
        Put(c.ax, c.ay, ItemType::Rainbow, ColorType::None);
        Put(c.bx, c.by, ItemType::Rainbow, ColorType::None);
        const std::int64_t start = engine::Time::timeMicros();
        Board* decider = Combine(c.ax, c.ay, c.bx, c.by);
        ASSERT_EQ(decider, Cell(c.ax, c.ay));
        EXPECT_TRUE(scene->match->SpecialEffect);
        EXPECT_EQ(CompletedAfter(decider, start), Micros(1.0f));
        const auto hits = RecordHits(start, 2.0f);
        int farthest = 0;
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (x == c.ax && y == c.ay) continue;
                const int r = std::max(std::abs(x - c.bx), std::abs(y - c.by));
                farthest = std::max(farthest, r);
                // Ring r at 1.0 s + 0.1 s per ring before it; the second rainbow at 1.0 s.
                const std::int64_t expected = Micros(1.0f) + (r == 0 ? 0 : (r - 1) * Micros(0.1f));
                EXPECT_EQ(HitAt(hits, x, y), expected) << At(x, y);
            }
        }
        EXPECT_EQ(farthest, c.rings);
        // The freeze ends after the eighth ring's wait, whatever the rings reached.
        EXPECT_FALSE(scene->match->SpecialEffect);
        EXPECT_EQ(Effects("RainbowX2Effect"), 1);
        EXPECT_EQ(EffectsNamed("RainbowX2Effect")[0].pos, Cell(c.bx, c.by)->GetBoardPos());
        EXPECT_EQ(Sounds("rainbow_rainbow"), 1);
        EXPECT_TRUE(SettleAll());
    }
}

TEST_F(RainbowTest, TheFreezeOfRainbowPlusRainbowLastsToTheEndOfItsEighthRing) {
    PlayPattern();
    Put(4, 3, ItemType::Rainbow, ColorType::None);
    Put(4, 4, ItemType::Rainbow, ColorType::None);
    const std::int64_t start = engine::Time::timeMicros();
    Combine(4, 3, 4, 4);
    while (engine::Time::timeMicros() - start < Micros(1.79f)) {
        ASSERT_TRUE(scene->match->SpecialEffect);
        backend->Step();
    }
    backend->Step();
    EXPECT_FALSE(scene->match->SpecialEffect);
    EXPECT_TRUE(SettleAll());
}

TEST_F(RainbowTest, TheClearingBlastTakesThePairOfPlainPiecesWithoutEffects) {
    PlayPattern();
    Item::Swap_A = PieceAt(0, 0);
    Item::Swap_B = PieceAt(1, 0);
    const std::int64_t start = engine::Time::timeMicros();
    abilities->Ability_Cheat(Cell(0, 0), nullptr);
    EXPECT_TRUE(scene->match->SpecialEffect);
    const auto hits = RecordHits(start, 1.3f);
    EXPECT_EQ(HitAt(hits, 0, 0), Micros(0.3f));
    EXPECT_EQ(HitAt(hits, 1, 0), Micros(0.3f));
    EXPECT_EQ(HitAt(hits, 8, 8), Micros(0.3f) + 7 * Micros(0.1f));
    EXPECT_FALSE(scene->match->SpecialEffect);
    EXPECT_EQ(Effects("RainbowX2Effect"), 0);
    EXPECT_EQ(Effects("BombBigEffect"), 0);
    EXPECT_EQ(Sounds("rainbow_rainbow"), 0);
    EXPECT_TRUE(SettleAll());
}

TEST_F(RainbowTest, TheRainbowSpinsIdleAtMinusTwentyAndAtMinusTwoFortyWhenItBursts) {
    PlayPattern();
    auto* rainbow = dynamic_cast<RainbowItem*>(Put(4, 4, ItemType::Rainbow, ColorType::None));
    ASSERT_NE(rainbow, nullptr);
    ASSERT_TRUE(rainbow->Rotate);
    ASSERT_TRUE(rainbow->RotateIn);
    EXPECT_EQ(rainbow->Rotate->Speed, -20.0f);
    EXPECT_EQ(rainbow->RotateIn->Speed, 0.0f);
    EXPECT_EQ(rainbow->RotateIn->transform()->localPosition, engine::Vector3(0.0f, 0.0f, -0.2f));
    BurstAt(4, 4);
    EXPECT_EQ(rainbow->Rotate->Speed, -240.0f);
    EXPECT_TRUE(SettleAll());
    // Back in the pool it spins at the idle speed, undivided.
    EXPECT_FALSE(rainbow->gameObject()->activeSelf());
    EXPECT_EQ(rainbow->Rotate->Speed, 60.0f);
}

TEST_F(RainbowTest, ARainbowReusedFromThePoolIsNotShrunkByTheTweenOfItsLastStrike) {
    PlayPattern();
    Item* first = Put(4, 4, ItemType::Rainbow, ColorType::None);
    const std::int64_t start = engine::Time::timeMicros();
    BurstAt(4, 4);
    // The strike completes at 2.6 s and shrinks the rainbow over 0.4 s; its cell lets the
    // piece go 0.25 s after the completion, while the shrink still runs.
    while (first->gameObject()->activeSelf() && engine::Time::timeMicros() - start < Micros(4.0f)) backend->Step();
    ASSERT_FALSE(first->gameObject()->activeSelf());
    Item* second = Put(0, 8, ItemType::Rainbow, ColorType::None);
    ASSERT_EQ(second, first) << "the pool hands the same object out again";
    for (int frame = 0; frame < 40; ++frame) backend->Step();
    EXPECT_EQ(second->transform()->localScale, engine::Vector3::one());
    ASSERT_TRUE(dynamic_cast<RainbowItem*>(second)->RotateIn);
    EXPECT_EQ(dynamic_cast<RainbowItem*>(second)->RotateIn->transform()->localScale, engine::Vector3::one());
}
