// Ballistic flyers.
#include "sprites/engine/SuperSprite2.h"

#include "sprites/LevelGlobals.h"
#include "sprites/engine/AirPhysics.h"

void TSuperSprite2::DoMove(int MoveCount) {
    TGameSprite::DoMove(MoveCount);
    AirStep(VState, VSpeed);  // it never stands
    if (VState == 1)
        Y -= VSpeed;
    else if (VState == 2)
        Y += VSpeed;
    if (Direction == 1)
        X -= HSpeed / 3.0;
    else if (Direction == 2)
        X += HSpeed / 3.0;
}
