// Star bricks.
#include "sprites/objects/bricks/Brick_star.h"

#include "sprites/engine/LevelGlobals.h"
#include "sprites/objects/items/Spawn.h"
#include "sprites/objects/items/Star.h"

void TBrick_star::Bump() {
    if (FFinal) {
        HostPlaySound("bump");
        return;
    }
    // The brick is used up first, and then "get" plays and the star comes out.
    GoFinal();
    HostPlaySound("get");
    // The star rises 5 pixels above the brick, against 10 for the mushroom and coin bricks.
    Content = SpawnAt<TStar>(this, X, Y - 5);
}
