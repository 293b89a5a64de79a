// Ladder bricks.
#include "sprites/objects/bricks/Brick_Ladder.h"

#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/items/Spawn.h"
#include "sprites/objects/platforms/Ladder.h"

void TBrick_Ladder::DoCollide(TSprite* Other, bool& Done) {
    Done = false;
    TTavioSprite* hero = HostLevel().Tavio;
    // Only the level's hero counts, and only once; FFinal, set below, turns away every later
    // touch.
    if (hero == nullptr || Other != hero || FFinal) return;
    // A hero whose foot probe touches something is standing. With no foot probe, the hero counts
    // as airborne.
    if (hero->ProbeDown() != nullptr && hero->ProbeDown()->Touching) return;
    // FFinal is set before the spawn, so a contact later in the same frame cannot grow a second
    // ladder.
    FFinal = true;
    // The used-up look of every brick, from the bricks' own list.
    if (TDXImageListEX* list = HostImageList(ImageListNo::Bricks)) SetImage(list, "brick_quiz_final");
    SetLooped(true);
    FrameSpeed = 0.005;
    HostPlaySound("get");
    // The ladder's position is taken from the brick's X and Y after the image change.
    Content = SpawnAt<TLadder>(this, X, Y - 5);
}
