// The world map's and meta screens' one registration call: the component types their layout
// files name and the handlers their buttons and tweens call by name. Made by the game's
// registration (GameLibrary); explicit rather than a static initialiser, which the static
// link could leave out. Calling it again changes nothing.
#pragma once

class MetaLibrary {
public:
    static void Register();
};
