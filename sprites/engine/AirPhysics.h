// The vertical step of a sprite in the air that the walking items and the ballistic
// flyers share: rising slows down to a fall, falling speeds up to a limit.
#pragma once

#include <cstdint>

#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/MotionStates.h"

// VSpeed >= 0; Ground (no vertical motion yet) starts a fall, which speeds up one pixel a frame
// to at most maxFall pixels a frame.
inline void AirStep(TVState& VState, int32_t& VSpeed, int32_t maxFall) {
    if (VState == TVState::Ground) {
        VState = TVState::Falling;
    } else if (VState == TVState::Rising) {
        if (VSpeed == 0)
            VState = TVState::Falling;
        else if (VSpeed > 0)
            --VSpeed;
    } else if (VState == TVState::Falling && VSpeed < maxFall) {
        ++VSpeed;
    }
}

// The walking items' and flyers' fall is bounded by the current jump power (JumpImpulse - 10).
inline void AirStep(TVState& VState, int32_t& VSpeed) { AirStep(VState, VSpeed, HostLevel().JumpImpulse - 10); }

// Moves a sprite by its speeds: VSpeed pixels up or down as VState says, HSpeed / 3 pixels
// towards the side it faces (the walkers, the walking items and the flyers alike).
template <class Sprite>
inline void StepBySpeeds(Sprite& s) {
    if (s.VState == TVState::Rising)
        s.Y -= s.VSpeed;
    else if (s.VState == TVState::Falling)
        s.Y += s.VSpeed;
    if (s.Direction == TFacing::Left)
        s.X -= s.HSpeed / 3.0;
    else if (s.Direction == TFacing::Right)
        s.X += s.HSpeed / 3.0;
}
