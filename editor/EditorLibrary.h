// The level editor's one registration call: the component types its layouts name and the
// handlers its buttons and toggles call by name. Explicit rather than static initialisers,
// which the static link could leave out; calling it again changes nothing.
#pragma once

class EditorLibrary {
public:
    static void Register();
};
