// The SDL layer's gamepads on a virtual device (no hardware): a pad that SDL maps is
// opened as a gamepad with a notice, its buttons and sticks feed the states through the
// bindings, its presses arrive once each, and unplugging it is noticed too.
#include <gtest/gtest.h>

#include <SDL.h>

#include "media/sdl/SdlInput.h"

namespace {

class SdlJoysticks {
public:
    SdlJoysticks() { ok_ = SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == 0; }
    ~SdlJoysticks() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS); }
    bool Ok() const { return ok_; }

private:
    bool ok_ = false;
};

TEST(GamepadSdl, AVirtualPadIsOpenedReadAndLetGo) {
    SdlJoysticks sdl;
    ASSERT_TRUE(sdl.Ok()) << SDL_GetError();
    SdlInput input(nullptr);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(index)) << "a virtual gamepad has SDL's own mapping";
    std::string notice = input.DeviceAdded(index);
    EXPECT_EQ(notice.rfind("Gamepad connected: ", 0), 0u) << notice;
    EXPECT_EQ(input.DeviceAdded(index), "") << "the joystick's and the controller's add events open it once";
    ASSERT_EQ(input.GamepadCount(), 1);
    SDL_Joystick* j = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(j, nullptr);
    const SDL_JoystickID id = SDL_JoystickInstanceID(j);

    // What the classic bindings make of the pad's inputs, each in turn.
    struct Case {
        const char* what;
        int button;            // -1: none
        int axis, axisValue;   // axis -1: none
        InputSet expected;
    };
    const Case cases[] = {
        {"south jumps", SDL_CONTROLLER_BUTTON_A, -1, 0, Bit(isUp)},
        {"west fires", SDL_CONTROLLER_BUTTON_X, -1, 0, Bit(Button(1))},
        {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, 0, Bit(isLeft)},
        {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, -1, 0, Bit(Button(5))},
        {"stick right, beyond the dead zone", -1, SDL_CONTROLLER_AXIS_LEFTX, 30000, Bit(isRight)},
        {"stick right, within it", -1, SDL_CONTROLLER_AXIS_LEFTX, 12000, 0},
        {"stick down", -1, SDL_CONTROLLER_AXIS_LEFTY, 32767, Bit(isDown)},
        {"nothing held", -1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) SDL_JoystickSetVirtualButton(j, b, b == c.button);
        for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
            SDL_JoystickSetVirtualAxis(j, a, a == c.axis ? c.axisValue : (a >= SDL_CONTROLLER_AXIS_TRIGGERLEFT ? -32768 : 0));
        SDL_GameControllerUpdate();
        EXPECT_EQ(input.Poll(), c.expected) << c.what;
    }

    // A press is reported once, when it goes down; the player's bindings are read.
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_GameControllerUpdate();
    EXPECT_EQ(input.NewPadPresses(), std::vector<PadInput>{PadInput::Start});
    EXPECT_TRUE(input.NewPadPresses().empty());
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_START, 0);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_Y, 1);
    SDL_GameControllerUpdate();
    InputBindings mine = InputBindings::Classic();
    mine.BindPad(Button(1), PadInput::North);
    input.UseBindings(&mine);
    EXPECT_EQ(input.Poll(), Bit(Button(1)));
    EXPECT_EQ(input.NewPadPresses(), std::vector<PadInput>{PadInput::North});

    // Unplugged: said, and nothing is read any more.
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    notice = input.DeviceRemoved(id);
    EXPECT_EQ(notice.rfind("Gamepad disconnected: ", 0), 0u) << notice;
    EXPECT_EQ(input.GamepadCount(), 0);
    EXPECT_EQ(input.Poll(), 0u);
    input.CloseAll();
}

}  // namespace
