// Key names as the keyboard layer spells them.
#include "media/platform/Keys.h"

#include "media/util/TextCase.h"

#include <array>

namespace {

// Indexed by the Key enum's value, so the entries must keep the enum's order and number. Index 0
// is the Unknown name. Because the size is tied to Key::Count, too many entries fail to compile,
// while too few leave empty names at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Return", "Space", "Backspace", "Delete", "Tab", "Pause", "CapsLock",
    "Up", "Down", "Left", "Right", "Home", "End", "PageUp", "PageDown", "Insert",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
    "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4",
    "Keypad 5", "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9",
    "Keypad +", "Keypad -", "Keypad .", "Keypad Enter", "Keypad *", "Keypad /",
};

}  // namespace

std::string_view KeyName(Key key) {
    auto i = static_cast<size_t>(key);
    // A value outside the table, such as Key::Count or a cast from a stray number, reads as
    // "Unknown".
    return i < kNames.size() ? kNames[i] : kNames[0];
}

std::optional<Key> KeyFromName(std::string_view name) {
    // Starts at 1 so the name "Unknown" never maps back to a key. Matching ignores case, so
    // "escape" gives Key::Escape, and the first equal entry wins.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (SameIgnoringCase(kNames[i], name)) return static_cast<Key>(i);
    return std::nullopt;
}
