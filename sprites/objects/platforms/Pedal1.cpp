// The rising lift.
#include "sprites/objects/platforms/Pedal1.h"

void TPedal1::DoMove(int MoveCount) {
    TPedal::DoMove(MoveCount);
    Y -= 1;
    if (Y < -10) Y = 250;
}
