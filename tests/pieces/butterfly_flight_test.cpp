// The butterfly piece and its flight: launch, hold of the target, landing at 1.6 s, the
// carried blasts, the pair, and a flight cut short by a new play.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "match/bonus_fixture.h"
#include "match/stage_fixture.h"
#include "pieces/ButterFlyItem.h"

using namespace matchtest;

namespace {

bool Held(const Board* cell) { return cell->m_ItemBrusting && cell->m_PanelBrusting && cell->m_DropAnim; }

class ButterflyFlightTest : public BonusTest {
protected:
    // The held cells, in board order.
    std::vector<Board*> HeldCells() const {
        std::vector<Board*> out;
        for (Board* cell : scene->match->m_ListBoard) {
            if (Held(cell)) out.push_back(cell);
        }
        return out;
    }
    int FlyingButterflies() const {
        int n = 0;
        for (ButterFlyItem* b : scene->field->GetComponentsInChildren<ButterFlyItem>(false)) {
            n += b->gameObject()->activeInHierarchy() && b->m_Board && b->m_Board->m_Item.get() != b;
        }
        return n;
    }
};

TEST_F(ButterflyFlightTest, ABurstButterflyCompletesAtOnceAndItsFlightLandsAtOnePointSix) {
    Play(PlayStage({"fY", "YR"}, {{'f', Piece(ItemType::Butterfly, ColorType::BLUE)}}), false);
    scene->mission->List_MsInfo_PC = {MissionInfo{MissionType::OrderN, MissionKind::Red, 3}};
    Board* target = Cell(1, 1);
    Cell(0, 0)->Brust(false, 0.0f, true, true, ItemType::None);
    // Launched in the frame of the burst: the red goal's cell is held, a blue butterfly flies.
    EXPECT_TRUE(Held(target));
    EXPECT_EQ(FlyingButterflies(), 1);
    ASSERT_EQ(recorded::EffectCount("ButterflyEffect"), 1);
    EXPECT_EQ(recorded::Effects().back().color, ColorType::BLUE);
    const std::vector<std::string> clips = recorded::EffectClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "butterfly_ready"), clips.end());
    // The launching butterfly completes at once (it is gone after its destroy time).
    Run(0.4f);
    EXPECT_EQ(Letter(Cell(0, 0)), '.');
    Run(1.15f);
    EXPECT_TRUE(Held(target));
    EXPECT_EQ(Letter(target), 'R');
    Run(0.1f);
    // Landed: the hold is gone, the target's piece bursts, the flyer is back in the pool.
    EXPECT_FALSE(target->m_DropAnim);
    EXPECT_TRUE(target->m_ItemBrusting);
    EXPECT_EQ(FlyingButterflies(), 0);
    Run(0.5f);
    EXPECT_EQ(Letter(target), '.');
}

TEST_F(ButterflyFlightTest, ThePairSendsThreeToDifferentCellsFromTheSecondPiece) {
    std::vector<std::string> rows = Calm();
    rows[4][3] = 'f';
    rows[4][4] = 'g';
    Play(PlayStage(rows,
                      {{'f', Piece(ItemType::Butterfly, ColorType::RED)},
                       {'g', Piece(ItemType::Butterfly, ColorType::BLUE)}}),
         false);
    scene->mission->List_MsInfo_PC = {MissionInfo{MissionType::OrderN, MissionKind::Green, 20}};
    Item::Swap_A = PieceAt(3, 4);
    Item::Swap_B = PieceAt(4, 4);
    Cell(3, 4)->CombineBrust(ItemType::Butterfly);
    // Three flights in the colours of A, A, B, held on three different green cells.
    ASSERT_EQ(recorded::EffectCount("ButterflyEffect"), 3);
    std::vector<ColorType> colors;
    for (const auto& e : recorded::Effects()) {
        if (e.name == "ButterflyEffect") colors.push_back(e.color);
    }
    EXPECT_EQ(colors, (std::vector<ColorType>{ColorType::RED, ColorType::RED, ColorType::BLUE}));
    const std::vector<Board*> held = HeldCells();
    ASSERT_EQ(held.size(), 3u);
    for (const Board* cell : held) EXPECT_EQ(Letter(cell), 'G');
    // Both butterflies of the pair burst (the second as the partner, without a flight).
    EXPECT_TRUE(Cell(3, 4)->m_ItemBrusting);
    EXPECT_TRUE(Cell(4, 4)->m_ItemBrusting);
    Run(1.65f);
    EXPECT_TRUE(HeldCells().empty());
    Run(0.5f);
    for (const Board* cell : held) EXPECT_EQ(Letter(cell), '.');
}

