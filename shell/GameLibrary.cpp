/*
 * Connects the game's layers at start-up: it registers their methods, popups and scenes, and gives
 * the lower layers functions through which they reach objects of the upper ones. These look-ups
 * are stored as functions and not as results, so each one asks for the current object when it is
 * called, and registration does not need those objects to exist yet.
 */
#include "shell/GameLibrary.h"

#include "editor/EditorLibrary.h"
#include "meta/MetaLibrary.h"
#include "meta/NoticePop.h"
#include "meta/ShopPop.h"
#include "meta/StageItemManager.h"
#include "meta/shop/Economy.h"
#include "meta/WorldMapUI.h"
#include "meta/options/OptionScreens.h"
#include "platform/core/SceneManager.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "shell/GameScene.h"
#include "shell/OpeningMovie.h"
#include "shell/PopupRouteSetup.h"
#include "shell/Splash.h"
#include "shell/UI_Main.h"
#include "shell/result/EndOfStage.h"
#include "shell/stage/Analytics.h"
#include "shell/stage/StageLibrary.h"
#include "storage/CurrentSave.h"
#include "storage/TimeManager.h"

void GameLibrary::Register() {
    StageLibrary::Register();
    MetaLibrary::Register();
    CurrentSave::InstallMapStage([] { return StageItemManager::Instance()->CurrentStage; });
    TimeManager::WorldMapLabels = []() -> TimerLabels* { return WorldMapUI::instance.get(); };
    TimeManager::ShopPopLabels = []() -> TimerLabels* { return ShopPop::instance.get(); };
    TimeManager::IsAdReady = [] {
        // The advertisement front may be absent; the answer is then false and not a null access.
        AdManager* ads = AdManager::Instance;
        return ads != nullptr && ads->IsAdReady();
    };
    Analytics::Install([]() -> Analytics* { return FirebaseManager::Instance(); });
    UI_Main::RegisterMethods();
    RegisterNoticePopups();
    EndOfStage::Register();
    RegisterOptionScreens();
    Economy::Register();
    PopupRouteSetup::Install();
    // Registering pairs a name with a builder; the scene itself is built when it is loaded by that
    // name.
    engine::SceneManager::RegisterScene(OpeningMovie::SceneName, [] { OpeningMovie::Build(); });
    engine::SceneManager::RegisterScene(Splash::SceneName, [] { Splash::Build(); });
    engine::SceneManager::RegisterScene(GameScene::SceneName, [] { GameScene::Build(); });
    EditorLibrary::Register();  // the level editor's scene "EditorMode"
}
