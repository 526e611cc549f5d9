/*
 * Translates key codes to names and back through one table indexed by the enumeration's value. A
 * new key therefore needs its name at the same position in both lists.
 */
#include "platform/core/KeyCode.h"

namespace engine {

namespace {
// In the enumeration's order.
const char* const kNames[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Return", "Escape", "Backspace", "Tab", "Space", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "KeypadEnter", "Minus", "Equals", "Comma", "Period", "Slash",
};
// Stops the build when a name is absent or surplus; two names in swapped order still pass.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<std::size_t>(KeyCode::Count),
              "one name per key code");
}  // namespace

const char* KeyCodeName(KeyCode key) {
    const int i = static_cast<int>(key);
    if (i < 0 || i >= static_cast<int>(KeyCode::Count)) return kNames[0];
    return kNames[i];
}

KeyCode ParseKeyCode(const std::string& name) {
    // Index 0 is left out because the fallback below returns None for "None" and for unknown names
    // alike.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
        if (name == kNames[i]) return static_cast<KeyCode>(i);
    }
    return KeyCode::None;
}

}  // namespace engine
