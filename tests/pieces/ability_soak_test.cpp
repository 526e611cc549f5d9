// The soak with special pieces: seeded random stages whose boards start with line pieces,
// crosses, bombs and rainbows among the plain pieces, each started as the game starts a
// stage and played with random legal moves (combinations included) through the real swap.
// After every move the board settles back to Wait within a bounded simulated time, with no
// hit still to come, the board not frozen, every piece on its cell and no completion called
// twice.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "match/stage_fixture.h"
#include "pieces/AbilityManager.h"
#include "platform/core/Log.h"
#include "support/PlayMoves.h"

using namespace matchtest;

namespace {

constexpr int kBoards = 40;
constexpr int kMovesPerBoard = 25;
constexpr float kSettleSeconds = 60.0f;

// Special pieces of a random colour ('w' the colourless rainbow).
const Legend kSpecials = {{'x', Piece(ItemType::Line_X, ColorType::Rnd)},
                          {'y', Piece(ItemType::Line_Y, ColorType::Rnd)},
                          {'c', Piece(ItemType::Line_C, ColorType::Rnd)},
                          {'b', Piece(ItemType::Bomb, ColorType::Rnd)},
                          {'w', Piece(ItemType::Rainbow, ColorType::None)}};

std::vector<std::string> RandomPicture(std::mt19937& rng) {
    std::vector<std::string> rows(9, std::string(9, '?'));
    std::uniform_int_distribution<int> cell(0, 80);
    std::uniform_int_distribution<int> count(4, 14);
    std::uniform_int_distribution<int> kind(0, 4);
    const int specials = count(rng);
    for (int i = 0; i < specials; ++i) {
        const int c = cell(rng);
        rows[static_cast<std::size_t>(c / 9)][static_cast<std::size_t>(c % 9)] = "xycbw"[kind(rng)];
    }
    const int holes = count(rng) / 4;
    for (int i = 0; i < holes; ++i) {
        const int c = cell(rng);
        rows[static_cast<std::size_t>(c / 9)][static_cast<std::size_t>(c % 9)] = (i % 2 == 0) ? '#' : 'X';
    }
    return rows;
}

class AbilitySoakTest : public StageTest {
protected:
    void ExpectAtRest(int seed, int move) const {
        ASSERT_EQ(AbilityManager::PendingHits(), 0) << "seed " << seed << " move " << move;
        ASSERT_FALSE(scene->match->SpecialEffect) << "seed " << seed << " move " << move;
        for (const Board* cell : scene->match->m_ListBoard) {
            const Item* piece = cell->m_Item.get();
            if (piece == nullptr) continue;
            ASSERT_EQ(piece->m_Board.get(), cell) << "seed " << seed << " move " << move;
            const engine::Vector3 d = piece->transform()->position() - cell->GetBoardPos();
            ASSERT_LT(d.magnitude(), 1e-3f) << "seed " << seed << " move " << move << " cell " << cell->X << ","
                                            << cell->Y;
        }
    }

    // What keeps a board from resting, for a failure message.
    std::string Busy() const {
        const MatchManager& match = *scene->match;
        std::string out = "step " + std::string(engine::EnumName(match.m_StepType)) + ", pending hits " +
                          std::to_string(AbilityManager::PendingHits()) + (match.SpecialEffect ? ", frozen" : "");
        for (const Board* cell : match.m_ListBoard) {
            if (!cell->m_ItemBrusting && cell->m_PanelBrusting_Ctn == 0 && !cell->m_DropAnim) continue;
            out += ", busy (" + std::to_string(cell->X) + "," + std::to_string(cell->Y) + ") ";
            out += cell->m_Item ? std::string(engine::EnumName(cell->m_Item->m_ItemType)) : std::string("empty");
        }
        return out;
    }

    // Starts the seeded stage and plays it; the number of combinations swapped.
    int PlayBoard(int seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(5000 + seed));
        std::mt19937 rng(static_cast<std::uint32_t>(seed));
        Stage stage = PictureStage(RandomPicture(rng), 99, kSpecials);
        EXPECT_TRUE(StartEndless(stage, kSettleSeconds)) << "seed " << seed << " start";
        MatchManager& match = *scene->match;
        int combinations = 0;
        for (int move = 0; move < kMovesPerBoard && match.m_MatchState == MatchState::Playing; ++move) {
            const std::vector<LegalMove> moves = LegalMoves(match);
            if (moves.empty()) break;
            const LegalMove m = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
            Item* a = m.a->m_Item.get();
            Item* b = m.b->m_Item.get();
            const std::string pair =
                std::string(engine::EnumName(a->m_ItemType)) + " + " + std::string(engine::EnumName(b->m_ItemType));
            combinations += a->CheckCombine(b->m_ItemType) || b->CheckCombine(a->m_ItemType) ? 1 : 0;
            match.Switching(a, b);
            const bool settled = backend->RunUntil([&] { return Resting(match); }, kSettleSeconds);
            EXPECT_TRUE(settled) << "seed " << seed << " move " << move << ": " << pair << "; " << Busy();
            if (!settled) break;
            ExpectAtRest(seed, move);
            if (HasFailure()) break;
        }
        return combinations;
    }
};

}  // namespace

TEST_F(AbilitySoakTest, BoardsWithSpecialPiecesPlayedWithRandomMovesAlwaysSettle) {
    engine::Log::Capture log;
    int combinations = 0;
    for (int seed = 0; seed < kBoards; ++seed) {
        combinations += PlayBoard(seed);
        if (HasFailure()) return;
    }
    EXPECT_FALSE(log.Contains("completion called twice", engine::LogLevel::Error));
    // The moves did swap special pieces together, not only plain runs.
    EXPECT_GT(combinations, kBoards / 2);
}
