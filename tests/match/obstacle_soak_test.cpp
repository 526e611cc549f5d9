// The obstacle soak: seeded random stages holding every obstacle kind (covers, cages,
// blocks, jam, ice cream and its creator, tree blocks, a glimmet tree, a cake, a ring, magic
// colour, a stele under covers, a conveyer belt), each started as the game starts a stage
// and played with random legal moves through the real swap. After every move the board must
// settle back to Wait with every piece on its cell, and the same seed and moves must give
// the same board, layers included.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "stage_fixture.h"
#include "support/ObstacleBoards.h"
#include "support/PlayMoves.h"

using namespace matchtest;

namespace {

constexpr int kBoards = 40;
constexpr int kMovesPerBoard = 25;
constexpr float kSettleSeconds = 60.0f;

class ObstacleSoakTest : public StageTest {
protected:
    // A random stage with every obstacle: a belt along one row, a cake and a glimmet tree in
    // two 2 by 2 blocks, a 2 by 1 stele under covers, and single obstacles on random cells.
    static Stage RandomObstacleStage(std::mt19937& rng) {
        std::vector<std::string> rows(9, std::string(9, '?'));
        auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        const int beltRow = pick(9);
        rows[static_cast<std::size_t>(beltRow)] = "SMMMMMMMN";
        auto freeBlock = [&](int w, int h) {
            for (int tries = 0; tries < 200; ++tries) {
                const int x = pick(10 - w), y = pick(10 - h);
                bool free = true;
                for (int dy = 0; dy < h; ++dy) {
                    for (int dx = 0; dx < w; ++dx) free = free && rows[static_cast<std::size_t>(y + dy)][static_cast<std::size_t>(x + dx)] == '?';
                }
                if (free) return std::pair{x, y};
            }
            return std::pair{-1, -1};
        };
        for (const char* block : {"ABCD", "GHIJ"}) {
            const auto [x, y] = freeBlock(2, 2);
            if (x < 0) continue;
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = block[0];
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x + 1)] = block[1];
            rows[static_cast<std::size_t>(y + 1)][static_cast<std::size_t>(x)] = block[2];
            rows[static_cast<std::size_t>(y + 1)][static_cast<std::size_t>(x + 1)] = block[3];
        }
        const auto stele = freeBlock(2, 1);
        const std::string singles = "wwjiilombcceEttrm#X";
        for (char c : singles) {
            const auto [x, y] = freeBlock(1, 1);
            if (x >= 0 && !(y == stele.second && (x == stele.first || x == stele.first + 1))) {
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
            }
        }
        Stage stage = PictureStage(rows, 99, ObstacleLegend());
        if (stele.first >= 0) AddStele(stage, stele.first, stele.second);
        stage.IceCream_Interval = 1;
        stage.IceCreamCreator_Interval = 2;
        stage.GlimmetTreeItem = {ItemType::Bomb, ItemType::Line_X, ItemType::Line_Y, ItemType::Normal};
        return stage;
    }

    // Every cell's piece and layers, then the score and the moves left.
    std::string Signature() const {
        std::string s;
        for (const Board* cell : scene->match->m_ListBoard) {
            const Item* piece = cell->m_Item.get();
            s += piece == nullptr ? std::string("--")
                                  : std::string{static_cast<char>('A' + (static_cast<int>(piece->m_ItemType) + 1) % 26),
                                                static_cast<char>('0' + static_cast<int>(piece->m_Color))};
            for (const engine::Ref<Panel>& layer : cell->m_ListPanel) {
                if (layer) s += "/" + std::to_string(static_cast<int>(layer->m_PanelType)) + ":" + std::to_string(layer->Defence);
            }
            s += ' ';
        }
        return s + std::to_string(scene->match->GameScore) + " " + std::to_string(scene->match->m_CSD->limit_Move);
    }

    std::string PlayBoard(int seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(5000 + seed));
        std::mt19937 rng(static_cast<std::uint32_t>(seed));
        EXPECT_TRUE(StartEndless(RandomObstacleStage(rng), kSettleSeconds)) << "seed " << seed << " start";
        MatchManager& match = *scene->match;
        for (int move = 0; move < kMovesPerBoard && match.m_MatchState == MatchState::Playing; ++move) {
            if (!StartRandomMove(match, rng)) break;
            const bool settled = backend->RunUntil([&] { return Resting(match); }, kSettleSeconds);
            EXPECT_TRUE(settled) << "seed " << seed << " move " << move;
            if (!settled) break;
            for (const Board* cell : match.m_ListBoard) {
                const Item* piece = cell->m_Item.get();
                if (piece == nullptr) continue;
                EXPECT_EQ(piece->m_Board.get(), cell) << "seed " << seed << " move " << move;
                EXPECT_LT((piece->transform()->position() - cell->GetBoardPos()).magnitude(), 1e-3f)
                    << "seed " << seed << " move " << move << " cell " << cell->X << "," << cell->Y;
            }
            if (HasFailure()) break;
        }
        return Signature();
    }
};

}  // namespace

TEST_F(ObstacleSoakTest, BoardsWithEveryObstacleAlwaysSettle) {
    engine::Log::Capture quiet;
    for (int seed = 0; seed < kBoards; ++seed) {
        PlayBoard(seed);
        if (HasFailure()) return;
    }
}

TEST_F(ObstacleSoakTest, SameSeedAndMovesGiveTheSameBoardAndLayers) {
    engine::Log::Capture quiet;
    for (int seed : {5, 23}) {
        TearDown();
        SetUp();
        const std::string first = PlayBoard(seed);
        TearDown();
        SetUp();
        EXPECT_EQ(PlayBoard(seed), first) << "seed " << seed;
    }
}
