#include "shell/PopupRouteSetup.h"

#include "match/MatchManager.h"
#include "meta/StageItemManager.h"
#include "shell/GameManager.h"
#include "shell/StageRunner.h"
#include "shell/stage/PopupClose.h"
#include "storage/SecurityPlayerPrefs.h"

namespace {

void GoToNextStage(GameManager& game) {
    if (PopupRouteSetup::NextStage) {
        PopupRouteSetup::NextStage();
    } else if (const MatchManager* match = MatchManager::Instance) {
        // The stage list's stage in play follows (the popups' titles read it).
        StageItemManager::Instance()->nowplaystage = match->m_StageIndex;
        game.GameStart(match->m_StageIndex + 1);
    }
    game.newstageclear = false;
    if (MatchManager* match = MatchManager::Instance) match->FirstGameEnd();
}

void ToWorldMap() {
    GameManager* game = GameManager::Instance;
    if (game == nullptr) return;
    StageItemManager* stages = StageItemManager::Instance();
    MatchManager* match = MatchManager::Instance;
    // The first play is the save's flag (the same one the landing reads).
    if (game->m_GameData.GamePlayFirst) {
        GoToNextStage(*game);
        game->m_GameData.GamePlayFirst = false;
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    } else if (game->GetGameState() != GAMESTATE::ThreeMatch) {
        // The star chest's reset is the world map's (it has no chest yet).
    } else if (!stages->playExitchk && !game->playquitchk && stages->nextplaychk && match != nullptr &&
               match->m_StageIndex == game->m_GameData.CurrentStage + 1 &&
               game->m_WorldData.m_DicMissionType.count(std::to_string(match->m_StageIndex + 1)) > 0 &&
               !(stages->HeldAtGate() && !stages->GateOpenNow())) {
        // Left by the next button (not by an exit), the newest stage, and no closed gate
        // before the next one: it starts at once.
        GoToNextStage(*game);
    } else if (match != nullptr) {
        match->EndGame();
    }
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
}
