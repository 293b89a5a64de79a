// The binding table of the input states: defaults, presets, rebinding and reading it.
#include "media/platform/InputBindings.h"

#include <algorithm>

#include "media/util/TextCase.h"

namespace {

// Indexed by the PadInput value, so the order must follow the enum.
constexpr std::array<std::string_view, static_cast<size_t>(PadInput::Count)> kPadNames = {
    "None",
    "South", "East", "West", "North",
    "Back", "Guide", "Start",
    "LeftStick", "RightStick", "LeftShoulder", "RightShoulder",
    "DPadUp", "DPadDown", "DPadLeft", "DPadRight",
    "LeftTrigger", "RightTrigger",
    "LeftStickUp", "LeftStickDown", "LeftStickLeft", "LeftStickRight",
    "RightStickUp", "RightStickDown", "RightStickLeft", "RightStickRight",
};

// Shifts the list one place down from the front and puts value first; a value already
// in the list moves to the front instead of appearing twice.
template <typename T, size_t N>
void PutFirst(std::array<T, N>& list, T value) {
    // When value is absent, the last entry is the one overwritten. For example, {A,B,C} with D
    // gives {D,A,B}. When value is present, only the entries before it shift: {A,B,C} with B gives
    // {B,A,C}.
    auto at = std::find(list.begin(), list.end(), value);
    if (at == list.end()) at = list.end() - 1;
    std::move_backward(list.begin(), at, at + 1);
    list[0] = value;
}

// The names of the entries of a list that are set (not T{}), joined by separator.
template <typename T, size_t N, typename NameOf>
std::string Joined(const std::array<T, N>& list, std::string_view separator, NameOf name) {
    // Unset entries are skipped wherever they sit, so {Up, Unknown, W} with " / " gives "Up / W".
    std::string text;
    for (T entry : list) {
        if (entry == T{}) continue;
        if (!text.empty()) text += separator;
        text += name(entry);
    }
    return text;
}

// Removes the first match and closes the gap, filling the end with T{}: {A,B,C} without A gives
// {B,C,-}. Returns false and leaves the list alone when value is absent.
template <typename T, size_t N>
bool Remove(std::array<T, N>& list, T value) {
    auto at = std::find(list.begin(), list.end(), value);
    if (at == list.end()) return false;
    std::move(at + 1, list.end(), at);
    list.back() = T{};
    return true;
}

}  // namespace

std::string_view PadInputName(PadInput p) {
    auto i = static_cast<size_t>(p);
    // Out-of-range values, Count included, read as "None".
    return i < kPadNames.size() ? kPadNames[i] : kPadNames[0];
}

std::optional<PadInput> PadInputFromName(std::string_view name) {
    // Starts at 1 so "None" never parses; the match ignores case.
    for (size_t i = 1; i < kPadNames.size(); ++i)
        if (SameIgnoringCase(kPadNames[i], name)) return static_cast<PadInput>(i);
    return std::nullopt;
}

// The comparisons are strict. With kJoyThreshold at 500, an axis at exactly 500 holds nothing, and
// leftX -600 holds LeftStickLeft. Triggers are only tested upward.
PadSet PadHeld(const PadReading& pad) {
    PadSet held = pad.buttons;
    auto beyond = [&](int v, PadInput negative, PadInput positive) {
        if (v < -kJoyThreshold) held |= PadBit(negative);
        if (v > kJoyThreshold) held |= PadBit(positive);
    };
    beyond(pad.leftX, PadInput::LeftStickLeft, PadInput::LeftStickRight);
    beyond(pad.leftY, PadInput::LeftStickUp, PadInput::LeftStickDown);
    beyond(pad.rightX, PadInput::RightStickLeft, PadInput::RightStickRight);
    beyond(pad.rightY, PadInput::RightStickUp, PadInput::RightStickDown);
    if (pad.leftTrigger > kJoyThreshold) held |= PadBit(PadInput::LeftTrigger);
    if (pad.rightTrigger > kJoyThreshold) held |= PadBit(PadInput::RightTrigger);
    return held;
}

InputBindings InputBindings::Classic() {
    InputBindings b;
    // States absent from KeyBindings keep no keys.
    for (const KeyBinding& k : KeyBindings()) b.table_[k.state].keys = k.keys;
    using P = PadInput;
    b.table_[isUp].pads = {P::DPadUp, P::South};
    b.table_[isDown].pads = {P::DPadDown, P::LeftStickDown};
    b.table_[isLeft].pads = {P::DPadLeft, P::LeftStickLeft};
    b.table_[isRight].pads = {P::DPadRight, P::LeftStickRight};
    b.table_[Button(1)].pads = {P::West, P::None};
    b.table_[Button(5)].pads = {P::RightShoulder, P::None};
    return b;
}

