#include "match/MissionManager.h"

void MissionManager::Awake() { Instance = this; }

void MissionManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MissionManager::MissionApply(engine::GameObject* target, MissionType type, MissionKind kind, int amount) {
    List_Report.push_back({target, type, kind, amount});
}
