#include "shell/GameManager.h"

void GameManager::Awake() {
    GameRoot::Awake();
    Instance = this;
}

void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    GameRoot::OnDestroy();
}
