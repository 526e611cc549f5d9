#include "shell/GameManager.h"

void GameManager::Awake() { Instance = this; }

void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
