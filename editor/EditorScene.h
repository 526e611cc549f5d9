// The level editor's scene "EditorMode", built by its one registered builder (registered by
// EditorLibrary, which the game's start-up registration calls): the screen camera, the panel
// templates (whose flags the cells read), the editor's screen (layout UI/EditorMode, with
// the controller on its root and the cell template in it) and the palette built from data.
// The scene opens the stage of its settings (Next: stage and data set), which the program
// or the play session sets before loading it. The same builder runs in the window and under
// the headless backend.
//
//   engine::SdlBackend backend;                    // or HeadlessBackend
//   EditorScene::LoadNow({.stage = 12});           // the editor on stage 12
//   backend.Run();
#pragma once
#include <string>

class EditorManager;

// The stage the editor opens.
struct EditorSceneOptions {
    int stage = 1;  // 1-based
    int set = 0;    // data set 0 is "A"
};

class EditorScene {
public:
    static inline const std::string SceneName = "EditorMode";
    static constexpr int UILayer = 5;

    using Options = EditorSceneOptions;
    // The stage the next load of the scene opens.
    static inline Options Next;

    // The registered builder: the scene on Next.
    static void Build();
    // Builds the scene's objects in the current world; the controller starts on the next
    // frame (builds the grid, opens the stage). Null when the screen has no controller.
    static EditorManager* Build(const Options& options);
    // The game's registration, then the scene on options at once (outside a frame); its
    // controller, or null (logged) when it could not be built.
    static EditorManager* LoadNow(const Options& options);
};
