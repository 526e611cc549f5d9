// The swap: a trade that makes a run through either cell stays and spends a move, one that
// makes none slides back with "popup" and spends nothing, a second swap while one moves is
// refused, and the after-move block runs once per kept move.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/BaseStep.h"
#include "move_fixture.h"
#include "platform/core/Log.h"
#include "shell/stage/SoundManager.h"
#include "stage_fixture.h"

using namespace matchtest;

namespace {

class SwapTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        applyId = MatchManager::SwitchingApply.Add([this] { ++applied; });
    }
    void TearDown() override {
        MatchManager::SwitchingApply.Remove(applyId);
        MoveTest::TearDown();
    }
    int Moves() const { return scene->match->m_CSD->limit_Move; }
    int PlayedCount(const std::string& clip) const {
        const std::vector<std::string> clips = recorded::EffectClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    // Frames until no swap moves any more (at most a second).
    int FramesUntilSwapEnds() {
        int frames = 0;
        while (scene->match->IsSwitching() && frames < 60) {
            backend->Step();
            ++frames;
        }
        return frames;
    }

    int applied = 0;
    int applyId = 0;
};

const std::vector<std::string> kNoMatch = {"RGBY", "GBYR"};

}  // namespace

TEST_F(SwapTest, SwapThatMatchesNothingSlidesBackAndSpendsNothing) {
    Play(kNoMatch, false);
    Item* a = PieceAt(0, 0);
    Item* b = PieceAt(1, 0);
    const int moves = Moves();
    Swap(0, 0, 1, 0);
    const int frames = FramesUntilSwapEnds();
    // About 0.13 s out and 0.1 s back at 60 frames per second.
    EXPECT_GT(frames, 8);
    EXPECT_LT(frames, 30);
    EXPECT_EQ(PieceAt(0, 0), a);
    EXPECT_EQ(PieceAt(1, 0), b);
    ExpectPiecesInPlace();
    EXPECT_FLOAT_EQ(a->transform()->localScale.x, 1.0f);
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(applied, 0);
    EXPECT_FALSE(BaseStep::isItemStep);
    EXPECT_EQ(scene->match->m_StepType, StepType::Wait);
    EXPECT_EQ(PlayedCount("blockchange"), 1);
    EXPECT_EQ(PlayedCount("popup"), 1);
}

TEST_F(SwapTest, TradeMatchingOnlyThroughTheSecondCellStaysAndSpendsOneMove) {
    // A = G at (3,0) onto B = B at (2,0): the run G G G forms on B's cell of departure.
    Play({"GGBG", "RYRY"}, false);
    Item* a = PieceAt(3, 0);
    Item* b = PieceAt(2, 0);
    const int moves = Moves();
    Swap(3, 0, 2, 0);
    FramesUntilSwapEnds();
    EXPECT_EQ(Moves(), moves - 1);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(b->m_Board.get(), Cell(3, 0));
    EXPECT_EQ(PieceAt(3, 0), b);
    EXPECT_EQ(PlayedCount("popup"), 0);
    // The trade spends the move before Matching starts; Matching bursts the run.
    (void)a;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Row(0, 4), "...B");
    EXPECT_FALSE(BaseStep::isItemStep);
}

TEST_F(SwapTest, TradeCompletingOnlyASquareStays) {
    Play({"RRG", "RGR", "YBY"}, false);
    const int moves = Moves();
    Swap(1, 1, 2, 1);  // G right, R into (1,1): the square R R / R R on the left
    FramesUntilSwapEnds();
    EXPECT_EQ(Moves(), moves - 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Letter(Cell(1, 1)), 'f');
}

TEST_F(SwapTest, SecondSwapWhileOneMovesIsRefused) {
    Play(kNoMatch, false);
    Item* c = PieceAt(0, 1);
    Item* d = PieceAt(1, 1);
    engine::Log::Capture log;
    Swap(0, 0, 1, 0);
    backend->Step();
    ASSERT_TRUE(scene->match->IsSwitching());
    Swap(0, 1, 1, 1);
    EXPECT_TRUE(log.Contains("refused", engine::LogLevel::Warning));
    FramesUntilSwapEnds();
    EXPECT_EQ(PieceAt(0, 1), c);
    EXPECT_EQ(PieceAt(1, 1), d);
    ExpectPiecesInPlace();
    EXPECT_EQ(PlayedCount("blockchange"), 1);
    // Once the first has ended a new swap runs.
    Swap(0, 1, 1, 1);
    EXPECT_TRUE(scene->match->IsSwitching());
    FramesUntilSwapEnds();
    EXPECT_EQ(PlayedCount("blockchange"), 2);
}

TEST_F(SwapTest, SwapOfAPieceThatMayNotMoveDoesNothingAtAll) {
    const Legend caged = {{'c', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Ice_Cage)})}};
    Play(PlayStage({"cGRR"}, caged), false);
    const engine::Vector3 before = PieceAt(1, 0)->transform()->position();
    const int moves = Moves();
    Swap(1, 0, 0, 0);
    backend->Step(20);
    EXPECT_EQ(PlayedCount("blockchange"), 0);
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(PieceAt(1, 0)->transform()->position().x, before.x);
    EXPECT_EQ(Letter(Cell(1, 0)), 'G');
}

TEST_F(SwapTest, CombiningPairFliesTogetherAndTheDecidingPieceBurstsWithItsPartnerKind) {
    Play({"RG", "BY"}, false);
    CombiningItem* a = PutCombining(Cell(0, 0), ItemType::Line_X, scene->field);
    CombiningItem* b = PutCombining(Cell(1, 0), ItemType::Bomb, scene->field);
    const int moves = Moves();
    scene->match->Switching(a, b);
    // The partner waits behind the pressed piece, which decides.
    EXPECT_GT(b->transform()->position().z, Cell(1, 0)->GetBoardPos().z);
    FramesUntilSwapEnds();
    EXPECT_EQ(a->m_Conbinetype, ItemType::Bomb);
    EXPECT_EQ(b->m_Conbinetype, ItemType::None);
    EXPECT_FALSE(a->m_BrustEffect);
    EXPECT_FALSE(a->m_BrustArround);
    // The cells keep their pieces; a move is spent and the combo rises once.
    EXPECT_EQ(PieceAt(0, 0), a);
    EXPECT_EQ(PieceAt(1, 0), b);
    EXPECT_EQ(Moves(), moves - 1);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(scene->match->ComboCnt, 2);
    EXPECT_EQ(scene->match->m_StepType, StepType::Matching);
}

TEST_F(SwapTest, DragOntoANeighbourStartsTheSwapThroughTheTouchGesture) {
    Play({"GGBG", "RYRY"}, false);
    backend->PointerDown(PieceAt(3, 0)->gameObject());
    backend->Step();
    backend->PointerMove(PieceAt(2, 0)->gameObject());
    backend->Step();
    EXPECT_TRUE(scene->match->IsSwitching());
    FramesUntilSwapEnds();
    EXPECT_EQ(applied, 1);
}
