// Ballistic flyers.
#include "sprites/engine/SuperSprite2.h"

#include "sprites/LevelGlobals.h"
#include "sprites/engine/AirPhysics.h"

void TSuperSprite2::DoMove(int MoveCount) {
    TGameSprite::DoMove(MoveCount);
    AirStep(VState, VSpeed);  // it never stands
    if (VState == TVState::Rising)
        Y -= VSpeed;
    else if (VState == TVState::Falling)
        Y += VSpeed;
    if (Direction == TFacing::Left)
        X -= HSpeed / 3.0;
    else if (Direction == TFacing::Right)
        X += HSpeed / 3.0;
}
