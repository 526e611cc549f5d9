// The stage layer's one registration call (after the storage layer's): it plugs the game
// root's player save and world record into the storage layer's look-ups (CurrentSave) and
// names the HUD's button handler for its layout file. Made
// by the layer above's registration; explicit rather than a static initialiser, which the
// static link could leave out. Calling it again changes nothing.
#pragma once

class StageLibrary {
public:
    static void Register();
};
