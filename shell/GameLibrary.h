// The game's start-up registration, the one call every program, test fixture and benchmark
// makes once its backend runs (the backend's start forgets registered scenes): the layers
// below (StageLibrary, StorageLibrary), the look-ups the lower layers call upward (the world
// map's stage and labels, the shop's labels, the advertisement front, the analytics front),
// and the scenes by name ("Threematch": GameScene::Build; "EditorMode": EditorLibrary). Explicit rather than static
// initialisers, which the static link could leave out. Calling it again changes nothing.
//
//   engine::HeadlessBackend backend;   // or SdlBackend
//   GameLibrary::Register();
//   engine::SceneManager::LoadSceneNow(GameScene::SceneName);
#pragma once

class GameLibrary {
public:
    static void Register();
};
