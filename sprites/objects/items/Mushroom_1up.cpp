// The extra-life mushroom.
#include "sprites/objects/items/Mushroom_1up.h"

#include "data/GameState.h"
#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/items/Bonus1UP.h"
#include "sprites/objects/items/FallOut.h"
#include "sprites/objects/items/Spawn.h"

TMushroom_1up::TMushroom_1up(TSprite* AParent) : TSuperSprite1(AParent) {
    Image = FindPicture(ImageListNo::Items, "mushroom_1up");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
}

void TMushroom_1up::DoMove(int MoveCount) {
    TSuperSprite1::DoMove(MoveCount);
    // Below the level's bottom edge it is removed, and the return skips Collide so it cannot be
    // taken after it is gone.
    if (FellOutOfLevel(*this)) {
        Kill();
        return;
    }
    Collide();
}

void TMushroom_1up::DoCollide(TSprite* Other, bool&) {
    if (IsDead()) return;  // one life per mushroom, however many tests the frame runs
    // Unlike the mushroom, it has no brick test here, so bricks never lift it.
    if (HostLevel().Tavio == nullptr || Other != HostLevel().Tavio) return;
    HostPlaySound("1up");
    // It adds a life only: the score and the coin count stay as they are.
    HostGame().player.life += 1;
    SpawnAt<TBonus1UP>(this, X, Y);
    Kill();
}