InputBindings InputBindings::Arcade() {
    // Starts from Classic, so every pad binding and the keys of states not set below stay the
    // same. Space moves from Button1 to Up.
    InputBindings b = Classic();
    b.table_[isUp].keys = {Key::Z, Key::Space, Key::Up};
    b.table_[isDown].keys = {Key::Down, Key::Unknown, Key::Unknown};
    b.table_[isLeft].keys = {Key::Left, Key::Unknown, Key::Unknown};
    b.table_[isRight].keys = {Key::Right, Key::Unknown, Key::Unknown};
    b.table_[Button(1)].keys = {Key::X, Key::LeftCtrl, Key::Keypad0};
    b.table_[Button(5)].keys = {Key::LeftShift, Key::RightShift, Key::Unknown};
    return b;
}

std::optional<InputState> InputBindings::StateOfKey(Key k) const {
    if (k == Key::Unknown) return std::nullopt;
    // The first state in table order that lists the key wins.
    for (int s = 0; s < kInputStateCount; ++s)
        if (std::find(table_[s].keys.begin(), table_[s].keys.end(), k) != table_[s].keys.end()) return static_cast<InputState>(s);
    return std::nullopt;
}

std::optional<InputState> InputBindings::StateOfPad(PadInput p) const {
    if (p == PadInput::None) return std::nullopt;
    for (int s = 0; s < kInputStateCount; ++s)
        if (std::find(table_[s].pads.begin(), table_[s].pads.end(), p) != table_[s].pads.end()) return static_cast<InputState>(s);
    return std::nullopt;
}

std::optional<InputState> InputBindings::BindKey(InputState s, Key k) {
    if (k == Key::Unknown) return std::nullopt;
    std::optional<InputState> from;
    // k is taken from every other state. from keeps the last of them, and stays empty when k fed
    // no other state. PutFirst then moves an existing k to the front of s instead of adding it
    // twice.
    for (int other = 0; other < kInputStateCount; ++other)
        if (other != s && Remove(table_[other].keys, k)) from = static_cast<InputState>(other);
    PutFirst(table_[s].keys, k);
    return from;
}

std::optional<InputState> InputBindings::BindPad(InputState s, PadInput p) {
    // Same rules as BindKey, for gamepad inputs; None is refused.
    if (p == PadInput::None) return std::nullopt;
    std::optional<InputState> from;
    for (int other = 0; other < kInputStateCount; ++other)
        if (other != s && Remove(table_[other].pads, p)) from = static_cast<InputState>(other);
    PutFirst(table_[s].pads, p);
    return from;
}

InputSet InputBindings::StatesFrom(std::span<const Key> heldKeys, PadSet heldPads, const JoystickReading& joy) const {
    InputSet set = 0;
    for (int s = 0; s < kInputStateCount; ++s) {
        const StateBinding& b = table_[s];
        bool on = false;
        // A state is on when any bound key is held or any bound pad input is in heldPads; unused
        // entries never match.
        for (Key k : b.keys)
            if (k != Key::Unknown && std::find(heldKeys.begin(), heldKeys.end(), k) != heldKeys.end()) on = true;
        for (PadInput p : b.pads)
            if (p != PadInput::None && (heldPads & PadBit(p))) on = true;
        if (on) set |= Bit(static_cast<InputState>(s));
    }
    // Applies whether or not Start is bound to anything.
    if (startConfirms && (heldPads & PadBit(PadInput::Start))) set |= Bit(Button(1)) | Bit(Button(2));
    // The plain joystick bypasses the table: axes beyond the threshold give the directions, and
    // button n gives Button n for all 32.
    if (joy.present) {
        if (joy.x < -kJoyThreshold) set |= Bit(isLeft);
        if (joy.x > kJoyThreshold) set |= Bit(isRight);
        if (joy.y < -kJoyThreshold) set |= Bit(isUp);
        if (joy.y > kJoyThreshold) set |= Bit(isDown);
        for (int n = 1; n <= 32; ++n)
            if (joy.buttons & (1u << (n - 1))) set |= Bit(Button(n));
    }
    return set;
}

std::string InputBindings::KeyNames(const StateBinding& b, std::string_view separator) {
    return Joined(b.keys, separator, KeyName);
}

std::string InputBindings::PadNames(const StateBinding& b, std::string_view separator) {
    return Joined(b.pads, separator, PadInputName);
}

std::string InputBindings::KeysText(InputState s, std::string_view separator) const {
    std::string text = KeyNames(table_[s], separator);
    // Gives "-" so a state with no keys still shows something.
    return text.empty() ? "-" : text;
}

std::string InputBindings::PadsText(InputState s, std::string_view separator) const {
    std::string text = PadNames(table_[s], separator);
    return text.empty() ? "-" : text;
}
