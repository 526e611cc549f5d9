/*
 * Hands out the input source the editor reads: the installed one, or a built-in default while none
 * is installed.
 */
#include "editor/EditorInput.h"

namespace {

EditorInput& DefaultInput() {
    static EditorInput input;
    return input;
}

EditorInput*& Installed() {
    static EditorInput* input = nullptr;
    return input;
}

}  // namespace

EditorInput& EditorInput::Current() { return Installed() != nullptr ? *Installed() : DefaultInput(); }

void EditorInput::Set(EditorInput* input) { Installed() = input; }
