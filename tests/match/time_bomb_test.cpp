// Time bombs: the count a bomb starts with (the stage's first count, or the one a copy
// carries), the warning pulse and tick from 5 down, one count-down per kept move per bomb
// (also for a clone), the failure when a bomb stands at 0 after a move, and the continues'
// top-up of the counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pieces/TimeBombItem.h"
#include "platform/core/Transform.h"
#include "platform/render/TextLabel.h"
#include "stage_fixture.h"

using namespace matchtest;

namespace {

// Swapping (2,0) with (3,0) lines up three reds at the top left; the bomb waits at (8,8).
const std::vector<std::string> kOneMove = {"RRGR?????", "?????????", "?????????", "?????????", "?????????",
                                           "?????????", "?????????", "?????????", "????????T"};

class TimeBombTest : public StageTest {
protected:
    static Legend Bomb() { return {{'T', Piece(ItemType::TimeBomb, ColorType::BLUE)}}; }
    TimeBombItem* BombAt(int x, int y) const { return dynamic_cast<TimeBombItem*>(PieceAt(x, y)); }
    int Ticks() const {
        int n = 0;
        for (const std::string& c : recorded::EffectClips()) n += c == "timebomb_ticking" ? 1 : 0;
        return n;
    }

    // Starts the stage (bombs at firstCount), closes the goal popup, plays the one swap and
    // runs until the move has been decided (Wait, or the end of the stage).
    void PlayTheMove(int firstCount, int moves = 10) {
        Stage s = PictureStage(kOneMove, moves, Bomb());
        s.TimeBomb_FirstCount = firstCount;
        s.missionInfo = {Goal(MissionType::OrderN, MissionKind::Red, 50)};
        Start(s, 3);
        MatchManager* m = scene->match;
        m->SetMatchState(MatchState::Playing);
        ASSERT_TRUE(backend->RunUntil([m] { return m->m_StepType == StepType::Wait; }, 10.0f));
        ASSERT_NE(BombAt(8, 8), nullptr);
        Item::Swap_A = PieceAt(2, 0);
        Item::Swap_B = PieceAt(3, 0);
        m->Switching(PieceAt(2, 0), PieceAt(3, 0));
        ASSERT_TRUE(backend->RunUntil([m] { return m->IsSwitching(); }, 1.0f) || m->m_StepType != StepType::Wait);
        ASSERT_TRUE(backend->RunUntil(
            [m] {
                return (m->m_StepType == StepType::Wait && !m->IsSwitching()) ||
                       m->m_MatchState == MatchState::GameFail || m->m_MatchState == MatchState::GameClear;
            },
            20.0f));
    }
};

}  // namespace

TEST_F(TimeBombTest, TheFirstCountShowsWithoutPulseAndEachMoveLowersItOnce) {
    PlayTheMove(3);
    TimeBombItem* bomb = BombAt(8, 8);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->m_TimeBombCnt(), 2);
    ASSERT_NE(bomb->m_TextMesh.get(), nullptr);
    EXPECT_EQ(bomb->m_TextMesh->text, "2");
    // Only the count-down ticked: the first setting at 3 did not.
    EXPECT_EQ(Ticks(), 1);
    EXPECT_EQ(scene->match->m_MatchState, MatchState::Playing);
}

TEST_F(TimeBombTest, CountsAboveFiveNeitherPulseNorTick) {
    PlayTheMove(9);
    EXPECT_EQ(BombAt(8, 8)->m_TimeBombCnt(), 8);
    EXPECT_EQ(Ticks(), 0);
    EXPECT_EQ(BombAt(8, 8)->transform()->localScale.x, 1.0f);
}

TEST_F(TimeBombTest, ABombAtOneAfterAKeptMoveFailsTheStageByItsBomb) {
    PlayTheMove(1);
    EXPECT_EQ(scene->match->m_MatchState, MatchState::GameFail);
    EXPECT_EQ(scene->mission->m_FailType, FailType::TimeBombOver);
    EXPECT_TRUE(scene->mission->IsTimeBombOver);
    EXPECT_EQ(scene->mission->TimeBombOver.get(), BombAt(8, 8));
    // The expired bomb goes off before the continue is offered (type 5 for a bomb).
    EXPECT_EQ(recorded::EffectCount("BigBrustEffect"), 1);
    EXPECT_EQ(recorded::PushedPopups().back(), 4);
    EXPECT_EQ(scene->continueOffer->continueType, 5);
}

