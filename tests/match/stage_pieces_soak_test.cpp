// The soak with every stage piece: seeded random stages holding mystery boxes, donuts,
// spirals, keys, time bombs, food with its exits, jelly bears with their starts, jelly
// monsters, chameleons and owls, with the stage pieces' spawn rules on, started as the game
// starts a stage and played for 30 random legal moves (now and then a full jelly monster is
// dropped instead). After every move the board must settle back to Wait within a bounded
// simulated time with every piece on its cell, the live counts must match the board, and
// the same seed must give the same board every time.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "pieces/ChameleonItem.h"
#include "pieces/DonutItem.h"
#include "pieces/FoodItem.h"
#include "pieces/JellyBearItem.h"
#include "pieces/JellyMon.h"
#include "pieces/KeyItem.h"
#include "pieces/MysteryItem.h"
#include "pieces/SpiralItem.h"
#include "pieces/TimeBombItem.h"
#include "stage_fixture.h"
#include "support/PlayMoves.h"

using namespace matchtest;

namespace {

constexpr int kBoards = 40;
constexpr int kMovesPerBoard = 30;
constexpr float kSettleSeconds = 60.0f;

const Legend& PieceLegend() {
    static const Legend legend = {
        {'m', Piece(ItemType::Mystery, ColorType::Rnd)},     {'d', Piece(ItemType::Donut, ColorType::None)},
        {'s', Piece(ItemType::Spiral, ColorType::None)},     {'k', Piece(ItemType::Key, ColorType::Rnd)},
        {'t', Piece(ItemType::TimeBomb, ColorType::Rnd)},    {'j', Piece(ItemType::JellyBear, ColorType::Rnd)},
        {'e', Piece(ItemType::JellyMon, ColorType::Rnd)},    {'c', Piece(ItemType::Chameleon, ColorType::Rnd)},
        {'w', Piece(ItemType::Ghost, ColorType::None)},      {'f', Piece(ItemType::Misson_Food2, ColorType::None)},
        {'S', Piece(ItemType::Normal, ColorType::Rnd, {Layer(PanelType::JellyBearStart)})},
        {'E', Piece(ItemType::Normal, ColorType::Rnd, {Layer(PanelType::FoodArrive)})},
    };
    return legend;
}

// A random picture: random plain pieces with a few holes and blocks, a sprinkling of every
// stage piece, bear starts and food exits along the bottom row.
std::vector<std::string> RandomPicture(std::mt19937& rng) {
    std::vector<std::string> rows(9, std::string(9, '?'));
    SprinkleHolesAndBlocks(rows, rng, std::uniform_int_distribution<int>(0, 4)(rng));
    std::uniform_int_distribution<int> cell(0, 62);  // rows 0-6: the bottom rows stay plain
    for (char piece : std::string("mmddsskttjjecccwwf")) {
        const int c = cell(rng);
        char& at = rows[static_cast<std::size_t>(c / 9)][static_cast<std::size_t>(c % 9)];
        if (at == '?') at = piece;
    }
    for (int x = 0; x < 9; ++x) {
        if (rows[8][static_cast<std::size_t>(x)] == '?') rows[8][static_cast<std::size_t>(x)] = x % 2 == 0 ? 'E' : 'S';
    }
    return rows;
}

class StagePieceSoakTest : public StageTest {
protected:
    // Every piece on its cell, and every kind's live count equal to its pieces on the board.
    void ExpectSettledInPlace(int seed, int move) const {
        int counts[9] = {};
        for (const Board* cell : scene->match->m_ListBoard) {
            const Item* piece = cell->m_Item.get();
            if (piece == nullptr) continue;
            ASSERT_EQ(piece->m_Board.get(), cell) << "seed " << seed << " move " << move;
            const engine::Vector3 d = piece->transform()->position() - cell->GetBoardPos();
            ASSERT_LT(d.magnitude(), 1e-3f) << "seed " << seed << " move " << move << " cell " << cell->X << "," << cell->Y << " " << engine::EnumName(piece->m_ItemType);
            counts[0] += dynamic_cast<const MysteryItem*>(piece) != nullptr;
            counts[1] += dynamic_cast<const DonutItem*>(piece) != nullptr;
            counts[2] += dynamic_cast<const SpiralItem*>(piece) != nullptr;
            counts[3] += dynamic_cast<const KeyItem*>(piece) != nullptr;
            counts[4] += dynamic_cast<const TimeBombItem*>(piece) != nullptr;
            counts[5] += dynamic_cast<const JellyBearItem*>(piece) != nullptr;
            counts[6] += dynamic_cast<const ChameleonItem*>(piece) != nullptr;
            counts[7] += dynamic_cast<const FoodItem*>(piece) != nullptr;
        }
        const int live[8] = {MysteryItem::m_Count,  DonutItem::m_Count,     SpiralItem::m_Count,
                             KeyItem::m_Count,      TimeBombItem::m_Count,  JellyBearItem::m_Count,
                             ChameleonItem::m_Count, FoodItem::m_Count};
        for (int k = 0; k < 8; ++k) ASSERT_EQ(live[k], counts[k]) << "kind " << k << " seed " << seed << " move " << move;
    }

