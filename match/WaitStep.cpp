#include "match/WaitStep.h"

#include "match/GravityDisplayer.h"
#include "match/MatchManager.h"
#include "platform/core/Time.h"
#include "shell/stage/TutorialManager.h"
#include "shell/stage/UI_ThreeMatch.h"

void WaitStep::Step_Init() { focuscheck = true; }

void WaitStep::Step_Play() {
    // A board without a possible swap reshuffles; the rest below still runs afterwards.
    if (MatchMgr->ShufflingCheck()) MatchMgr->SetStep(StepType::Shuffling);
    if (focuscheck) {
        focuscheck = false;
        MatchMgr->FocusShow();
        const TutorialManager* tutorial = TutorialManager::Instance;
        if (tutorial == nullptr || !tutorial->isTutorial) MatchMgr->ShowGravity();
    } else {
        GravityShowTime = 0.0f;
        if (UI_ThreeMatch* hud = UI_ThreeMatch::Instance) hud->VisibleAdRewardBox();
    }
    hinttime = 0.0f;
}

void WaitStep::Step_Process() {
    const float dt = engine::Time::deltaTime();
    if (!MatchMgr->m_IsFocus) {
        hinttime += dt;
        if (hinttime > HintDelay) {
            hinttime = 0.0f;
            MatchMgr->HintOffer();
        }
    }
    // While the arrows show the default gravity the timer keeps growing and nothing replays.
    GravityShowTime += dt;
    if (GravityShowTime > GravityReplayDelay && !GravityDisplayer::useDefaultGravity) {
        GravityShowTime = 0.0f;
        // The arrows of every drop head; nothing on the early stages.
        MatchMgr->ShowGravity();
    }
}
