// The up-and-down lift.
#include "sprites/objects/platforms/Pedal3.h"

// Frames 0..119 go up and 120..239 come down, one pixel each.
bool TPedal3::Travel(int) {
    if (Cycle < 120)
        Y -= 1;
    else if (Cycle < 240)
        Y += 1;
    // Wraps after frame 239, so each trip ends where it began.
    if (++Cycle >= 240) Cycle = 0;
    return true;
}
