// Plain bricks: bump or break.
#include "sprites/objects/bricks/Brick0.h"

#include "data/GameState.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/objects/bricks/BrickChip.h"
#include "sprites/objects/items/Spawn.h"

// Any status other than fsSmall breaks the brick; only fsSmall gets the plain bump sound.
void TBrick0::Bump() {
    if (HostGame().player.FStatus != fsSmall)
        Break();
    else
        HostPlaySound("bump");
}

void TBrick0::Break() {
    HostPlaySound("breakblock");
    const int32_t impulse = HostLevel().JumpImpulse;
    // Four chips in two pairs: n = 1 and 3 fly left, 2 and 4 fly right, so each side gets one high
    // chip and one low chip.
    for (int n = 1; n <= 4; ++n) {
        auto* chip = SpawnAt<TBrickChip>(this, X, Y);
        chip->VState = TVState::Rising;
        // With integer halving, an impulse of 20 gives chips speeds 10, 10, 7 and 7.
        chip->VSpeed = n <= 2 ? impulse / 2 : impulse / 2 - 3;
        chip->Direction = n % 2 == 1 ? TFacing::Left : TFacing::Right;
        chip->HSpeed = HostLevel().RunSpeed;
    }
    // The chips are spawned first, while X and Y still hold the brick's place, and then the brick
    // is removed.
    Kill();
}