TEST_F(TimeBombTest, ContinuesTopUpTheBombs) {
    struct Case {
        int continueType;
        int movesLeft;
        std::vector<int> before;
        std::vector<int> after;
        int movesAfter;
    };
    const Case cases[] = {
        // Out of moves: counts of 4 or less go up to 5, higher ones stay.
        {0, 0, {1, 4, 5, 9}, {5, 5, 5, 9}, 5},
        {2, 0, {-2, 7, 3, 12}, {5, 7, 5, 12}, 5},
        // A bomb went off: every count gains 5; the moves are topped up to 5 only.
        {5, 2, {0, 4, 5, 9}, {5, 9, 10, 14}, 5},
        {5, 7, {0, 1, 2, 3}, {5, 6, 7, 8}, 7},
        {6, 7, {0, 1, 2, 3}, {5, 6, 7, 8}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("continue " + std::to_string(c.continueType) + " with " + std::to_string(c.movesLeft) + " moves");
        TearDown();
        SetUp();
        Stage s = PictureStage({"TTTT?????", "?????????", "?????????"}, c.movesLeft, Bomb());
        Start(s, 3);
        for (int x = 0; x < 4; ++x) BombAt(x, 0)->m_TimeBombCnt(c.before[static_cast<std::size_t>(x)]);
        scene->mission->IsTimeBombOver = c.continueType >= 5;
        scene->mission->ContinueBonus(c.continueType);
        backend->StepSeconds(2.0f);
        for (int x = 0; x < 4; ++x) EXPECT_EQ(BombAt(x, 0)->m_TimeBombCnt(), c.after[static_cast<std::size_t>(x)]) << x;
        EXPECT_EQ(scene->match->m_CSD->limit_Move, c.movesAfter);
        EXPECT_FALSE(scene->mission->IsTimeBombOver);
    }
}

TEST_F(TimeBombTest, ACopyKeepsItsCountAndACloneCountsDownOnItsOwn) {
    Stage s = PictureStage({"?????????", "?????????"}, 10, Bomb());
    s.TimeBomb_FirstCount = 15;
    Start(s, 3);
    // A bomb carried on (a warp exit, a belt) is made as a copy with its count.
    auto* carried = dynamic_cast<TimeBombItem*>(Cell(0, 0)->GenItem(ItemType::TimeBomb, ColorType::RED, 4, false, false, true));
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->m_TimeBombCnt(), 4);
    auto* fresh = dynamic_cast<TimeBombItem*>(Cell(1, 0)->GenItem(ItemType::TimeBomb, ColorType::RED, 4, false, false, false));
    EXPECT_EQ(fresh->m_TimeBombCnt(), 15);
    // A clone of an enabled bomb joins the move event itself; neither counts twice.
    engine::GameObject* cloneObject = engine::GameObject::Instantiate(carried->gameObject(), scene->field, true);
    auto* clone = cloneObject->GetComponent<TimeBombItem>();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->m_TimeBombCnt(), 4);
    EXPECT_EQ(TimeBombItem::m_Count, 3);
    MatchManager::SwitchingApply.Invoke();
    EXPECT_EQ(carried->m_TimeBombCnt(), 3);
    EXPECT_EQ(clone->m_TimeBombCnt(), 3);
    EXPECT_EQ(fresh->m_TimeBombCnt(), 14);
    // A bomb back in the pool no longer counts down.
    cloneObject->SetActive(false);
    EXPECT_EQ(TimeBombItem::m_Count, 2);
    MatchManager::SwitchingApply.Invoke();
    EXPECT_EQ(clone->m_TimeBombCnt(), 3);
    EXPECT_EQ(carried->m_TimeBombCnt(), 2);
}
