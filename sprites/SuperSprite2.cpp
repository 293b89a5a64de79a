// Ballistic flyers.
#include "sprites/SuperSprite2.h"

#include "sprites/LevelGlobals.h"

// Each frame runs the inherited move first. VState 0 turns into a fall at once. Rising (1) loses
// one speed a frame and falls once it reaches 0. Falling (2) gains one a frame, up to JumpImpulse
// - 10.
void TSuperSprite2::DoMove(int MoveCount) {
    TGameSprite::DoMove(MoveCount);
    if (VState == 0) {
        VState = 2;
    } else if (VState == 1) {
        if (VSpeed == 0)
            VState = 2;
        else if (VSpeed > 0)
            --VSpeed;
    } else if (VState == 2 && VSpeed < JumpImpulse - 10) {
        ++VSpeed;
    }
    if (VState == 1)
        Y -= VSpeed;
    else if (VState == 2)
        Y += VSpeed;
    // Direction 1 moves left and 2 moves right, by a third of HSpeed; any other value leaves X
    // unchanged.
    if (Direction == 1)
        X -= HSpeed / 3.0;
    else if (Direction == 2)
        X += HSpeed / 3.0;
}