    // Drops a full jelly monster on a random cell the way two taps do; false when none is full.
    bool DropAFullMonster(std::mt19937& rng) {
        for (Board* cell : scene->match->m_ListBoard) {
            auto* monster = dynamic_cast<JellyMon*>(cell->m_Item.get());
            if (monster == nullptr || !monster->m_IsFull()) continue;
            Board* target = scene->match->m_ListBoard[std::uniform_int_distribution<std::size_t>(0, 80)(rng)];
            if (!target->IsItemExist() || dynamic_cast<JellyMon*>(target->m_Item.get()) != nullptr) return false;
            JellyMon::m_BrustJellyMon = monster;
            scene->match->SetTouchState(TouchState::JellyMonDrop);
            JellyMon::JellyMonDrop(target);
            return true;
        }
        return false;
    }

    int drops = 0;

    std::string PlayBoard(int seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(5000 + seed));
        std::mt19937 rng(static_cast<std::uint32_t>(seed));
        Stage stage = PictureStage(RandomPicture(rng), 99, PieceLegend());
        stage.TimeBomb_FirstCount = 500;
        stage.Bear_MaxExist = 3;
        stage.Bear_Interval = 2;
        stage.Mystery_MinExist = 1;
        stage.Mystery_MaxExist = 3;
        stage.Mystery_Interval = 2;
        stage.Mystery_SpawnCnt = 1;
        stage.MysterySpawnLine.fill(true);
        stage.Chameleon_MaxExist = 3;
        stage.Chameleon_Interval = 3;
        stage.Chameleon_SpawnCnt = 1;
        stage.ChameleonSpawnLine.fill(true);
        stage.Donut_MaxExist = 3;
        stage.Donut_Interval = 2;
        stage.Donut_SpawnCnt = 1;
        stage.DonutSpawnLine.fill(true);
        stage.Spiral_MaxExist = 3;
        stage.Spiral_Interval = 2;
        stage.Spiral_SpawnCnt = 1;
        stage.SpiralSpawnLine.fill(true);
        EXPECT_TRUE(StartEndless(stage, kSettleSeconds)) << "seed " << seed << " start";
        MatchManager& match = *scene->match;
        // The monsters start nearly full, so that some are dropped during the play.
        for (Board* cell : match.m_ListBoard) {
            if (auto* monster = dynamic_cast<JellyMon*>(cell->m_Item.get())) monster->CopyJellyMon(JellyMon::MaxEatCnt - 3);
        }
        for (int move = 0; move < kMovesPerBoard && match.m_MatchState == MatchState::Playing; ++move) {
            const bool dropped = move % 4 == 3 && DropAFullMonster(rng);
            drops += dropped ? 1 : 0;
            if (!dropped) {
                const std::vector<LegalMove> moves = LegalMoves(match);
                if (moves.empty()) break;
                const LegalMove m = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
                match.Switching(m.a->m_Item.get(), m.b->m_Item.get());
            }
            const bool settled = backend->RunUntil([&] { return !JellyMon::JellyMon_Fly && Resting(match); }, kSettleSeconds);
            EXPECT_TRUE(settled) << "seed " << seed << " move " << move;
            if (!settled) break;
            ExpectSettledInPlace(seed, move);
            if (HasFatalFailure()) break;
        }
        return BoardSignature(*scene->match);
    }
};

}  // namespace

TEST_F(StagePieceSoakTest, RandomBoardsWithEveryStagePieceAlwaysSettle) {
    int total = 0;
    for (int seed = 0; seed < kBoards; ++seed) {
        TearDown();
        SetUp();
        const int before = drops;
        PlayBoard(seed);
        total += drops - before;
        if (HasFailure()) return;
    }
    // The jump of a full monster was played too.
    EXPECT_GT(total, 0);
}

TEST_F(StagePieceSoakTest, SameSeedAndMovesGiveTheSameBoard) {
    for (int seed : {4, 19}) {
        TearDown();
        SetUp();
        const std::string first = PlayBoard(seed);
        TearDown();
        SetUp();
        const std::string second = PlayBoard(seed);
        EXPECT_EQ(first, second) << "seed " << seed;
    }
}
