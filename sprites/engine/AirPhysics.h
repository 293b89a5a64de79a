// The vertical step of a sprite in the air that the walking items and the ballistic
// flyers share: rising slows down to a fall, falling speeds up to a limit.
#pragma once

#include <cstdint>

#include "sprites/LevelGlobals.h"

// VState: 0 none, 1 rising, 2 falling; VSpeed >= 0. The fall is bounded by the current
// jump power (JumpImpulse - 10).
inline void AirStep(uint8_t& VState, int32_t& VSpeed) {
    if (VState == 0) {
        VState = 2;
    } else if (VState == 1) {
        if (VSpeed == 0)
            VState = 2;
        else if (VSpeed > 0)
            --VSpeed;
    } else if (VState == 2 && VSpeed < JumpImpulse - 10) {
        ++VSpeed;
    }
}
