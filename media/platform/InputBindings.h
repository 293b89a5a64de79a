// What feeds the polled input states: per state up to three keys and up to two gamepad
// inputs, the player's choice, with the game's own table as the default. Shared by every
// backend: each reports the keys held and the gamepad inputs held by these names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "media/platform/InputStates.h"
#include "media/platform/Keys.h"

// The inputs of a gamepad as a controller mapping names them by place, not by label: the
// face buttons by compass point (South is the bottom one), the sticks and triggers by the
// direction they are pushed.
enum class PadInput : uint8_t {
    None = 0,
    South, East, West, North,
    Back, Guide, Start,
    LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    LeftTrigger, RightTrigger,
    LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight,
    RightStickUp, RightStickDown, RightStickLeft, RightStickRight,
    Count
};
// A set of gamepad inputs, one bit each.
using PadSet = uint32_t;
inline PadSet PadBit(PadInput p) { return PadSet{1} << static_cast<int>(p); }
static_assert(static_cast<int>(PadInput::Count) <= 32);

std::string_view PadInputName(PadInput p);  // "South", "DPadUp", "LeftStickLeft" ...
std::optional<PadInput> PadInputFromName(std::string_view name);

// One gamepad's reading: buttons South..DPadRight as PadBits, sticks scaled to
// -kJoyRange..kJoyRange (up and left negative), triggers 0..kJoyRange.
struct PadReading {
    PadSet buttons = 0;
    int leftX = 0, leftY = 0, rightX = 0, rightY = 0;
    int leftTrigger = 0, rightTrigger = 0;
};
// The inputs a reading holds: its buttons, and each stick direction and trigger pushed
// beyond the dead zone (kJoyThreshold), as for a plain joystick.
PadSet PadHeld(const PadReading& pad);

constexpr int kKeysPerState = 3;
constexpr int kPadsPerState = 2;

struct StateBinding {
    std::array<Key, kKeysPerState> keys{};      // Key::Unknown = unused; the first is shown first
    std::array<PadInput, kPadsPerState> pads{};  // PadInput::None = unused
    bool operator==(const StateBinding&) const = default;
};

class InputBindings {
public:
    // The game's own table: the keys of the keyboard layer's defaults, the d-pad and the
    // left stick to move, South to jump, West to fire, the right shoulder for the high jump.
    static InputBindings Classic();
    // Z or Space to jump, X or Ctrl to fire, Shift for the high jump, the arrows to move.
    static InputBindings Arcade();

    const StateBinding& Of(InputState s) const { return table_[s]; }
    // Replaces what feeds a state (tests and the settings reader).
    void Set(InputState s, const StateBinding& b) { table_[s] = b; }

    // The state a key or gamepad input feeds, if any.
    std::optional<InputState> StateOfKey(Key k) const;
    std::optional<InputState> StateOfPad(PadInput p) const;
    // Binds k to s as its first key (the others move down; the last falls off a full
    // list). A key feeds one state only: where it fed another, it is taken from there and
    // that state is returned.
    std::optional<InputState> BindKey(InputState s, Key k);
    std::optional<InputState> BindPad(InputState s, PadInput p);
    void ClearKeys(InputState s) { table_[s].keys = {}; }
    void ClearPads(InputState s) { table_[s].pads = {}; }

    // The states that the held keys, the held gamepad inputs and a plain joystick give.
    // While StartConfirms is set, the gamepad's Start also gives Button1 and Button2 (the
    // game sets it outside a level, where those buttons start and confirm).
    InputSet StatesFrom(std::span<const Key> heldKeys, PadSet heldPads, const JoystickReading& joy) const;
    bool startConfirms = false;

    // The keys of a state as a player reads them ("Up / W"); "-" when it has none.
    std::string KeysText(InputState s, std::string_view separator = " / ") const;
    std::string PadsText(InputState s, std::string_view separator = " / ") const;
    // The names of a binding's keys or gamepad inputs joined by separator; "" when none.
    static std::string KeyNames(const StateBinding& b, std::string_view separator);
    static std::string PadNames(const StateBinding& b, std::string_view separator);

    bool operator==(const InputBindings& other) const { return table_ == other.table_; }

private:
    std::array<StateBinding, kInputStateCount> table_{};
};
