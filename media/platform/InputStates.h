// The polled input states (Up, Down, Left, Right, Button1..Button32) and the key
// and joystick bindings that feed them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "media/platform/Keys.h"

enum InputState : uint8_t {
    isUp = 0,
    isDown,
    isLeft,
    isRight,
    isButton1,  // isButton1 + n - 1 is Button n
    isLast = isButton1 + 31,
};
constexpr int kInputStateCount = isLast + 1;

inline InputState Button(int n) { return static_cast<InputState>(isButton1 + n - 1); }

// A set of input states, one bit each.
using InputSet = uint64_t;
inline InputSet Bit(InputState s) { return InputSet{1} << s; }

std::string_view InputStateName(InputState s);  // "Up", "Button1" ...
std::optional<InputState> InputStateFromName(std::string_view name);

// The game's own keyboard bindings (the default of InputBindings): each state has up to
// three keys and is on while any is down.
struct KeyBinding {
    InputState state;
    std::array<Key, 3> keys;  // Key::Unknown = unused slot
};
std::span<const KeyBinding> KeyBindings();

// Joystick 0, as read by a backend: axes in the device's raw range, buttons 1..32.
struct JoystickReading {
    bool present = false;
    int x = 0;             // already scaled to -kJoyRange..kJoyRange
    int y = 0;
    uint32_t buttons = 0;  // bit n-1 = button n
};
constexpr int kJoyRange = 1000;     // axes read -1000..1000
constexpr int kJoyDeadZone = 50;    // percent of the range around the centre that reads as no direction
constexpr int kJoyThreshold = kJoyRange * kJoyDeadZone / 100;

// Scales a raw axis value from [rawMin, rawMax] onto -kJoyRange..kJoyRange.
int ScaleJoyAxis(int raw, int rawMin, int rawMax);

// The states that the held keys and the joystick give with the game's own bindings.
InputSet StatesFrom(std::span<const Key> heldKeys, const JoystickReading& joy);

// The polled states the frame reads (DXInput): Update() takes a fresh reading
// from the device; the scene change clears them.
class InputBindings;

class InputDevice {
public:
    virtual ~InputDevice() = default;
    // The states right now; a window that is not in the foreground reads nothing.
    virtual InputSet Poll() = 0;
    // The bindings a device of keys and gamepads reads through (owned by the caller, read
    // at every poll); null: the game's own. A scripted device holds states, not keys.
    virtual void UseBindings(const InputBindings*) {}
};

class DXInput {
public:
    explicit DXInput(InputDevice* device = nullptr) : device_(device) {}
    void Update() { states_ = device_ ? device_->Poll() : 0; }
    void Clear() { states_ = 0; }
    bool Has(InputState s) const { return (states_ & Bit(s)) != 0; }
    InputSet States() const { return states_; }
    void SetStates(InputSet s) { states_ = s; }

private:
    InputDevice* device_;
    InputSet states_ = 0;
};
