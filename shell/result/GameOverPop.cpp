/*
 * Fills the popup's texts at each opening, reports the failed stage to the match and, after a
 * short wait, asks for the advertisement display. The exit and the replay share m_Left, which Init
 * clears and the first click sets, so only one of them acts per opening. Neither moves the game on
 * directly: they set flags on GameRoot and StageItemManager and then close the popup, so the flags
 * have to be in place before the close.
 */
#include "shell/result/GameOverPop.h"

#include <string>

#include "match/MatchManager.h"
#include "meta/StageItemManager.h"
#include "platform/core/Methods.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UILabel.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

void GameOverPop::RegisterMethods() {
    engine::Methods::Register("GameoverExit", &GameOverPop::GameoverExit);
    engine::Methods::Register("replayclick", &GameOverPop::replayclick);
}

void GameOverPop::Init() {
    using engine::UILayout;
    if (!title) title = UILayout::Find<engine::UILabel>(gameObject(), "Frame/Title");
    if (!infotxt) infotxt = UILayout::Find<engine::UILabel>(gameObject(), "Frame/Info");
    if (!replay) replay = UILayout::Find<engine::UILabel>(gameObject(), "Frame/Replay/Label");
    m_Left = false;
    const TableDataManager* texts = TableDataManager::Instance();
    if (title) title->SetText("Stage " + std::to_string(StageItemManager::Instance()->nowplaystage + 1));
    if (infotxt) infotxt->SetText(texts->GetLocalizeText(InfoText));
    if (replay) replay->SetText(texts->GetLocalizeText(ReplayText));
    if (MatchManager* match = MatchManager::Instance) match->Analytics_GameEnd(false);
    playbuttondisplay();
}

void GameOverPop::playbuttondisplay() {
    // A coroutine needs an active object, so a hidden popup schedules nothing.
    if (gameObject()->activeInHierarchy()) StartCoroutine(AdDisplay());
}

engine::Co GameOverPop::AdDisplay() {
    co_await engine::WaitForSeconds(0.4f);
    Popup_Manager::INSTANCE()->adddisplaysetting();
}

void GameOverPop::GameoverExit() {
    if (m_Left) return;
    m_Left = true;
    GameRoot* game = GameRoot::Instance;
    StageItemManager* stages = StageItemManager::Instance();
    if (game != nullptr) game->m_GameData.GamePlayFirst = false;
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    // With newstageclear set, nextplaychk is left as it is; only a plain exit clears it and raises
    // playquitchk instead.
    if (game != nullptr && game->newstageclear) {
        stages->playExitchk = true;
    } else {
        if (game != nullptr) game->playquitchk = true;
        stages->nextplaychk = false;
    }
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    if (popups->addisplaychk()) popups->adddisplaysetting();
    ParentCloseToBottom(*this);
}

void GameOverPop::replayclick() {
    if (m_Left) return;
    m_Left = true;
    if (GameRoot* game = GameRoot::Instance) game->m_replaychk = true;
    ParentCloseComeBack(*this);
}
