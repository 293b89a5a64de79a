// The drifting platform that drops under the hero.
#include "sprites/objects/platforms/Pedal5.h"

bool TPedal5::Travel(int MoveCount) {
    if (Direction == 1)
        X -= 1;
    else if (Direction == 2)
        X += 1;
    // The fall scales with MoveCount at 0.1 pixel per unit.
    if (FallState == TFallState::Falling) Y += MoveCount * 0.1;
    // Gone once wholly past the left edge, right of 690, or outside Y 0..320.
    if (X < -Width || X > 690 || Y < 0 || Y > 320) Kill();
    return true;
}

void TPedal5::OnTrample() {
    // Further tramples while falling change nothing.
    if (FallState == TFallState::Falling) return;
    Direction = 0;
    FallState = TFallState::Falling;
}
