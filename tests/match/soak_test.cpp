// The soak: 200 seeded random stages, each started as the game starts a stage and played for
// 30 random legal moves through the real swap. After every move the board must settle back
// to Wait within a bounded simulated time with every piece on its cell, and the same seed
// and moves must give the same board every time.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "stage_fixture.h"
#include "support/PlayMoves.h"

using namespace matchtest;

namespace {

constexpr int kBoards = 200;
constexpr int kMovesPerBoard = 30;
// A move of a soak board settles well within this (the longest chains take a few seconds).
constexpr float kSettleSeconds = 60.0f;

// A random picture: plain pieces of random colours with a few holes and blocks.
std::vector<std::string> RandomPicture(std::mt19937& rng) {
    std::vector<std::string> rows(9, std::string(9, '?'));
    SprinkleHolesAndBlocks(rows, rng, std::uniform_int_distribution<int>(0, 6)(rng));
    return rows;
}

class SoakTest : public StageTest {
protected:
    void ExpectSettledInPlace(int seed, int move) const {
        for (const Board* cell : scene->match->m_ListBoard) {
            const Item* piece = cell->m_Item.get();
            if (piece == nullptr) continue;
            ASSERT_EQ(piece->m_Board.get(), cell) << "seed " << seed << " move " << move;
            const engine::Vector3 d = piece->transform()->position() - cell->GetBoardPos();
            ASSERT_LT(d.magnitude(), 1e-3f) << "seed " << seed << " move " << move << " cell " << cell->X << ","
                                            << cell->Y;
        }
    }

    // Starts the seeded stage and plays up to kMovesPerBoard moves; the board's signature.
    std::string PlayBoard(int seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(1000 + seed));
        std::mt19937 rng(static_cast<std::uint32_t>(seed));
        Stage stage = PictureStage(RandomPicture(rng), 99);
        EXPECT_TRUE(StartEndless(stage, kSettleSeconds)) << "seed " << seed << " start";
        MatchManager& match = *scene->match;
        for (int move = 0; move < kMovesPerBoard && scene->match->m_MatchState == MatchState::Playing; ++move) {
            const std::vector<LegalMove> moves = LegalMoves(match);
            if (moves.empty()) break;
            const LegalMove m = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
            match.Switching(m.a->m_Item.get(), m.b->m_Item.get());
            const bool settled = backend->RunUntil([&] { return Resting(match); }, kSettleSeconds);
            EXPECT_TRUE(settled) << "seed " << seed << " move " << move;
            if (!settled) break;
            ExpectSettledInPlace(seed, move);
        }
        return BoardSignature(*scene->match);
    }
};

}  // namespace

// The boards are played in a few slices, each its own test, so that one slice stays short on a
// busy machine.
constexpr int kSlices = 4;

class SoakSliceTest : public SoakTest, public ::testing::WithParamInterface<int> {};

TEST_P(SoakSliceTest, RandomBoardsPlayedWithRandomLegalMovesAlwaysSettle) {
    const int perSlice = kBoards / kSlices;
    for (int seed = GetParam() * perSlice; seed < (GetParam() + 1) * perSlice; ++seed) {
        PlayBoard(seed);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, SoakSliceTest, ::testing::Range(0, kSlices));

TEST_F(SoakTest, SameSeedAndMovesGiveTheSameBoard) {
    // Each play on a fresh scene: the refill's order toggles carry over from play to play.
    for (int seed : {3, 77, 151}) {
        TearDown();
        SetUp();
        const std::string first = PlayBoard(seed);
        TearDown();
        SetUp();
        const std::string second = PlayBoard(seed);
        EXPECT_EQ(first, second) << "seed " << seed;
    }
}
