// KeyCode: the keyboard keys the game and the level editor read (held, pressed this frame),
// by the names scenario files and tools use ("LeftControl", "O", "Return"). Keys are taken
// by their place on the keyboard, so "O" is the same key on every layout's letter row; what
// a key types goes through text input instead (InputEvents::inputString).
#pragma once
#include <string>

namespace engine {

enum class KeyCode : int {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Return, Escape, Backspace, Tab, Space, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    KeypadEnter, Minus, Equals, Comma, Period, Slash,
    Count
};

// "LeftControl" for KeyCode::LeftControl; "None" for None and values out of range.
const char* KeyCodeName(KeyCode key);
// The key of that name (case-sensitive, as KeyCodeName writes it); None when unknown.
KeyCode ParseKeyCode(const std::string& name);

}  // namespace engine
