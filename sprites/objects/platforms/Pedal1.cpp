// The rising lift.
#include "sprites/objects/platforms/Pedal1.h"

bool TPedal1::Travel(int) {
    Y -= 1;
    if (Y >= -10) return true;
    Y = 250;  // back in at the bottom: a jump, not a ride
    return false;
}
