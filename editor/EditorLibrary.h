// The level editor's one registration call: the component types its layouts name, the
// handlers its buttons and toggles call by name, and the scene "EditorMode" (EditorScene). Explicit rather than static initialisers,
// which the static link could leave out; calling it again changes nothing.
#pragma once

class EditorLibrary {
public:
    static void Register();
};
