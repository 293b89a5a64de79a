// The values every sprite of a running level shares: the hero and its state, its jump power
// and run speed of this frame, and the end-of-level flags. The level session owns the one record;
// sprites reach it through their host.
#pragma once

#include <cstdint>

class TTavioSprite;

// The hero's State; the numbers are those the state file and the traces show.
enum class THeroState : uint8_t {
    Normal = 0,
    Hurt = 1,     // blinking and harmless for InvincibleTime frames
    Star = 2,     // star power: blinking with glitter for InvincibleTime frames
    Dying = 3,    // the death jump; StateDone once it is over
    Leaving = 4,  // the level is left; StateDone once the sequence is over
};

// Written to JSON as its unsigned number, like TVState and TFacing.
template <class TJson>
void to_json(TJson& j, THeroState v) {
    j = static_cast<unsigned>(v);
}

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
    // The hero's own State while there is a hero (null outside a level), for the sprites
    // that only need to know whether it is dying.
    const THeroState* HeroState = nullptr;
    // The flag or the pole of this level was reached (cleared when a flag is created).
    bool FlagReached = false;
    // The hero touched the bridge-cutting tile 2105 (cleared when the boss bridge is created).
    bool BridgeCut = false;
};
