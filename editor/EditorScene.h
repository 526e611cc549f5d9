// The level editor's scene "EditorMode": the screen camera, the panel templates (whose flags
// the cells read), the editor's screen (layout UI/EditorMode, with the controller on its
// root and the cell template in it) and the palette built from data. The same builder runs
// in the window and under the headless backend.
#pragma once
#include <string>

class EditorManager;
class PanelManager;

class EditorScene {
public:
    static inline const std::string SceneName = "EditorMode";
    static constexpr int UILayer = 5;

    struct Options {
        int stage = 1;  // 1-based
        int set = 0;    // data set 0 is "A"
    };

    // Builds the scene's objects in the current world; the controller starts on the next
    // frame (builds the grid, opens the stage). Null when the screen has no controller.
    static EditorManager* Build(const Options& options);
};
