// Input state names and the keyboard and joystick bindings.
#include "media/platform/InputStates.h"

#include <string>

#include "media/platform/InputBindings.h"

namespace {

// U marks an unused key slot.
constexpr Key U = Key::Unknown;

// Button(n) is isButton1 + n - 1, so these offsets are Button1, 2, 4, 5 and 9. States not listed
// start with no keys.
constexpr KeyBinding kBindings[] = {
    {isUp, {Key::Up, Key::W, U}},
    {isDown, {Key::Down, Key::S, U}},
    {isLeft, {Key::Left, Key::A, U}},
    {isRight, {Key::Right, Key::D, U}},
    {static_cast<InputState>(isButton1 + 0), {Key::Space, Key::Keypad0, U}},          // fire, start, confirm
    {static_cast<InputState>(isButton1 + 1), {Key::Return, Key::KeypadPeriod, U}},    // enter a name
    {static_cast<InputState>(isButton1 + 3), {Key::KeypadMinus, U, U}},
    {static_cast<InputState>(isButton1 + 4), {Key::LeftShift, Key::RightShift, U}},  // high jump, fast flight
    {static_cast<InputState>(isButton1 + 8), {Key::F2, U, U}},
};

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kBindings; }

std::string_view InputStateName(InputState s) {
    // Built once on first use. The loop fills isButton1 through isLast with Button1..Button32.
    static const std::array<std::string, kInputStateCount> names = [] {
        std::array<std::string, kInputStateCount> n;
        n[isUp] = "Up";
        n[isDown] = "Down";
        n[isLeft] = "Left";
        n[isRight] = "Right";
        for (int b = 1; b <= 32; ++b) n[isButton1 + b - 1] = "Button" + std::to_string(b);
        return n;
    }();
    return names[s];
}

std::optional<InputState> InputStateFromName(std::string_view name) {
    // Case-sensitive exact match over all 36 states.
    for (int s = 0; s < kInputStateCount; ++s)
        if (InputStateName(static_cast<InputState>(s)) == name) return static_cast<InputState>(s);
    return std::nullopt;
}

int ScaleJoyAxis(int raw, int rawMin, int rawMax) {
    if (rawMax <= rawMin) return 0;
    // The arithmetic runs in long long so wide raw ranges do not overflow, and the division
    // truncates. For 0..65535, raw 0 gives -1000, raw 32768 gives 0 and raw 65535 gives 1000. An
    // empty or inverted range gives 0, and raw values outside it are clamped.
    long long span = static_cast<long long>(rawMax) - rawMin;
    long long v = (static_cast<long long>(raw) - rawMin) * (2LL * kJoyRange) / span - kJoyRange;
    if (v < -kJoyRange) v = -kJoyRange;
    if (v > kJoyRange) v = kJoyRange;
    return static_cast<int>(v);
}

InputSet StatesFrom(std::span<const Key> heldKeys, const JoystickReading& joy) {
    // The Classic table is built once. No gamepad inputs are passed and startConfirms stays false,
    // so only keys and the joystick count.
    static const InputBindings classic = InputBindings::Classic();
    return classic.StatesFrom(heldKeys, 0, joy);
}
