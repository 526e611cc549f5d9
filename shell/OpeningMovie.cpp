/*
 * Start notes the real time and begins the movie; Update then switches to the splash scene on
 * elapsed time alone, without asking the player how far it got.
 */
#include "shell/OpeningMovie.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/video/MoviePlayer.h"
#include "shell/Splash.h"
#include "shell/StartupMarker.h"

void OpeningMovie::Build() {
    engine::GameObject* go = engine::GameObject::Create("OpeningMovie");
    go->AddComponent<OpeningMovie>();
    // A marker that already exists is kept, so building this scene again adds no second one.
    if (StartupMarker::instance == nullptr) StartupMarker::Create(0);
}

void OpeningMovie::Start() {
    Starttime = engine::Time::realtimeSinceStartup();
    m_Player = gameObject()->AddComponent<engine::MoviePlayer>();
    m_Player->backgroundColor = engine::Color::white();
    m_Player->skipByTouch = false;
    m_Player->Play(Movie);
}

void OpeningMovie::Update() {
    if (engine::Time::realtimeSinceStartup() - Starttime > Seconds) engine::SceneManager::LoadScene(Splash::SceneName);
}
