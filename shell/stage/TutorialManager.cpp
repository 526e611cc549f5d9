#include "shell/stage/TutorialManager.h"

#include "match/Board.h"

void TutorialManager::Awake() { Instance = this; }

void TutorialManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void TutorialManager::Tutorial_Stage_Init() { List_Calls.emplace_back("Tutorial_Stage_Init"); }

bool TutorialManager::Tutorial_Start(int stage, int start_page, int end_page) {
    List_Calls.emplace_back("Tutorial_Start");
    return false;
}

void TutorialManager::Tutorial_End() {
    List_Calls.emplace_back("Tutorial_End");
    isTutorial = false;
}

void TutorialManager::Tutorial_Set(const std::vector<ColorType>& seed) {
    List_Calls.emplace_back("Tutorial_Set");
    if (seed.empty()) return;
    Board::isTutorialSeed = true;
    Board::List_Seed = seed;
}
