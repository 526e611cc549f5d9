#include "shell/PopupRouteSetup.h"

#include "match/MatchManager.h"
#include "meta/StageItemManager.h"
#include "meta/UI_WorldMap.h"
#include "meta/map/GateWayPop.h"
#include "shell/GameManager.h"
#include "shell/stage/PopupClose.h"
#include "storage/SecurityPlayerPrefs.h"

namespace {

// The clear is applied inside the stage and the next stage starts at once; the board of
// the stage just played hides.
void GoToNextStage(GameManager& game) {
    if (PopupRouteSetup::NextStage) {
        PopupRouteSetup::NextStage();
    } else {
        StageItemManager::Instance()->DirNextStage();
    }
    game.newstageclear = false;
    if (MatchManager* match = MatchManager::Instance) match->FirstGameEnd();
}

// Leaves the stage for the world map, which applies what the flags say on its entry.
void LeaveForMap() {
    if (MatchManager* match = MatchManager::Instance) {
        match->EndGame();
    } else if (GameManager* game = GameManager::Instance) {
        game->SetGameState(GAMESTATE::WorldMap);
    }
}

// The stage just played is the newest one, not the last, the next one ships and no closed
// gate stands before it: the next stage may start at once.
bool NextFollows(const StageItemManager& stages, const MatchManager* match) {
    if (match == nullptr || match->m_StageIndex != stages.TotalnowStage + 1) return false;
    return !stages.isLastStage() && stages.IsAvailable(match->m_StageIndex + 1) &&
           !(stages.HeldAtGate() && !stages.GateOpenNow());
}

void ToWorldMap() {
    GameManager* game = GameManager::Instance;
    if (game == nullptr) return;
    StageItemManager* stages = StageItemManager::Instance();
    const MatchManager* match = MatchManager::Instance;
    if (game->GetGameState() != GAMESTATE::ThreeMatch) {
        // A full popup closed over the map: its star chest shows the stars again.
        if (UI_WorldMap* map = UI_WorldMap::Instance) map->ResetStarChest();
    } else if (SecurityPlayerPrefs::GetBool("GamePalyFirst", true)) {
        // The very first play, as stored (the result's exit stores it cleared, so that exit
        // reaches the map): on to stage 2, or to the map when nothing can follow.
        if (NextFollows(*stages, match)) {
            GoToNextStage(*game);
        } else {
            stages->playExitchk = true;
            LeaveForMap();
        }
        game->m_GameData.GamePlayFirst = false;
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    } else if (!stages->StageClearExit && !stages->playExitchk && !game->playquitchk && stages->nextplaychk) {
        // Left by the next button after a clear of the newest stage: on at once, or, when
        // no stage can follow (a closed gate, the last stage), to the map, which applies
        // the clear as after an exit (it starts nothing by itself).
        if (NextFollows(*stages, match)) {
            GoToNextStage(*game);
        } else {
            stages->playExitchk = true;
            LeaveForMap();
        }
    } else {
        // An exit (the result's map button, game over, pause quit): the popup has set the
        // flags the map reads.
        LeaveForMap();
    }
    stages->StageClearExit = false;
    game->m_playnextdir = false;
}

void Replay() {
    GameManager* game = GameManager::Instance;
    MatchManager* match = MatchManager::Instance;
    if (game == nullptr || match == nullptr) return;
    if (game->m_specialmissionchk) {
        const int stage = 10001 + game->m_GameData.CurrentPart * 10 + game->m_GameData.NowMissionLevel;
        if (game->GetGameState() != GAMESTATE::ThreeMatch) game->SetGameState(GAMESTATE::ThreeMatch);
        game->GameStart(stage);
        return;
    }
    game->GameStart(match->m_StageIndex);
}

}  // namespace

void PopupRouteSetup::Install() {
    PopupRoutes::ToWorldMap = ToWorldMap;
    PopupRoutes::Replay = Replay;
    PopupRoutes::UnlockNextStage = GateWayPop::OpenUnlockedStage;
}
