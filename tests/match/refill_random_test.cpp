// Seeded random boards (holes, blocks, empty cells, creators, a warp pair and random drop
// directions, circles included) always settle within a bounded time, every piece ends on
// its cell, and the same seed gives the same board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "refill_fixture.h"

using namespace matchtest;

namespace {

const Legend kRandomLegend = {
    {'C', {ItemType::None, ColorType::None, {Layer(PanelType::Creator_Empty)}, true}},
    {'I', Piece(ItemType::Normal, ColorType::Rnd, {Layer(PanelType::Warp_In, 1, 1)})},
    {'E', {ItemType::None, ColorType::None, {Layer(PanelType::Warp_Out, 1, 1)}, true}},
};

// A random stage drawn from the engine's seeded source.
Stage RandomStage() {
    std::vector<std::string> rows(9, std::string(9, '?'));
    for (auto& row : rows) {
        for (char& c : row) {
            const int r = engine::Random::Range(0, 100);
            c = r < 60 ? '?' : r < 78 ? '.' : r < 86 ? '#' : r < 93 ? 'X' : 'C';
        }
    }
    rows[static_cast<std::size_t>(engine::Random::Range(0, 4))][static_cast<std::size_t>(engine::Random::Range(0, 9))] = 'I';
    rows[static_cast<std::size_t>(engine::Random::Range(5, 9))][static_cast<std::size_t>(engine::Random::Range(0, 9))] = 'E';
    Stage stage = MakeStage(rows, kRandomLegend);
    const DROP_DIR dirs[] = {DROP_DIR::U, DROP_DIR::D, DROP_DIR::L, DROP_DIR::R};
    for (auto& cell : stage.DropDirs) {
        const int r = engine::Random::Range(0, 100);
        if (r < 12) cell = {dirs[engine::Random::Range(1, 4)]};
        if (r >= 12 && r < 20) cell = {DROP_DIR::U, dirs[engine::Random::Range(1, 4)]};
    }
    for (bool& on : stage.defaultSpawnLine) on = engine::Random::Range(0, 10) > 0;
    return stage;
}

}  // namespace

TEST_F(RefillTest, RandomBoardsSettleWithEveryPieceOnItsCell) {
    engine::Log::Capture log;  // circles in the random directions are logged
    for (int board = 0; board < 40; ++board) {
        SCOPED_TRACE("board " + std::to_string(board));
        engine::Random::InitState(1000 + board);
        BuildLines(RandomStage());
        ASSERT_TRUE(Settle(30.0f));
        ExpectPiecesInPlace();
        for (const Board* cell : scene->match->m_ListBoard) {
            EXPECT_TRUE(!cell->m_Item || cell->IsItemExist()) << cell->X << "," << cell->Y;
        }
    }
}

TEST_F(RefillTest, TheSameSeedGivesTheSameRefill) {
    std::vector<std::string> pictures;
    for (int run = 0; run < 2; ++run) {
        engine::Random::InitState(77);
        engine::Log::Capture log;
        BuildLines(RandomStage());
        ASSERT_TRUE(Settle(30.0f));
        std::string picture;
        for (int y = 0; y < 9; ++y) picture += Row(y) + "\n";
        pictures.push_back(picture);
    }
    EXPECT_EQ(pictures[0], pictures[1]);
}

// The matching step refills a line from its first waiting cell. On seeded random boards
// (circles and warps included) that leaves each frame's board, the warnings and errors and
// the random draws as the full refill call from the line's start does.
TEST_F(RefillTest, TheRefillFromTheFirstWaitingCellMatchesTheFullCall) {
    for (int board = 0; board < 24; ++board) {
        SCOPED_TRACE("board " + std::to_string(board));
        std::string runs[2];
        for (int way = 0; way < 2; ++way) {
            engine::Random::InitState(3000 + board);
            engine::Log::Capture log;
            BuildLines(RandomStage());
            std::string& run = runs[way];
            for (int frame = 0; frame < 240; ++frame) {
                for (Board* start : scene->match->m_ListDropStart) {
                    if (way == 1) {
                        start->RefillLine();
                    } else if (start->RefillWalkActs()) {
                        start->GravityDropItemRow(nullptr);
                    }
                }
                for (int y = 0; y < 9; ++y) run += Row(y);
                run += AnyFalling() ? "+\n" : "\n";
                backend->Step();
            }
            for (const engine::LogLine& line : log.Lines()) {
                if (line.level != engine::LogLevel::Info) run += line.text + "\n";
            }
            run += std::to_string(engine::Random::Range(0, 1000000));
        }
        EXPECT_EQ(runs[0], runs[1]);
    }
}
