// The move search and the reshuffle: what counts as a move, what a reshuffle changes, and the
// limit after which a board without moves fails the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_fixture.h"

using namespace matchtest;

namespace {

// Only the swap of (1,1) with (2,1) forms anything, and that is a 2 by 2 square; the red
// piece at (1,0) is caged, and (2,2) is a blue line piece.
const std::vector<std::string> kSquareOnly = {"Rc#", "RGR", "YBL"};
Legend SquareLegend() {
    return {{'c', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Lolly_Cage, 1)})},
            {'L', Piece(ItemType::Line_X, ColorType::BLUE)}};
}

// Every piece stands between fixed blocks: no swap is ever possible.
const std::vector<std::string> kNoMove = {"?X?X?X?X?", "X?X?X?X?X", "?X?X?X?X?", "X?X?X?X?X", "?X?X?X?X?",
                                          "X?X?X?X?X", "?X?X?X?X?", "X?X?X?X?X", "?X?X?X?X?"};

bool AnyPlainPieceInARun(MatchManager* m) {
    for (Board* cell : m->m_ListBoard) {
        if (cell->IsItemExist() && cell->m_Item->m_ItemType == ItemType::Normal && !cell->FindMatchesAround(2).empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST_F(StageTest, LineMovesAreFoundAndSquaresAreNot) {
    Build({"RRGR", "BYBY"});
    MatchManager* m = scene->match;
    EXPECT_FALSE(m->ShufflingCheck());
    EXPECT_EQ(m->GetCanSwitching(Cell(3, 0)), std::vector<Board*>{Cell(2, 0)});
    // The search looks from the piece that moves into the line.
    EXPECT_TRUE(m->GetCanSwitching(Cell(2, 0)).empty());
    EXPECT_TRUE(m->GetCanSwitching(Cell(0, 1)).empty());

    Build(kSquareOnly, SquareLegend());
    EXPECT_TRUE(m->ShufflingCheck());
}

TEST_F(StageTest, CombinationOnlyBoardNeedsNoReshuffle) {
    Build({"PY"});
    MatchManager* m = scene->match;
    EXPECT_TRUE(m->ShufflingCheck());
    PutCombining(Cell(0, 0), ItemType::Line_X, scene->field);
    PutCombining(Cell(1, 0), ItemType::Bomb, scene->field);
    EXPECT_FALSE(m->ShufflingCheck());
    EXPECT_EQ(m->GetHintBoard(), (std::vector<Board*>{Cell(1, 0), Cell(0, 0)}));
    // A cage on one of them forbids the swap, and so the move.
    Cell(1, 0)->GenPanel(PanelType::Lolly_Cage, 1, 0, "");
    EXPECT_TRUE(m->ShufflingCheck());
}

TEST_F(StageTest, ReshuffleRecoloursOnlyPlainPieces) {
    Build(kSquareOnly, SquareLegend());
    MatchManager* m = scene->match;
    m->start_Shuffling();
    EXPECT_EQ(scene->mission->m_FailType, FailType::None);
    EXPECT_FALSE(m->ShufflingCheck());
    EXPECT_FALSE(AnyPlainPieceInARun(m));
    EXPECT_EQ(PieceAt(2, 2)->m_ItemType, ItemType::Line_X);
    EXPECT_EQ(PieceAt(2, 2)->m_Color, ColorType::BLUE);
    EXPECT_NE(Cell(1, 0)->GetPanel(PanelType::Lolly_Cage), nullptr);
    EXPECT_EQ(PieceAt(2, 0), nullptr);
}

TEST_F(StageTest, BoardWithoutAnyMoveFailsAfterTheLimit) {
    Build(kNoMove);
    MatchManager* m = scene->match;
    m->start_Shuffling();
    EXPECT_EQ(scene->mission->m_FailType, FailType::ShufflingOver);
    EXPECT_EQ(m->m_StepType, StepType::Fail);
    EXPECT_FALSE(AnyPlainPieceInARun(m));
    // The game-over popup, without a continue offer.
    EXPECT_EQ(m->m_MatchState, MatchState::GameFail);
    EXPECT_EQ(recorded::PushedPopups(), std::vector<int>{14});
}

TEST_F(StageTest, AnimatedReshuffleReturnsToPlayOrFails) {
    MatchManager* m = scene->match;
    Build(kSquareOnly, SquareLegend());
    m->SetMatchState(MatchState::Shuffling);
    EXPECT_EQ(recorded::HudCalls("ShufflingText"), 1);
    EXPECT_EQ(recorded::EffectClips(), std::vector<std::string>{"shuffle"});
    backend->StepSeconds(0.45f);
    EXPECT_LT(PieceAt(0, 1)->transform()->localScale.x, 0.1f);
    EXPECT_EQ(m->m_MatchState, MatchState::Shuffling);
    backend->StepSeconds(0.65f);
    EXPECT_EQ(PieceAt(0, 1)->transform()->localScale, engine::Vector3::one());
    EXPECT_NE(m->m_MatchState, MatchState::Shuffling);
    EXPECT_EQ(scene->mission->m_FailType, FailType::None);
    EXPECT_FALSE(m->ShufflingCheck());

    Build(kNoMove);
    m->SetMatchState(MatchState::Shuffling);
    backend->StepSeconds(1.2f);
    EXPECT_EQ(scene->mission->m_FailType, FailType::ShufflingOver);
    EXPECT_EQ(m->m_StepType, StepType::Fail);
}