TEST_F(ButterflyFlightTest, ACarriedLineShootsFromTheTargetAndABombHoldsItToTheEnd) {
    // Line: the target's row goes too.
    Play(PlayStage(Calm()), false);
    for (Board* cell : scene->match->m_ListBoard) cell->m_ItemBrusting = cell->Y != 6 || cell->X != 4;
    abilities()->Ability_Butterfly(Cell(0, 0), ColorType::RED, ItemType::Line_X);
    for (Board* cell : scene->match->m_ListBoard) {
        if (!Held(cell)) cell->m_ItemBrusting = false;
    }
    ASSERT_TRUE(Held(Cell(4, 6)));
    Run(2.5f);
    EXPECT_EQ(Row(6), ".........");
    EXPECT_EQ(Row(5).find('.'), std::string::npos);

    // Bomb: held through the blast (0.6 s after landing), then burst with its ring.
    Play(PlayStage(Calm()), false);
    for (Board* cell : scene->match->m_ListBoard) cell->m_ItemBrusting = cell->Y != 4 || cell->X != 4;
    abilities()->Ability_Butterfly(Cell(0, 0), ColorType::RED, ItemType::Bomb);
    for (Board* cell : scene->match->m_ListBoard) {
        if (!Held(cell)) cell->m_ItemBrusting = false;
    }
    Board* target = Cell(4, 4);
    ASSERT_TRUE(Held(target));
    Run(1.65f);
    EXPECT_TRUE(Held(target));
    Run(0.5f);
    EXPECT_TRUE(Held(target));
    EXPECT_NE(Letter(Cell(3, 3)), '.');
    ASSERT_TRUE(backend->RunUntil([&] { return !Held(target); }, 1.0f));
    Run(0.5f);
    EXPECT_EQ(Letter(target), '.');
    EXPECT_EQ(Letter(Cell(3, 3)), '.');
    EXPECT_EQ(FlyingButterflies(), 0);
}

TEST_F(ButterflyFlightTest, AButterflyFromAJamCellSpreadsJamToItsTarget) {
    Play(PlayStage({"RY"}), false);
    scene->mission->List_MsInfo_PC = {MissionInfo{MissionType::OrderN, MissionKind::Yellow, 3}};
    Cell(0, 0)->m_IsJamBoard = true;
    abilities()->Ability_Butterfly(Cell(0, 0), ColorType::RED, ItemType::None);
    EXPECT_TRUE(Held(Cell(1, 0)));
    Run(1.7f);
    EXPECT_TRUE(Cell(1, 0)->m_IsJamBoard);
}

// ---- a flight cut short by a new play ----

class ButterflyRestartTest : public StageTest {};

TEST_F(ButterflyRestartTest, AFlightInTheAirAtARestartLandsNowhere) {
    std::vector<std::string> rows;
    for (int y = 0; y < 9; ++y) {
        std::string row;
        for (int x = 0; x < 9; ++x) row += "RYGBPO"[(x + 2 * y) % 6];
        rows.push_back(row);
    }
    Start(PictureStage(rows));
    scene->match->SetMatchState(MatchState::Playing);
    backend->RunUntil([&] { return scene->match->m_StepType == StepType::Wait; }, 5.0f);
    scene->abilities->Ability_Butterfly(Cell(8, 8), ColorType::RED, ItemType::None);
    int held = 0;
    for (const Board* cell : scene->match->m_ListBoard) held += Held(cell);
    ASSERT_EQ(held, 1);
    backend->Step(40);

    // A new play of the same board while the butterfly is in the air.
    Start(PictureStage(rows));
    const std::size_t effects = recorded::Effects().size();
    backend->Step(120);
    for (const Board* cell : scene->match->m_ListBoard) {
        EXPECT_FALSE(cell->m_ItemBrusting || cell->m_DropAnim) << cell->X << "," << cell->Y;
        EXPECT_TRUE(cell->IsItemExist()) << cell->X << "," << cell->Y;
    }
    for (std::size_t i = effects; i < recorded::Effects().size(); ++i) {
        EXPECT_NE(recorded::Effects()[i].name, "PieceEffect");
    }
    for (ButterFlyItem* b : scene->field->GetComponentsInChildren<ButterFlyItem>(false)) {
        EXPECT_FALSE(b->gameObject()->activeInHierarchy());
    }
}

}  // namespace
