// The keys the game knows, named as the platform's keyboard layer names them
// ("Escape", "Return", "Keypad +", "A" ...), so scripts and replays can name keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Key : uint16_t {
    Unknown = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Space, Backspace, Delete, Tab, Pause, CapsLock,
    Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPlus, KeypadMinus, KeypadPeriod, KeypadEnter, KeypadMultiply, KeypadDivide,
    Count
};

// One key going down, with the modifier state at that moment.
struct KeyEvent {
    Key key = Key::Unknown;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool capsLock = false;  // Caps Lock toggled on
};

std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

inline bool IsLetterKey(Key k) { return k >= Key::A && k <= Key::Z; }
inline char LetterOf(Key k) { return static_cast<char>('A' + (static_cast<int>(k) - static_cast<int>(Key::A))); }
