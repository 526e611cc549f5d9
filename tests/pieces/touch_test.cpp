// The touch gesture on pieces, routed by the controller's touch state.
#include <gtest/gtest.h>

#include "support/BoardFixture.h"

using namespace matchtest;

// Drives the gesture through the backend's pointer events rather than by calling the pieces, and
// watches its state in Item's static members Swap_A, Swap_B and SwitchStart.
class TouchTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The letters are laid out so that no row or column holds three alike, which leaves no
        // ready-made run on the board.
        Build({"RGB", "YPO", "RGB"});
    }
    void Press(Item* item) {
        backend->PointerDown(item->gameObject());
        // Each helper runs one frame after its event, so the effect can be checked as soon as the
        // helper returns.
        backend->Step();
    }
    void DragOnto(Item* item) {
        backend->PointerMove(item->gameObject());
        backend->Step();
    }
    void Release() {
        // Lets go wherever the last press or move left the pointer, so no piece has to be named.
        backend->PointerUp(engine::InputEvents::pointerPosition());
        backend->Step();
    }
};

TEST_F(TouchTest, APressAndADragOntoANeighbourMakeTheSwapPair) {
    Item* a = PieceAt(1, 1);
    Item* b = PieceAt(2, 1);
    Press(a);
    EXPECT_EQ(Item::Swap_A.get(), a);
    EXPECT_TRUE(Item::SwitchStart);
    // One pressed piece is not yet a swap; this turns true only when both ends of the pair are
    // set.
    EXPECT_FALSE(Item::IsSwitchingTouch());
    DragOnto(b);
    EXPECT_EQ(Item::Swap_B.get(), b);
    EXPECT_FALSE(Item::SwitchStart);
    EXPECT_TRUE(Item::IsSwitchingTouch());
    // The gesture is closed: entering a third piece changes nothing.
    DragOnto(PieceAt(2, 2));
    EXPECT_EQ(Item::Swap_B.get(), b);
    Release();
    // The release does not clear the pair, which was already complete.
    EXPECT_EQ(Item::Swap_A.get(), a);
}

TEST_F(TouchTest, OnlyAnOrthogonalNeighbourAnswersTheDrag) {
    Item* a = PieceAt(0, 0);
    Press(a);
    DragOnto(PieceAt(1, 1));  // diagonal
    DragOnto(PieceAt(2, 0));  // two cells away
    DragOnto(a);              // back onto the pressed piece
    EXPECT_TRUE(Item::SwitchStart);
    EXPECT_EQ(Item::Swap_B.get(), nullptr);
    // A second press while the gesture is open does nothing.
    Press(PieceAt(2, 2));
    EXPECT_EQ(Item::Swap_A.get(), a);
    // A release before any neighbour closes the gesture without a pair.
    Release();
    EXPECT_FALSE(Item::SwitchStart);
    EXPECT_EQ(Item::Swap_B.get(), nullptr);
}

TEST_F(TouchTest, TouchesCountOnlyWhilePlayingAndWaiting) {
    scene->match->m_MatchState = MatchState::PrepareGame;
    Press(PieceAt(0, 0));
    // A refused press leaves nothing behind, so the later presses in this test need no release in
    // between.
    EXPECT_EQ(Item::Swap_A.get(), nullptr);
    EXPECT_FALSE(Item::SwitchStart);
    scene->match->m_MatchState = MatchState::Playing;
    // Playing alone is not enough: the step must be Wait as well.
    scene->match->m_StepType = StepType::Matching;
    Press(PieceAt(0, 0));
    EXPECT_EQ(Item::Swap_A.get(), nullptr);
    scene->match->m_StepType = StepType::Wait;
    Press(PieceAt(0, 0));
    EXPECT_EQ(Item::Swap_A.get(), PieceAt(0, 0));
}

TEST_F(TouchTest, ABoosterInUseTakesThePressedCell) {
    scene->match->SetTouchState(TouchState::CashItemUse);
    Press(PieceAt(1, 0));
    // The booster takes the cell on the press itself; the release below must not count as a second
    // use.
    ASSERT_EQ(recorded::CashItemUses().size(), 1u);
    EXPECT_EQ(recorded::CashItemUses()[0].get(), Cell(1, 0));
    EXPECT_EQ(Item::Swap_A.get(), nullptr);
    EXPECT_FALSE(Item::SwitchStart);
    Release();
    EXPECT_EQ(recorded::CashItemUses().size(), 1u);
}

TEST_F(TouchTest, ASelectedJellyMonsterWaitsForTheReleaseOfTheNextPress) {
    scene->match->SetTouchState(TouchState::JellyMonDrop);
    Press(PieceAt(2, 2));
    // In this touch state the press stores the piece in Swap_A but leaves SwitchStart false, so no
    // swap gesture opens. The release keeps the piece selected.
    EXPECT_EQ(Item::Swap_A.get(), PieceAt(2, 2));
    EXPECT_FALSE(Item::SwitchStart);
    EXPECT_FALSE(Item::IsSwitchingTouch());
    Release();
    EXPECT_EQ(Item::Swap_A.get(), PieceAt(2, 2));
}
