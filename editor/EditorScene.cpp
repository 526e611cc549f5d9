/*
 * Assembles the editor scene in code. LoadNow registers the game library, stores the options in
 * Next and loads the scene at once; the parameterless Build passes Next on to the full one, which
 * makes the camera, the panel templates, the screen and the palette in that order. The palette
 * comes last because it needs both the screen and the loaded panels.
 */
#include "editor/EditorScene.h"

#include "editor/EditorLibrary.h"
#include "editor/EditorManager.h"
#include "editor/EditorPalette.h"
#include "pieces/PanelManager.h"
#include "pieces/PanelTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/layout/UILayout.h"
#include "platform/render/Camera.h"
#include "shell/GameLibrary.h"

using engine::GameObject;

void EditorScene::Build() { Build(Next); }

EditorManager* EditorScene::LoadNow(const Options& options) {
    GameLibrary::Register();
    Next = options;
    engine::SceneManager::LoadSceneNow(SceneName);
    EditorManager* manager = EditorManager::Instance;
    if (manager == nullptr) engine::Log::Error("EditorScene: the scene \"" + SceneName + "\" was not built");
    return manager;
}

EditorManager* EditorScene::Build(const Options& options) {
    EditorLibrary::Register();

    GameObject* camera = GameObject::Create("UICamera");
    camera->SetLayer(UILayer);
    camera->transform()->localPosition = engine::Vector3(0.0f, 0.0f, -10.0f);
    auto* cam = camera->AddComponent<engine::Camera>();
    // A mask of one bit, 1 << 5 = 32, so the camera draws the UI layer alone.
    cam->cullingMask = 1u << UILayer;
    cam->backgroundColor = engine::Color::FromBytes(52, 38, 92);
    engine::Camera::SetMain(cam);

    // The panel templates, for the flags of each kind (a piece may stand on it, goals count).
    GameObject* panelsObject = GameObject::Create("PanelManager");
    auto* panels = panelsObject->AddComponent<PanelManager>();
    GameObject* templates = GameObject::Create("Templates", panelsObject);
    // Switched off before loading, so the templates beneath it are not active in the scene.
    templates->SetActive(false);
    PanelTemplates::Load(*panels, templates);
    for (const PanelObj& row : panels->List_Panel) {
        // Fills in kinds that have no entry yet; an existing entry is kept.
        if (panels->Dic_PanelInfo.count(row.m_PanelType) == 0) {
            panels->Dic_PanelInfo[row.m_PanelType] = panels->GetPanelInfo(row.m_PanelType);
        }
    }

    GameObject* screen = engine::UILayout::Instantiate("UI/EditorMode");
    auto* manager = screen->GetComponent<EditorManager>();
    if (manager == nullptr) {
        engine::Log::Error("EditorScene: UI/EditorMode has no EditorManager; the editor cannot start");
        return nullptr;
    }
    // The settings must be in place before the controller starts on the next frame and opens the
    // stage.
    manager->m_Stage = options.stage;
    manager->m_Set = options.set;
    manager->m_CellTemplate = engine::UILayout::FindObject(screen, "CellTemplate");
    if (GameObject* palette = engine::UILayout::FindObject(screen, "Palette")) EditorPalette::Build(palette, *panels);
    return manager;
}
