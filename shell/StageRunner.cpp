#include "shell/StageRunner.h"

#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "platform/core/Log.h"
#include "platform/ui/UILabel.h"
#include "shell/GameManager.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/UI_ThreeMatch.h"

void StageRunner::GameStart(int stage) {
    StopCoroutine(m_Starting);
    m_Playing = false;
    m_Started = false;
    if (m_Notice) m_Notice->SetActive(false);
    if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore_All();
    m_Starting = StartCoroutine(Co_GameStart(stage));
}

engine::Co StageRunner::Co_GameStart(int stage) {
    co_await engine::NextFrame();
    MatchManager* match = MatchManager::Instance;
    if (match == nullptr || match->m_ListBoard.empty()) {
        engine::Log::Error("StageRunner: there is no board to play stage " + std::to_string(stage) + " on");
        co_return;
    }
    if (!match->StartGame(stage)) co_return;
    // The goal popup shows the goals; its close starts the stage's tutorial and play.
    m_Stage = stage;
    m_Started = true;
}

void StageRunner::Update() {
    const MatchManager* match = MatchManager::Instance;
    if (match == nullptr) return;
    if (m_Started && match->m_MatchState == MatchState::Playing) {
        m_Started = false;
        m_Playing = true;
    }
    if (!m_Playing) return;
    if (match->m_MatchState == MatchState::GameClear) ShowNotice(true);
    if (match->m_MatchState == MatchState::GameFail) ShowNotice(false);
}

void StageRunner::ShowNotice(bool cleared) {
    m_Playing = false;
    const MatchManager* match = MatchManager::Instance;
    const int score = match != nullptr ? match->GameScore : 0;
    std::string title = "Stage " + std::to_string(m_Stage) + " cleared!";
    if (!cleared) {
        const FailType why = MissionManager::Instance != nullptr ? MissionManager::Instance->m_FailType : FailType::None;
        title = why == FailType::TimeBombOver    ? "The time bomb went off"
                : why == FailType::ShufflingOver ? "No moves are left"
                                                 : "Out of moves";
    }
    m_NextStage = m_Stage;
    if (cleared) {
        const GameManager* game = GameManager::Instance;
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
    if (m_Playing || m_Stage == 0) return;
    GameStart(m_NextStage);
}

void StageNoticeButton::OnPointerDown(const engine::PointerEvent&) {
    if (m_Runner) m_Runner->NoticeClicked();
}
