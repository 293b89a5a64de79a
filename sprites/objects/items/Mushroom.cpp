// The growing mushroom.
#include "sprites/objects/items/Mushroom.h"

#include "data/GameState.h"
#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/bricks/Brick.h"
#include "sprites/objects/items/Bonus1000.h"
#include "sprites/objects/items/FallOut.h"
#include "sprites/objects/items/Spawn.h"

TMushroom::TMushroom(TSprite* AParent) : TSuperSprite1(AParent) {
    Image = FindPicture(ImageListNo::Items, "mushroom");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
}

void TMushroom::DoMove(int MoveCount) {
    TSuperSprite1::DoMove(MoveCount);
    if (FellOutOfLevel(*this)) {
        Kill();
        return;
    }
    Collide();
}

void TMushroom::DoCollide(TSprite* Other, bool&) {
    if (IsDead()) return;  // taken already: the second test of the frame pays nothing
    // Inside a block (the one it was born in, or one it walked or fell into) it climbs a
    // pixel per contact until it is clear. Counting every contact while merely standing on a
    // brick made it hover and shake on brick rows and stick between two bricks.
    if (dynamic_cast<TBrick*>(Other) != nullptr) Y -= 1;
    TTavioSprite* hero = HostLevel().Tavio;
    if (hero == nullptr || Other != hero) return;
    HostGame().player.score += 1000;
    SpawnAt<TBonus1000>(this, X, Y);
    hero->BecomeBig();
    Kill();
}
