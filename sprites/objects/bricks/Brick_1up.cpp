// Extra-life bricks.
#include "sprites/objects/bricks/Brick_1up.h"

#include "sprites/engine/LevelGlobals.h"
#include "sprites/objects/items/Mushroom_1up.h"
#include "sprites/objects/items/Spawn.h"

void TBrick_1up::Bump() {
    if (FFinal) {
        HostPlaySound("bump");
        return;
    }
    // The brick is used up before the mushroom comes out, and the sound plays between the two.
    GoFinal();
    HostPlaySound("mushroom");
    // Y - 10 puts the mushroom 10 pixels above the brick's own Y.
    Content = SpawnAt<TMushroom_1up>(this, X, Y - 10);
}
