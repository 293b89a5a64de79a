// Input states as a script or replay holds them, in place of the player's devices.
#pragma once

#include "media/platform/InputStates.h"

class ScriptedInput final : public InputDevice {
public:
    InputSet Poll() override { return held_; }
    void SetHeld(InputSet held) { held_ = held; }
    InputSet Held() const { return held_; }

private:
    InputSet held_ = 0;
};
