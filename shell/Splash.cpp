/*
 * Builds the logo scene in code and runs its timed sequence up to the game scene. Build makes the
 * camera and both logos before the component that drives them. Awake then fits the camera to the
 * screen, and Start notes the loading clock's start and launches the coroutine that swaps the
 * logos and loads the next scene.
 */
#include "shell/Splash.h"

#include "platform/core/Backend.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/GameScene.h"
#include "shell/TempUtility.h"

namespace {
engine::SpriteRenderer* Logo(engine::GameObject* parent, const char* name, const char* sprite) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    go->transform()->localScale = engine::Vector3(1.8f, 1.8f, 1.0f);
    return renderer;
}
}  // namespace

void Splash::Build() {
    engine::GameObject* root = engine::GameObject::Create("Splash");
    engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera", root);
    cameraObject->transform()->localPosition = engine::Vector3(0.0f, 0.0f, -10.0f);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::white();
    engine::Camera::SetMain(camera);
    // The components wake as they are added: the logos and the camera come first.
    engine::SpriteRenderer* first = Logo(root, "Logo", "logo_studio");
    engine::SpriteRenderer* company = Logo(root, "CompanyLogo", "logo_company");
    engine::GameObject* holder = engine::GameObject::Create("SplashScene");
    // The holder stays inactive while the component is added, so that Awake runs only once the
    // references below are set. Woken at once, it would find _MainCamera empty and skip the
    // tall-screen size.
    holder->SetActive(false);
    auto* splash = holder->AddComponent<Splash>();
    splash->firstLogo = first;
    splash->companylogo = company;
    splash->_MainCamera = camera;
    holder->SetActive(true);
}

void Splash::Awake() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // A 1080 x 2400 screen gives about 2.22 and takes 5.5; 1080 x 2160 gives exactly 2.0 and keeps
    // the size it had. The width test comes before the division.
    if (_MainCamera && w > 0.0f && h / w > 2.0f) _MainCamera->orthographicSize = 5.5f;
}

void Splash::Start() {
    tempUtility::Instance().setLoadingTimeStart(engine::Time::realtimeSinceStartup());
    if (firstLogo) firstLogo->gameObject()->SetActive(true);
    if (companylogo) companylogo->gameObject()->SetActive(false);
    StartCoroutine(CompanylogoStart());
}

engine::Co Splash::CompanylogoStart() {
    co_await engine::WaitForSeconds(FirstLogoSeconds);
    if (firstLogo) firstLogo->gameObject()->SetActive(false);
    if (companylogo) companylogo->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds(CompanyLogoSeconds);
    engine::SceneManager::LoadScene(GameScene::SceneName);
}

engine::Co Splash::IOSStart() {
    co_await engine::WaitForSeconds(0.1f);
    engine::SceneManager::LoadScene(GameScene::SceneName);
}
