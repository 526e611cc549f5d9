/*
 * Takes a stage from the request to start it, through play, to the notice at its end. GameStart
 * goes out to the game manager, BeginStage runs the start coroutine, and Update polls the match
 * state to notice when play begins and ends. The phase lives in two flags: m_Started while waiting
 * for play, m_Playing during it, and neither once the notice is up.
 */
#include "shell/StageRunner.h"

#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "platform/core/Log.h"
#include "platform/ui/UILabel.h"
#include "shell/GameManager.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/TutorialManager.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace {
// The end-of-stage popups the notice stands in for: clear, continue, game over.
constexpr int kEndPopups[] = {16, 4, 14};

bool IsEndPopup(int index) {
    for (int i : kEndPopups) {
        if (i == index) return true;
    }
    return false;
}
}  // namespace

void StageRunner::GameStart(int stage) {
    GameManager* game = GameManager::Instance;
    if (game == nullptr) {
        engine::Log::Error("StageRunner: there is no game manager to start stage " + std::to_string(stage));
        return;
    }
    // The state is set only when it differs, so a replay from the stage screen does not enter that
    // state a second time.
    if (game->GetGameState() != GAMESTATE::ThreeMatch) game->SetGameState(GAMESTATE::ThreeMatch);
    game->GameStart(stage);
}

void StageRunner::StopStage() {
    StopCoroutine(m_Starting);
    m_Playing = false;
    m_Started = false;
    if (m_Notice) m_Notice->SetActive(false);
}

void StageRunner::BeginStage(int stage) {
    // Stopping first keeps two start coroutines from running side by side and takes down the
    // notice of the stage before.
    StopStage();
    m_Starting = StartCoroutine(Co_BeginStage(stage));
}

engine::Co StageRunner::Co_BeginStage(int stage) {
    MatchManager* match = MatchManager::Instance;
    if (match == nullptr || match->m_ListBoard.empty()) {
        engine::Log::Error("StageRunner: there is no board to play stage " + std::to_string(stage) + " on");
        co_return;
    }
    // When the board refuses the stage, m_Stage keeps its earlier value and both flags stay false,
    // so Update goes on ignoring the match state.
    if (!match->StartGame(stage)) co_return;
    // The goal popup shows the goals; its close starts the stage's tutorial and play.
    m_Stage = stage;
    m_Started = true;
}

bool StageRunner::IsPlaying() const {
    const MatchManager* match = MatchManager::Instance;
    return m_Playing && (match == nullptr || (match->m_MatchState != MatchState::GameClear &&
                                              match->m_MatchState != MatchState::GameFail));
}

void StageRunner::Update() {
    const MatchManager* match = MatchManager::Instance;
    if (match == nullptr) return;
    // Consumes m_Started, so the switch to playing happens once per start. An end state seen
    // before this point is ignored, because m_Playing is still false.
    if (m_Started && match->m_MatchState == MatchState::Playing) {
        m_Started = false;
        m_Playing = true;
    }
    if (!m_Playing) return;
    const bool cleared = match->m_MatchState == MatchState::GameClear;
    if (!cleared && match->m_MatchState != MatchState::GameFail) return;
    // A tutorial page still up when the stage ends goes: its overlay would lie over the
    // end-of-stage popups and take their touches.
    if (TutorialManager* tutorial = TutorialManager::Instance; tutorial != nullptr && tutorial->isTutorial) {
        tutorial->StopForRestart();
    }
    // Without the notice the end-of-stage popups take the stage from here (a continue
    // plays on).
    if (!endNotice) return;
    // The board's end-of-stage popup opens first; the notice then takes its place.
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    // While a popup is still opening, this returns and tries again on the next update, as
    // m_Playing is still set. The loop then closes end popups from the top of the stack and stops
    // at the first popup of another kind.
    if (popups->opening()) return;
    while (!popups->popup_stack.empty() && IsEndPopup(popups->popup_stack.back())) popups->Popup_Pop();
    ShowNotice(cleared);
}

void StageRunner::ShowNotice(bool cleared) {
    // Cleared first, so that Update does not come back here on the next frame.
    m_Playing = false;
    const MatchManager* match = MatchManager::Instance;
    const int score = match != nullptr ? match->GameScore : 0;
    std::string title = "Stage " + std::to_string(m_Stage) + " cleared!";
    if (!cleared) {
        // Without a mission manager the reason is None, which reads "Out of moves", as does every
        // reason not named below.
        const FailType why = MissionManager::Instance != nullptr ? MissionManager::Instance->m_FailType : FailType::None;
        title = why == FailType::TimeBombOver    ? "The time bomb went off"
                : why == FailType::ShufflingOver ? "No moves are left"
                                                 : "Out of moves";
    }
    m_NextStage = m_Stage;
    if (cleared) {
        const GameManager* game = GameManager::Instance;
        // After clearing stage 12 the world record is asked for the key "13": when listed, 13 is
        // next, otherwise 1. After a failure m_NextStage stays 12.
        const bool listed = game != nullptr && game->m_WorldData.m_DicMissionType.count(std::to_string(m_Stage + 1)) > 0;
        m_NextStage = listed ? m_Stage + 1 : 1;
    }
    engine::Log::Info("StageRunner: stage " + std::to_string(m_Stage) + (cleared ? " cleared" : " failed") +
                      " with score " + std::to_string(score));
    if (m_NoticeTitle) m_NoticeTitle->SetText(title);
    if (m_NoticeText) m_NoticeText->SetText("Score " + std::to_string(score));
    if (m_NoticeHint) {
        m_NoticeHint->SetText(cleared ? "Click to play stage " + std::to_string(m_NextStage) : "Click to try again");
    }
    if (m_Notice) m_Notice->SetActive(true);
}

void StageRunner::NoticeClicked() {
    // m_Stage is 0 until a first stage has started, and until then there is nothing to replay or
    // follow.
    if (m_Playing || m_Stage == 0) return;
    GameStart(m_NextStage);
}

void StageNoticeButton::OnPointerDown(const engine::PointerEvent&) {
    if (m_Runner) m_Runner->NoticeClicked();
}
