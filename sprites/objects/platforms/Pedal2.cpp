// The falling lift.
#include "sprites/objects/platforms/Pedal2.h"

bool TPedal2::Travel(int) {
    Y += 1;
    if (Y <= 250) return true;
    Y = -10;  // back in at the top: a jump, not a ride
    return false;
}
