// The storage layer's one registration call, made by every program's start-up path (and by
// the tests' fixtures through the layers above): it plugs the secured-stage layer into the
// stage reader and writer, and the text table into the UI toolkit's labels with text ids. Explicit rather than a static initialiser, which the static link
// could leave out. Calling it again changes nothing.
#pragma once

class StorageLibrary {
public:
    static void Register();
};
