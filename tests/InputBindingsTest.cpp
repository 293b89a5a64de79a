// The key and joystick bindings of the input states.
#include <gtest/gtest.h>

#include <vector>

#include "media/platform/InputStates.h"

namespace {

struct BindingCase {
    std::vector<Key> held;
    InputSet expected;
};

// Each case's keys are held together, so the table covers every bound key alone, two unbound keys
// (Q, Keypad1) that give an empty set, three keys whose bits are joined by OR, and Up with W,
// which share a state and still give the one bit.
TEST(InputBindings, KeysGiveTheirStates) {
    const BindingCase cases[] = {
        {{Key::Up}, Bit(isUp)},
        {{Key::W}, Bit(isUp)},
        {{Key::Down}, Bit(isDown)},
        {{Key::S}, Bit(isDown)},
        {{Key::Left}, Bit(isLeft)},
        {{Key::A}, Bit(isLeft)},
        {{Key::Right}, Bit(isRight)},
        {{Key::D}, Bit(isRight)},
        {{Key::Space}, Bit(Button(1))},
        {{Key::Keypad0}, Bit(Button(1))},
        {{Key::Return}, Bit(Button(2))},
        {{Key::KeypadPeriod}, Bit(Button(2))},
        {{Key::KeypadMinus}, Bit(Button(4))},
        {{Key::LeftShift}, Bit(Button(5))},
        {{Key::RightShift}, Bit(Button(5))},
        {{Key::F2}, Bit(Button(9))},
        {{Key::Q}, 0},
        {{Key::Keypad1}, 0},
        {{Key::Left, Key::Space, Key::LeftShift}, Bit(isLeft) | Bit(Button(1)) | Bit(Button(5))},
        {{Key::Up, Key::W}, Bit(isUp)},
    };
    for (const auto& c : cases) {
        // The reading is default-built, so every expected set in the table comes from the keys
        // alone.
        JoystickReading none;
        // Every case holds at least one key, so front() is always valid; naming it in the message
        // tells which row failed.
        EXPECT_EQ(StatesFrom(c.held, none), c.expected) << "first key " << KeyName(c.held.front());
    }
}

// The cases fix the dead zone's edge: an axis at exactly -kJoyThreshold still gives nothing, one
// step past it gives the direction, and a full-range y gives Up or Down; button bit 0 maps to
// Button(1) and bit 31 to Button(32).
TEST(InputBindings, JoystickAxesNeedToLeaveTheDeadZone) {
    struct JoyCase {
        int x, y;
        uint32_t buttons;
        InputSet expected;
    };
    const JoyCase cases[] = {
        {0, 0, 0, 0},
        {-kJoyThreshold, 0, 0, 0},
        {-kJoyThreshold - 1, 0, 0, Bit(isLeft)},
        {kJoyThreshold + 1, 0, 0, Bit(isRight)},
        {0, -kJoyRange, 0, Bit(isUp)},
        {0, kJoyRange, 0, Bit(isDown)},
        {0, 0, 1u, Bit(Button(1))},
        {0, 0, 1u << 31, Bit(Button(32))},
    };
    for (const auto& c : cases) {
        JoystickReading j{true, c.x, c.y, c.buttons};
        // No key is held, so only the joystick reading decides the set.
        EXPECT_EQ(StatesFrom({}, j), c.expected) << c.x << "," << c.y << "," << c.buttons;
    }
}

// The raw range -32768..32767 is uneven, so its middle value 0 may scale one unit away from zero,
// hence the tolerance of 1; a range whose minimum equals its maximum gives 0.
TEST(InputBindings, AxisScalingCoversTheRange) {
    EXPECT_EQ(ScaleJoyAxis(-32768, -32768, 32767), -kJoyRange);
    EXPECT_EQ(ScaleJoyAxis(32767, -32768, 32767), kJoyRange);
    EXPECT_NEAR(ScaleJoyAxis(0, -32768, 32767), 0, 1);
    EXPECT_EQ(ScaleJoyAxis(5, 0, 0), 0);
}

TEST(InputBindings, StateNamesRoundTrip) {
    // Every state from 0 to kInputStateCount - 1 must come back from its own name.
    for (int s = 0; s < kInputStateCount; ++s) {
        auto st = static_cast<InputState>(s);
        EXPECT_EQ(InputStateFromName(InputStateName(st)), st);
    }
    EXPECT_EQ(InputStateName(Button(32)), "Button32");
    // Button32 is the last button name, so Button33 is rejected.
    EXPECT_FALSE(InputStateFromName("Button33").has_value());
}

TEST(Keys, NamesRoundTrip) {
    // The loop starts at 1, leaving key value 0 out of the round trip.
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        auto key = static_cast<Key>(k);
        EXPECT_EQ(KeyFromName(KeyName(key)), key);
    }
    // A name written as "keypad +", in lower case and with a space, is also accepted for
    // KeypadPlus.
    EXPECT_EQ(KeyFromName("keypad +"), Key::KeypadPlus);
    EXPECT_FALSE(KeyFromName("NoSuchKey").has_value());
}

}  // namespace
