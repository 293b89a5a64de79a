// The up-and-down lift.
#include "sprites/objects/platforms/Pedal3.h"

void TPedal3::DoMove(int MoveCount) {
    TPedal::DoMove(MoveCount);
    if (Cycle < 120)
        Y -= 1;
    else if (Cycle < 240)
        Y += 1;
    if (++Cycle >= 240) Cycle = 0;
}
