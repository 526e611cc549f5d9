// The goal popup's offer of extra moves for a rewarded video: a video watched to its end
// closes the popup, starts play and adds the moves; a skipped one leaves the popup open with
// its offer, and nothing is added.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "match/MissionManager.h"
#include "shell/StageRunner.h"
#include "shell/stage/MissionPop.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/TutorialManager.h"

namespace {

using Play = engine::StandInAdUnit::Play;

TEST(AdGoalMoves, AWatchedVideoAddsTheMovesAndStartsPlayASkippedOneChangesNothing) {
    for (const Play play : {Play::Watch, Play::Skip}) {
        SCOPED_TRACE(play == Play::Watch ? "watched" : "skipped");
        adtest::AdScene s("mopub", play);
        s.scene->tutorial->List_TutoInfo.clear();
        s.scene->runner->GameStart(1);
        MissionPop& pop = *s.scene->missionPop;
        ASSERT_TRUE(s.backend.RunUntil([&] { return pop.shown(); }, 2.0f));
        s.backend.Step(30);
        ASSERT_TRUE(pop._AdObj && pop._AdObj->activeSelf()) << "the offer shows";
        const int moves = s.scene->mission->CSD->limit_Move;
        pop.Click_MoveAdd_AD();
        ASSERT_TRUE(s.backend.RunUntil([&] { return !s.ads->IsAdPlaying; }, 5.0f));
        s.backend.StepSeconds(2.0f);
        if (play == Play::Watch) {
            EXPECT_FALSE(Popup_Manager::INSTANCE()->IsOpen(MissionPop::Index));
            EXPECT_TRUE(s.scene->runner->IsPlaying());
            EXPECT_TRUE(s.backend.RunUntil([&] { return s.scene->mission->CSD->limit_Move == moves + pop._ADMoveCount; }, 5.0f));
        } else {
            EXPECT_TRUE(pop.shown());
            EXPECT_TRUE(pop._AdObj->activeSelf());
            EXPECT_FALSE(s.scene->runner->IsPlaying());
            EXPECT_EQ(s.scene->mission->CSD->limit_Move, moves);
        }
    }
}

}  // namespace
