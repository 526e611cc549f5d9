/*
 * Labels the play button with a stage number and, when it is clicked, switches to the stage screen
 * and starts that stage.
 */
#include "shell/EmptyScreen.h"

#include <cstdio>

#include "platform/core/Methods.h"
#include "platform/ui/UILabel.h"
#include "shell/GameManager.h"
#include "storage/TableDataManager.h"

void EmptyScreen::RegisterMethods() { engine::Methods::Register("OnClickPlay", &EmptyScreen::OnClickPlay); }

void EmptyScreen::StartUI() {
    const GameManager* game = GameManager::Instance;
    if (!playLabel || game == nullptr) return;
    // Text 1657 holds "%d" for the stage's number.
    std::string text = TableDataManager::Instance()->GetLocalizeText(1657);
    const std::size_t at = text.find("%d");
    // CurrentStage is one less than the number shown and played: 11 gives "12" here and starts
    // stage 12 in OnClickPlay. A text without "%d" is shown unchanged.
    if (at != std::string::npos) text.replace(at, 2, std::to_string(game->m_GameData.CurrentStage + 1));
    playLabel->SetText(text);
}

void EmptyScreen::OnClickPlay() {
    GameManager* game = GameManager::Instance;
    if (game == nullptr || !game->m_isTouch) return;
    game->SetGameState(GAMESTATE::ThreeMatch);
    game->GameStart(game->m_GameData.CurrentStage + 1);
}
