// The keyboard and joystick 0 of the windowed platform, read into the polled input states.
#pragma once

#include <optional>

#include "media/platform/InputStates.h"
#include "media/platform/Keys.h"

class SdlPlatform;

// The game's key for an SDL key code, if it knows one.
std::optional<Key> KeyFromSdl(int sym);

class SdlInput final : public InputDevice {
public:
    explicit SdlInput(SdlPlatform& owner) : owner_(owner) {}
    InputSet Poll() override;
    void OpenJoystick();
    void CloseJoystick();

private:
    SdlPlatform& owner_;
    void* joystick_ = nullptr;  // SDL_Joystick*
};
