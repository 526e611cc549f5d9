// Builds the level editor's palette from data (data/Config/EditorPalette.json): one palette
// button (CompManager, layout UI/EditorPaletteButton) per group, and in its list one entry
// (layout UI/EditorPaletteEntry) per piece and colour, panel kind and defence, drop
// direction or mark the group names. An entry's picture comes from the piece and panel
// templates: a piece's sprite of its colour, a panel's frame of its defence. A piece of a
// random colour (Rnd) shows its first colour greyed, and so does a panel whose defence lies
// beyond its frames (a ring or cracker of a random colour). A group or entry that cannot
// be read is logged and left out; the rest of the palette still builds.
#pragma once
#include <string>
#include <vector>

class CompManager;
class PanelManager;
namespace engine {
class GameObject;
}

class EditorPalette {
public:
    static inline const std::string DefaultResource = "Config/EditorPalette";

    // The buttons, built under parent in the file's order (panel frames from the manager's
    // templates).
    static std::vector<CompManager*> Build(engine::GameObject* parent, const PanelManager& panels,
                                           const std::string& resource = DefaultResource);
};
