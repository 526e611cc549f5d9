// The hint, the focus pulse of a stage's marked cells, and the drop arrows' replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/GravityDisplayer.h"
#include "platform/core/Log.h"
#include "stage_fixture.h"

using namespace matchtest;

namespace {

// One line move at the top left and one at the bottom right, nothing else.
const std::vector<std::string> kTwoMoves = {"RRGR#####", "BYBY#####", "#########", "#########", "#########",
                                            "#########", "#########", "#####RRGR", "#####BYBY"};

bool Pulsing(const Item* piece) { return engine::Tween::Kill(*piece->transform(), true) > 0; }

}  // namespace

TEST_F(StageTest, HintShowsTheMoveFoundFromTheBottomRight) {
    Build(kTwoMoves);
    MatchManager* m = scene->match;
    EXPECT_EQ(m->GetHintBoard(), (std::vector<Board*>{Cell(6, 7), Cell(5, 7), Cell(8, 7)}));
    m->m_StepType = StepType::Wait;
    m->HintOffer();
    ASSERT_TRUE(m->m_HintOffer);
    ASSERT_EQ(m->List_HintItem.size(), 3u);
    backend->StepSeconds(0.35f);
    EXPECT_GT(PieceAt(8, 7)->transform()->localScale.x, 1.05f);
    // While a hint shows, another offer does nothing.
    m->HintOffer();
    EXPECT_EQ(m->List_HintItem.size(), 3u);
    // The hint stops as soon as the step leaves Wait; the pieces are back to their size.
    m->m_StepType = StepType::Matching;
    backend->Step();
    EXPECT_FALSE(m->m_HintOffer);
    EXPECT_TRUE(m->List_HintItem.empty());
    EXPECT_EQ(PieceAt(8, 7)->transform()->localScale, engine::Vector3::one());
    EXPECT_FALSE(Pulsing(PieceAt(8, 7)));
}

TEST_F(StageTest, HintWithoutMoveOrWithOnlyRainbowsPulsesNothing) {
    MatchManager* m = scene->match;
    Build({"RG", "BY"});
    m->HintOffer();
    EXPECT_FALSE(m->m_HintOffer);
    // Two rainbows that combine: rainbows are never pulsed, so the hint logs its error and
    // stays on (no further hint) until the next play.
    PutCombining(Cell(0, 0), ItemType::Rainbow, scene->field);
    PutCombining(Cell(1, 0), ItemType::Rainbow, scene->field);
    engine::Log::Capture cap;
    m->HintOffer();
    EXPECT_TRUE(cap.Contains("힌트가 없는 경우가 발생", engine::LogLevel::Error));
    EXPECT_TRUE(m->m_HintOffer);
    EXPECT_TRUE(m->List_HintItem.empty());
    Start(PictureStage(std::vector<std::string>(9, "?????????")));
    EXPECT_FALSE(m->m_HintOffer);
}

TEST_F(StageTest, HintAppearsAfterMoreThanFiveIdleSecondsAndStopsWithTheMove) {
    MatchManager* m = scene->match;
    Start(PictureStage(std::vector<std::string>(9, "?????????")));
    m->SetMatchState(MatchState::Playing);
    ASSERT_TRUE(backend->RunUntil([m] { return m->m_StepType == StepType::Wait; }, 10.0f));
    backend->StepSeconds(4.9f);
    EXPECT_FALSE(m->m_HintOffer);
    backend->StepSeconds(0.2f);
    ASSERT_TRUE(m->m_HintOffer);
    ASSERT_FALSE(m->List_HintItem.empty());
    std::vector<Item*> hinted;
    for (const auto& ref : m->List_HintItem) hinted.push_back(ref.get());
    // The player makes the hinted move: the hint stops once the step changes.
    Board* mover = hinted.back()->m_Board.get();
    const std::vector<Board*> targets = m->GetCanSwitching(mover);
    ASSERT_FALSE(targets.empty());
    Item::Swap_A = mover->m_Item.get();
    Item::Swap_B = targets[0]->m_Item.get();
    m->Switching(mover->m_Item.get(), targets[0]->m_Item.get());
    ASSERT_TRUE(backend->RunUntil([m] { return m->m_StepType != StepType::Wait; }, 2.0f));
    backend->Step();
    EXPECT_FALSE(m->m_HintOffer);
    EXPECT_TRUE(m->List_HintItem.empty());
    for (Item* piece : hinted) {
        const Board* cell = piece->m_Board.get();
        if (cell != nullptr && cell->m_Item.get() == piece && !cell->m_ItemBrusting) {
            EXPECT_EQ(piece->transform()->localScale, engine::Vector3::one());
        }
    }
}

TEST_F(StageTest, FocusPulsesTheStagesCellsUntilTheStepChanges) {
    Stage s = PictureStage(std::vector<std::string>(9, "?????????"));
    s.focus = {10, 40, 200};
    Start(s);
    MatchManager* m = scene->match;
    Cell(1, 1)->ItemDestroy();  // an empty focus cell is skipped
    m->m_StepType = StepType::Wait;
    m->FocusShow();
    EXPECT_TRUE(m->m_IsFocus);
    ASSERT_EQ(m->List_FocusItem.size(), 1u);
    EXPECT_EQ(m->List_FocusItem[0].get(), PieceAt(4, 4));
    backend->StepSeconds(0.35f);
    EXPECT_GT(PieceAt(4, 4)->transform()->localScale.x, 1.05f);
    m->m_StepType = StepType::Matching;
    backend->Step();
    EXPECT_FALSE(m->m_IsFocus);
    EXPECT_EQ(PieceAt(4, 4)->transform()->localScale, engine::Vector3::one());
}

TEST_F(StageTest, DropArrowsReplayFromStage31) {
    MatchManager* m = scene->match;
    Start(PictureStage(std::vector<std::string>(9, "?????????")), 30);
    m->ShowGravity();
    for (Board* cell : m->m_ListBoard) EXPECT_FALSE(cell->gameObject()->GetComponent<GravityDisplayer>()->IsPlaying());
    Start(PictureStage(std::vector<std::string>(9, "?????????")), 31);
    m->ShowGravity();
    for (Board* cell : m->m_ListBoard) {
        EXPECT_EQ(cell->gameObject()->GetComponent<GravityDisplayer>()->IsPlaying(), cell->Y == 0);
    }
}
