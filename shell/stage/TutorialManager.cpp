#include "shell/stage/TutorialManager.h"

#include "match/Board.h"
#include "platform/core/Recorder.h"

void TutorialManager::Awake() { Instance = this; }

void TutorialManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void TutorialManager::Tutorial_Stage_Init() { engine::RecordCall("TutorialManager", "Tutorial_Stage_Init"); }

bool TutorialManager::Tutorial_Start(int stage, int start_page, int end_page) {
    engine::RecordCall("TutorialManager", "Tutorial_Start");
    return false;
}

void TutorialManager::Tutorial_End() {
    engine::RecordCall("TutorialManager", "Tutorial_End");
    isTutorial = false;
}

void TutorialManager::Tutorial_Set(const std::vector<ColorType>& seed) {
    engine::RecordCall("TutorialManager", "Tutorial_Set");
    if (seed.empty()) return;
    Board::isTutorialSeed = true;
    Board::List_Seed = seed;
}
