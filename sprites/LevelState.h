// The values every sprite of a running level shares: the hero, its jump power and run
// speed of this frame, and the end-of-level flags. The level session owns the one record;
// sprites reach it through their host.
#pragma once

#include <cstdint>

class TTavioSprite;

constexpr int32_t BaseJump = 26;  // jump power without the high-jump button is BaseJump - 6
constexpr int32_t BaseSpeed = 6;  // walking speed, thirds of a pixel per frame

struct TLevelState {
    // The jump power of the current frame (set by the hero's controls, raised by spring
    // blocks); other sprites bound their falling speed by it. 10 before the first frame.
    int32_t JumpImpulse = 10;
    // The walking speed the current frame's input gives, thirds of a pixel per frame.
    int32_t RunSpeed = BaseSpeed;
    // The hero of the running level; null outside a level. Not owned (the engine owns it).
    TTavioSprite* Tavio = nullptr;
    // The flag or the pole of this level was reached (cleared when a flag is created).
    bool FlagReached = false;
    // The hero touched the bridge-cutting tile 2105 (cleared when the boss bridge is created).
    bool BridgeCut = false;
};
