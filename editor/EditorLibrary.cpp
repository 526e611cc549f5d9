/*
 * Makes the editor known to the engine by name: component classes for the layouts, EditorManager
 * methods for buttons and toggles, and the scene with the function that builds it.
 */
#include "editor/EditorLibrary.h"

#include "editor/DropEBoard.h"
#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "editor/EditorScene.h"
#include "platform/core/Methods.h"
#include "platform/core/SceneManager.h"
#include "platform/layout/UIComponents.h"

void EditorLibrary::Register() {
    using engine::Methods;
    // The strings here and below are the link to the layouts; a name changed on one side only is
    // no longer found.
    engine::UIComponents::Register<EditorManager>("EditorManager");
    engine::UIComponents::Register<EBoard>("EBoard");
    engine::UIComponents::Register<DropEBoard>("DropEBoard");
    Methods::Register("SaveStage", &EditorManager::SaveStage);
    Methods::Register("NewStage", &EditorManager::NewStage);
    Methods::Register("PlayGame", &EditorManager::PlayGame);
    Methods::Register("clickAllCheckToggle", &EditorManager::clickAllCheckToggle);
    Methods::Register("YellowPoint", &EditorManager::YellowPoint);
    Methods::Register("SelectDataSet", &EditorManager::SelectDataSet);
    Methods::Register("ReverseEBoard", &EditorManager::ReverseEBoard);
    engine::SceneManager::RegisterScene(EditorScene::SceneName, [] { EditorScene::Build(); });
}
