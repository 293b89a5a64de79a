// The weaving lift. Each cycle ends one pixel higher than it began: up on frames 0..97,
// still on 98, down on 99..195.
#include "sprites/objects/platforms/Pedal6.h"

bool TPedal6::Travel(int) {
    if (Cycle < 98)
        Y -= 1;
    else if (Cycle >= 99 && Cycle < 196)
        Y += 1;
    if (++Cycle >= 196) Cycle = 0;
    // Sideways by the new Cycle: 14 frames right, then alternately 28 left and 28 right,
    // ending with 14 left, so the weave is centred on where the lift started.
    const uint32_t c = Cycle;
    if (c < 14)
        X += 1;
    else
        X += ((c - 14) / 28) % 2 == 0 ? -1 : 1;
    return true;
}
