// Plays stages in the game program until the shell's own flow and popups exist: it starts a
// stage the way the screen switch does (every pooled object back to the pool, the stage
// one frame later; the goal popup opens and its close begins the play), and at the end of
// a stage stands in for the clear,
// continue and game-over popups with one notice over the board: a click on it plays the
// next stage after a clear, the same stage again after a failure.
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

    // Starts stage `stage` (1-based) one frame from now.
    void GameStart(int stage);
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
    engine::Co Co_GameStart(int stage);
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
