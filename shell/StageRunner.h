// Plays stages until the end-of-stage popups exist: the game manager's GameStart hands the
// stage to BeginStage, which starts it (the board opens the goal popup; its close begins the
// play); at the end of a stage it stands in for the clear, continue and game-over popups:
// once the popup the board opened is up, it closes it and shows one notice over the board
// instead; a click on it plays the next stage after a clear, the same stage again after a
// failure.
//
// Decision of this build: the notice's next stage is the following stage when the world
// record lists it, else stage 1 again.
#pragma once
#include <string>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class UILabel;
}

class StageRunner : public engine::Component {
public:
    // The end-of-stage notice (laid out by the scene builder; may be missing).
    engine::Ref<engine::GameObject> m_Notice;
    engine::Ref<engine::UILabel> m_NoticeTitle;
    engine::Ref<engine::UILabel> m_NoticeText;
    engine::Ref<engine::UILabel> m_NoticeHint;

    // Starts stage `stage` (1-based) one frame from now (GameManager::GameStart).
    void GameStart(int stage);
    // Starts the stage now; play begins when its goal popup closes (GameManager::GameStart's end).
    void BeginStage(int stage);
    // Ends what the runner does for the stage in play (a new start is coming).
    void StopStage();
    // The stage being played (0 before the first start).
    int Stage() const { return m_Stage; }
    // The stage in play has begun (past the goal popup) and has not ended.
    bool IsPlaying() const { return m_Playing; }
    // The notice's stage: the one a click on it starts.
    int NextStage() const { return m_NextStage; }

protected:
    void Update() override;

private:
    friend class StageNoticeButton;
    engine::Co Co_BeginStage(int stage);
    void ShowNotice(bool cleared);
    void NoticeClicked();

    int m_Stage = 0;
    int m_NextStage = 0;
    bool m_Playing = false;
    bool m_Started = false;  // started, waiting for the goal popup to close
    engine::CoHandle m_Starting;
};

// The notice's full-screen collider: a press plays the notice's stage.
class StageNoticeButton : public engine::Component {
public:
    engine::Ref<StageRunner> m_Runner;

protected:
    void OnPointerDown(const engine::PointerEvent& e) override;
};
