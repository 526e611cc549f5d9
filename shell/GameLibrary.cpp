#include "shell/GameLibrary.h"

#include "editor/EditorLibrary.h"
#include "meta/ShopPop.h"
#include "meta/StageItemManager.h"
#include "meta/WorldMapUI.h"
#include "platform/core/SceneManager.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "shell/GameScene.h"
#include "shell/stage/Analytics.h"
#include "shell/stage/StageLibrary.h"
#include "storage/CurrentSave.h"
#include "storage/TimeManager.h"

void GameLibrary::Register() {
    StageLibrary::Register();
    CurrentSave::InstallMapStage([] { return StageItemManager::Instance()->CurrentStage; });
    TimeManager::WorldMapLabels = []() -> TimerLabels* { return WorldMapUI::instance.get(); };
    TimeManager::ShopPopLabels = []() -> TimerLabels* { return ShopPop::instance.get(); };
    TimeManager::IsAdReady = [] {
        AdManager* ads = AdManager::Instance;
        return ads != nullptr && ads->IsAdReady();
    };
    Analytics::Install([]() -> Analytics* { return FirebaseManager::Instance(); });
    engine::SceneManager::RegisterScene(GameScene::SceneName, [] { GameScene::Build(); });
    EditorLibrary::Register();  // the level editor's scene "EditorMode"
}
