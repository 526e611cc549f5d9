// Endless play is bounded: a board whose refills always match (two colours in play) ends
// each cascade after the round bound, logged, with the board settled and playable, and the
// score saturates instead of overflowing.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "match/MatchingStep.h"
#include "platform/core/Log.h"
#include "stage_fixture.h"
#include "support/PlayMoves.h"

using namespace matchtest;

namespace {
// The bound's rounds of bursts and falls take well under a simulated minute.
constexpr float kCutSettleSeconds = 60.0f;

class CascadeBoundTest : public StageTest {};
}  // namespace

TEST_F(CascadeBoundTest, ATwoColourBoardEndsItsCascadeAndSettles) {
    engine::Random::InitState(7);
    Stage stage = PictureStage(std::vector<std::string>(9, std::string(9, '?')), 99);
    stage.appearColor = {true, false, false, true, false, false};

    engine::Log::Capture log;
    ASSERT_TRUE(StartEndless(stage, kCutSettleSeconds));  // the start's own cascade is cut too
    MatchManager& match = *scene->match;
    const int before = log.Count(engine::LogLevel::Error);
    const std::vector<LegalMove> moves = LegalMoves(match);
    ASSERT_FALSE(moves.empty());
    match.Switching(moves.front().a->m_Item.get(), moves.front().b->m_Item.get());
    ASSERT_TRUE(backend->RunUntil([&] { return Resting(match); }, kCutSettleSeconds));

    EXPECT_EQ(match.m_MatchState, MatchState::Playing);
    EXPECT_EQ(match.m_StepType, StepType::Wait);
    EXPECT_EQ(match.m_CSD->limit_Move, 98);
    EXPECT_GT(log.Count(engine::LogLevel::Error), before);
    EXPECT_TRUE(log.Contains("rounds without the board settling; it ends here", engine::LogLevel::Error));
    for (const Board* cell : match.m_ListBoard) {
        if (cell->IsNowItemEmpty()) ADD_FAILURE() << "cell " << cell->X << "," << cell->Y << " stays empty";
    }
    EXPECT_GT(match.GameScore, 0);
}

TEST_F(CascadeBoundTest, TheScoreSaturates) {
    MatchManager& match = *scene->match;
    match.GameScore = std::numeric_limits<int>::max() - 5;
    match.ScoreTextShow(100, nullptr, ColorType::RED);
    EXPECT_EQ(match.GameScore, std::numeric_limits<int>::max());
}
