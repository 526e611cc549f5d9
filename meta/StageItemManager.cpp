#include "meta/StageItemManager.h"

void StageItemManager::Awake() { s_Instance = this; }

void StageItemManager::OnDestroy() {
    if (s_Instance == this) s_Instance = nullptr;
}
