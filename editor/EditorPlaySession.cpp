/*
 * Carries one test play of a stage from the editor to the game scene and back. Begin creates the
 * session on an object kept across scene loads and requests the game scene; Update waits for that
 * scene, starts the stage once, then watches the back key and the end notice. BackToEditor
 * requests the editor scene on the same stage and destroys the session.
 */
#include "editor/EditorPlaySession.h"

#include "editor/EditorScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UILabel.h"
#include "shell/GameScene.h"
#include "shell/StageRunner.h"

namespace {

EditorPlaySession*& Running() {
    static EditorPlaySession* session = nullptr;
    return session;
}

}  // namespace

void EditorPlaySession::Begin(int stage, int set) {
    if (EditorPlaySession* old = Running()) engine::GameObject::Destroy(old->gameObject());
    engine::GameObject* go = engine::GameObject::Create("EditorPlaySession");
    engine::SceneManager::DontDestroyOnLoad(go);
    auto* session = go->AddComponent<EditorPlaySession>();
    session->m_Stage = stage;
    session->m_Set = set;
    Running() = session;
    engine::Log::Info("EditorPlaySession: playing stage " + std::to_string(stage));
    engine::SceneManager::LoadScene(GameScene::SceneName);
}

EditorPlaySession* EditorPlaySession::Current() { return Running(); }

void EditorPlaySession::OnDestroy() {
    // The check keeps a replaced session's destruction from clearing the pointer to its successor.
    if (Running() == this) Running() = nullptr;
}

void EditorPlaySession::Update() {
    // After BackToEditor the old scene may still stand, so m_Leaving stops a second return.
    if (m_Leaving || engine::SceneManager::loadPending()) return;
    if (engine::SceneManager::activeSceneName() != GameScene::SceneName) return;
    GameScene* scene = GameScene::Instance;
    if (scene == nullptr || !scene->runner) return;
    StageRunner& runner = *scene->runner;
    if (!m_Started) {
        m_Started = true;
        runner.endNotice = true;
        runner.GameStart(m_Stage);
        return;
    }
    if (engine::InputEvents::backKeyDown()) {
        BackToEditor();
        return;
    }
    // The end notice: its hint points back here, and its click (which would start the next
    // play) goes back to the editor instead.
    const bool noticeUp = runner.m_Notice && runner.m_Notice->activeSelf();
    // m_NoticeShown remembers that the notice was up, so its closing triggers the return and its
    // absence during play does not.
    if (noticeUp && !m_NoticeShown) {
        m_NoticeShown = true;
        if (runner.m_NoticeHint) runner.m_NoticeHint->SetText(BackHint);
    } else if (!noticeUp && m_NoticeShown) {
        BackToEditor();
    }
}

void EditorPlaySession::BackToEditor() {
    m_Leaving = true;
    // Set before the load, because the scene's builder reads Next.
    EditorScene::Next = {m_Stage, m_Set};
    engine::SceneManager::LoadScene(EditorScene::SceneName);
    engine::GameObject::Destroy(gameObject());
}
