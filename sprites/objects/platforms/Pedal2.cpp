// The falling lift.
#include "sprites/objects/platforms/Pedal2.h"

void TPedal2::DoMove(int MoveCount) {
    TPedal::DoMove(MoveCount);
    Y += 1;
    if (Y > 250) Y = -10;
}
